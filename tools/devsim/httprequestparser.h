#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gaugix::devsim {

// Collects one HTTP/1.1 request from the bytes of a connection: request line, headers and a
// body of Content-Length bytes. Chunked request bodies are not taken (Gaugix and common
// clients send a length). Heads beyond kMaxHead and bodies beyond kMaxBody are refused.
//
// Threads: one per connection; not shared.
class HttpRequestParser {
  public:
    enum class State { Incomplete, Complete, Failed };

    static constexpr std::size_t kMaxHead = 16 * 1024;
    static constexpr std::size_t kMaxBody = 64 * 1024;

    // Adds received bytes and returns the state reached. Bytes after a complete request are
    // ignored (the server answers one request per connection).
    State Feed(std::string_view bytes);

    State GetState() const { return state_; }
    // Valid once Complete.
    const std::string& Method() const { return method_; }
    const std::string& Target() const { return target_; }
    std::string_view Body() const;
    // Valid once Failed: the status to answer with, e.g. 400 or 413.
    int FailureStatus() const { return failure_; }
    // The client waits for "100 Continue" before it sends the body.
    bool ExpectsContinue() const { return expectContinue_ && bodyStart_ != 0; }

  private:
    State Fail(int status);
    State ParseHead(std::string_view head);

    std::string raw_;
    std::string method_;
    std::string target_;
    std::size_t bodyStart_ = 0;  // 0 while the head is incomplete
    std::size_t bodyLength_ = 0;
    bool expectContinue_ = false;
    int failure_ = 0;
    State state_ = State::Incomplete;
};

}  // namespace gaugix::devsim
