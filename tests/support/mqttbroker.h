#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/porttesting.h"
#include "support/tcpserver.h"

namespace gaugix::testing {

// A real mosquitto broker on 127.0.0.1, on a free port, with a configuration written here. It
// can be stopped and started again on the same port (a broker that restarts). Anonymous
// clients are allowed unless a user and password are given.
class MosquittoBroker {
  public:
    static constexpr const char* kProgram = "/usr/sbin/mosquitto";
    static bool Installed() { return ::access(kProgram, X_OK) == 0; }

    explicit MosquittoBroker(std::string user = {}, std::string password = {})
        : port_(FreeLoopbackPort()) {
        dir_ = std::filesystem::temp_directory_path() /
               ("gaugix-broker-" + std::to_string(::getpid()) + "-" + std::to_string(port_));
        std::filesystem::create_directories(dir_);
        std::ofstream config(dir_ / "mosquitto.conf");
        config << "listener " << port_ << " 127.0.0.1\n"
               << "persistence false\n"
               << "log_dest none\n";
        if (user.empty()) {
            config << "allow_anonymous true\n";
        } else {
            // mosquitto reads hashed passwords only; its own tool hashes the file in place.
            const auto file = dir_ / "passwords";
            std::ofstream(file) << user << ":" << password << "\n";
            const std::string hash = "mosquitto_passwd -U " + file.string();
            passwordsHashed_ = std::system(hash.c_str()) == 0;
            config << "allow_anonymous false\npassword_file " << file.string() << "\n";
        }
        config.close();
        Start();
    }
    ~MosquittoBroker() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    int Port() const { return port_; }
    bool Running() const { return pid_ > 0; }
    bool PasswordsHashed() const { return passwordsHashed_; }

    // Starts the broker and waits until it takes connections.
    bool Start() {
        if (pid_ > 0) return true;
        const std::string config = (dir_ / "mosquitto.conf").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl(kProgram, kProgram, "-c", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return WaitFor([this] { return Answers(); }, 5000);
    }
    // Ends the broker and waits for it to be gone.
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    bool Answers() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    int port_;
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    bool passwordsHashed_ = true;
};

}  // namespace gaugix::testing
