#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gaugix::testing {

// A real program started by a test, with its standard output and error on pipes. `environment`
// sets (name, value) or, with an empty optional, removes variables for the child only;
// `workingDirectory`, when given, is the child's, and its folder "config" the child's
// configuration folder unless `environment` names one. The process is killed on destruction if it
// is still running.
class ChildProcess {
  public:
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const Environment& environment = {}, const std::string& workingDirectory = {}) {
        // Everything the child needs is prepared before the fork: between fork and exec only
        // async-signal-safe calls are allowed.
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            bool replaced = false;
            for (const auto& change : environment)
                replaced = replaced || change.first == name;
            if (!replaced) variables.push_back(variable);
        }
        for (const auto& [name, value] : environment) {
            if (value) variables.push_back(name + "=" + *value);
        }
        // A program started in a scratch folder keeps its settings there too, never in the
        // configuration folder of the user running the tests.
        const bool configGiven =
            std::any_of(environment.begin(), environment.end(),
                        [](const auto& change) { return change.first == "XDG_CONFIG_HOME"; });
        if (!workingDirectory.empty() && !configGiven) {
            variables.erase(std::remove_if(variables.begin(), variables.end(),
                                           [](const std::string& variable) {
                                               return variable.starts_with("XDG_CONFIG_HOME=");
                                           }),
                            variables.end());
            variables.push_back("XDG_CONFIG_HOME=" + workingDirectory + "/config");
        }
        std::vector<std::string> arguments{program};
        arguments.insert(arguments.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~ChildProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
        if (err_ >= 0) ::close(err_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output without its line end; none at the end or after the wait.
    std::optional<std::string> ReadLine(int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::size_t newline = buffered_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffered_.substr(0, newline);
                buffered_.erase(0, newline + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0) return std::nullopt;
            pollfd pfd{out_, POLLIN, 0};
            if (::poll(&pfd, 1, static_cast<int>(left)) <= 0) return std::nullopt;
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) return std::nullopt;
            buffered_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // Lines until one equals `wanted`; false when it did not come within the time.
    bool WaitForLine(const std::string& wanted, int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            const std::optional<std::string> line = ReadLine(static_cast<int>(left));
            if (!line) return false;
            if (*line == wanted) return true;
        }
        return false;
    }

    // Standard output up to its end (the process closed it), or what came within the time.
    std::string ReadAll(int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string text = std::move(buffered_);
        buffered_.clear();
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            pollfd pfd{out_, POLLIN, 0};
            if (left <= 0 || ::poll(&pfd, 1, static_cast<int>(left)) <= 0) return text;
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) return text;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // What the process wrote to standard error; call after Wait.
    std::string ErrorText() const {
        std::string text;
        char buffer[4096];
        pollfd pfd{err_, POLLIN, 0};
        while (::poll(&pfd, 1, 0) > 0) {
            const ssize_t n = ::read(err_, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    void Signal(int signal) const { ::kill(pid_, signal); }

    // The exit status, or none when the process did not end normally within the time.
    std::optional<int> Wait(int timeoutMs = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                exited_ = true;
                if (!WIFEXITED(status)) return std::nullopt;
                return WEXITSTATUS(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool exited_ = false;
    std::string buffered_;
};

}  // namespace gaugix::testing
