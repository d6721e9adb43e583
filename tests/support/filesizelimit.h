#pragma once

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

namespace gaugix::testing {

// While it lives, no file of this process grows beyond `bytes` (the system's file size limit):
// a write beyond it fails as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(long long bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

}  // namespace gaugix::testing
