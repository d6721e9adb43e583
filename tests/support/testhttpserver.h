/*
 * A loopback HTTP server whose background thread runs from construction until destruction and
 * serves one connection at a time. Each connection is read up to the blank line ending the
 * headers, then as far as Content-Length says. The request is stored under the mutex before the
 * handler is called, so Requests and WaitForRequests see it while the reply is still being held
 * back. The handler's Reply picks the answer: a body with Content-Length, the body split into two
 * chunks, or a chunk-size line that never ends. The destructor sets the stop flag and joins the
 * thread; the accept, delay and flood loops check that flag between steps.
 */
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gaugix::testing {

// A small HTTP server on 127.0.0.1 for the URL port's tests: records every request and answers
// through a handler. One connection at a time, which is all the port uses.
class TestHttpServer {
  public:
    struct Request {
        std::string method;
        std::string target;
        std::string head;  // request line and headers
        std::string body;
    };
    struct Reply {
        std::string body;
        int delayMs = 0;       // wait before answering
        bool chunked = false;  // send the body in two chunks
        bool flood = false;    // a chunked reply that never ends: junk without line ends
    };
    using Handler = std::function<Reply(const Request&)>;

    // Binding to port 0 lets the system pick a free port, which getsockname then reads back so
    // that Port and Url report it.
    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread is started last, so Run only ever sees fd_ and port_ already set.
        thread_ = std::thread([this] { Run(); });
    }
    ~TestHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/cmd") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A copy is returned under the lock, so the caller can go through it while the server thread
    // keeps appending.
    std::vector<Request> Requests() {
        std::lock_guard lock(lock_);
        return requests_;
    }
    // Waits until `count` requests arrived or `timeoutMs` passed.
    bool WaitForRequests(std::size_t count, int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // Checks every 5 ms. It returns false when fewer than `count` requests arrived before the
        // deadline.
        while (std::chrono::steady_clock::now() < end) {
            if (Requests().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

  private:
    void Run() {
        while (!stop_) {
            pollfd pfd{fd_, POLLIN, 0};
            // The 20 ms timeout bounds how long Run takes to notice stop_ when no client arrives.
            if (::poll(&pfd, 1, 20) <= 0) continue;
            const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) Serve(client);
        }
    }

    void Serve(int client) {
        std::string raw;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        // Bytes from one recv may run past the blank line; they stay in raw and become the start
        // of the body.
        while ((headEnd = raw.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ::close(client);
                return;
            }
            raw.append(buffer, static_cast<std::size_t>(n));
        }
        Request request;
        request.head = raw.substr(0, headEnd);
        request.method = request.head.substr(0, request.head.find(' '));
        // For "POST /cmd HTTP/1.1", method is "POST", targetStart is 5 and target is "/cmd".
        const std::size_t targetStart = request.method.size() + 1;
        request.target =
            request.head.substr(targetStart, request.head.find(' ', targetStart) - targetStart);
        std::size_t length = 0;
        // Only this exact spelling and spacing of the header is matched. Without a match, length
        // stays 0 and the body is just whatever arrived with the head.
        const std::size_t cl = request.head.find("Content-Length: ");
        if (cl != std::string::npos) length = std::stoul(request.head.substr(cl + 16));
        request.body = raw.substr(headEnd + 4);
        while (request.body.size() < length) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, static_cast<std::size_t>(n));
        }
        {
            // Recording comes before the handler and the delay, so a waiting test sees the request
            // even when the reply is late.
            std::lock_guard lock(lock_);
            requests_.push_back(request);
        }
        const Reply reply = handler_(request);
        // Wait in slices; give up when the test ends or the client hangs up (a client that
        // timed out must not hold up the next request).
        for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10) {
            pollfd pfd{client, POLLIN, 0};
            // A readable socket whose recv returns 0 or fails means the client hung up. Any bytes
            // it sent here are read and discarded.
            if (::poll(&pfd, 1, 10) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) {
                ::close(client);
                return;
            }
        }
        if (reply.flood) {
            Flood(client);
            return;
        }
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (reply.chunked) {
            // A body "hello" splits into "he" and "llo" and goes out as
            // "2\r\nhe\r\n3\r\nllo\r\n0\r\n\r\n". An empty body skips both parts and sends only
            // the final zero chunk.
            const std::string a = reply.body.substr(0, reply.body.size() / 2);
            const std::string b = reply.body.substr(a.size());
            answer += "Transfer-Encoding: chunked\r\n\r\n";
            for (const std::string& part : {a, b}) {
                if (part.empty()) continue;
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", part.size());
                answer += size + part + "\r\n";
            }
            answer += "0\r\n\r\n";
        } else {
            answer += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
            answer += reply.body;
        }
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    // Sends a chunked reply whose chunk-size line never ends, until the client gives up or the
    // test ends.
    void Flood(int client) {
        // The trailing "5" opens a chunk-size line. The junk that follows has no CR LF, so that
        // line never ends.
        const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string junk(4096, 'x');
        while (!stop_) {
            if (::send(client, junk.data(), junk.size(), MSG_NOSIGNAL) <= 0) break;
        }
        ::close(client);
    }

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace gaugix::testing
