#pragma once

#include <sys/socket.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// optional basic authentication, a deadline for the whole request, and an abort that works
// from another thread. Enough for boards that answer commands in reply bodies.
//
// Threads: Request in one thread at a time (the URL port's request thread); Abort from any
// thread. The client keeps no connection between requests.
class HttpClient {
  public:
    // Sends one request and reads the reply. Returns true when a reply arrived (any status);
    // false on refusal, time-out, abort or a malformed reply. At most `maxBody` bytes of the
    // reply body are kept in `body` (chunked bodies are decoded).
    bool Request(std::string_view method, const HttpUrl& url, std::string_view requestBody,
                 int timeoutMs, std::size_t maxBody, std::string& body);

    // Credentials for basic authentication; an empty user name sends none.
    void SetCredentials(std::string user, std::string password);

    // Makes the running request (and any that starts before ClearAbort) fail at once.
    void Abort() { aborted_.store(true); }
    void ClearAbort() { aborted_.store(false); }

    // Longest wait between two looks at the abort flag.
    static constexpr int kSliceMs = 50;

    // One resolved address of the server.
    struct Address {
        sockaddr_storage storage{};
        socklen_t length = 0;
        int family = 0;
    };

  private:
    // Looks the server up once per host and port; later requests reuse the addresses, so a
    // name costs one lookup (a numeric address never waits for a name server).
    bool Resolve(const HttpUrl& url);

    std::vector<Address> addresses_;
    std::string resolvedHost_;
    std::string resolvedPort_;
    std::string user_;
    std::string password_;
    std::atomic<bool> aborted_{false};
};

}  // namespace gaugix
