#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ports/hostlookup.h"

namespace gaugix {

// The parts of a plain "http://host[:port]/path" address.
struct HttpUrl {
    std::string host;
    std::string port = "80";
    std::string target = "/";  // path and query as sent in the request line
};

// Parses an address as typed on the interface page; "http://" may be left out. Other schemes
// (https among them) are refused: the URL port speaks plain HTTP only.
bool ParseHttpUrl(std::string_view text, HttpUrl& url);

std::string Base64(std::string_view bytes);

// A minimal blocking HTTP/1.1 client: one request per connection ("Connection: close"),
// optional basic authentication, a deadline for the whole request (name lookup included), and
// an abort that works from another thread. Enough for boards that answer commands in reply
// bodies.
//
// Threads: Request, ForgetAddresses, SetResolver and LastError in one thread at a time (the
// URL port's connect, then its request thread); Abort from any thread. The client keeps no
// connection between requests; it keeps the server's addresses until ForgetAddresses or a
// request that cannot reach them.
class HttpClient {
  public:
    // Sends one request and reads the reply. Returns true when a reply arrived (any status);
    // false on a failed lookup, refusal, time-out, abort or a malformed reply (LastError says
    // which). At most `maxBody` bytes of the reply body are kept in `body` (chunked bodies are
    // decoded). `timeoutMs` bounds everything, the name lookup as well.
    bool Request(std::string_view method, const HttpUrl& url, std::string_view requestBody,
                 int timeoutMs, std::size_t maxBody, std::string& body);

    // Credentials for basic authentication; an empty user name sends none.
    void SetCredentials(std::string user, std::string password);

    // Makes the running request (and any that starts before ClearAbort) fail at once.
    void Abort() { aborted_.store(true); }
    void ClearAbort() { aborted_.store(false); }
    bool Aborted() const { return aborted_.load(); }

    // The next request looks the server's name up again (a board may have a new address).
    void ForgetAddresses();
    // Replaces the name lookup (tests make it slow). Only while no request runs.
    void SetResolver(HostLookup::Resolver resolver) { lookup_.SetResolver(std::move(resolver)); }
    // Why the last request failed, as the system puts it ("Connection refused").
    const std::string& LastError() const { return error_; }

    // Longest wait between two looks at the abort flag.
    static constexpr int kSliceMs = HostLookup::kSliceMs;

  private:
    // Looks the server up when its host or port changed since the last lookup, or after
    // ForgetAddresses; later requests reuse the addresses. Waits at most until `deadline`.
    bool Resolve(const HttpUrl& url, HostLookup::Clock::time_point deadline);
    bool Fail(int code);

    HostLookup lookup_;
    std::vector<SocketAddress> addresses_;
    std::string resolvedHost_;
    std::string resolvedPort_;
    std::string user_;
    std::string password_;
    std::string error_;
    std::atomic<bool> aborted_{false};
};

}  // namespace gaugix
