// A sound server that accepts the connection and never answers (a hung sound daemon): the
// window never waits for it. Its own test program, because the sound library looks for the
// server once per process, at the first question about devices.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "instruments/beep/soundmanager.h"
#include "instruments/beep/threadedtoneoutput.h"
#include "support/scratchdir.h"

namespace gaugix {
namespace {

// Listens on a local socket, takes every connection and never says a word; closes them all
// when it goes.
class SilentSoundServer {
  public:
    SilentSoundServer() {
        path_ = (folder_.Path() / "native").string();
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        const bool listening =
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_, 8) == 0;
        EXPECT_TRUE(listening) << path_;
        thread_ = std::thread([this] { Run(); });
    }
    ~SilentSoundServer() {
        stop_.store(true);
        thread_.join();
        for (int client : clients_)
            ::close(client);
        ::close(listener_);
    }
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    std::string Address() const { return "unix:" + path_; }
    int Accepted() const { return accepted_.load(); }

  private:
    void Run() {
        while (!stop_.load()) {
            pollfd pfd{listener_, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            clients_.push_back(client);
            accepted_.fetch_add(1);
        }
    }

    testing::ScratchDir folder_;
    std::string path_;
    int listener_ = -1;
    std::vector<int> clients_;  // the server thread's until it is joined
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Tone : ToneSource {
    int Frequency() const override { return 500; }
};

TEST(ToneOutput, ASoundServerThatNeverAnswersNeverHoldsUpTheWindow) {
    SilentSoundServer server;
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server.Address()));
    {
        // The program's way to its sound: the first tone makes the output.
        SoundManager manager;
        Tone tone;
        QElapsedTimer clock;
        clock.start();
        manager.StartSound(tone);
        manager.StopSound(tone);
        manager.StartSound(tone);
        // A frozen window waits as long as the sound library does: half a minute.
        EXPECT_LT(clock.elapsed(), 2000) << "the tone waited for the sound server";
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.Accepted() > 0; }, 5000));
        EXPECT_TRUE(manager.OutputNote().contains("gesucht")) << manager.OutputNote().toStdString();

        // After the time limit the note says that the server does not answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.OutputNote().contains("gesucht"); },
                                    ThreadedToneOutput::kAnswerLimitMs + 2000));
        EXPECT_TRUE(manager.OutputNote().contains("antwortet nicht"))
            << manager.OutputNote().toStdString();
        manager.StopSound(tone);
        clock.restart();
        manager.StartSound(tone);  // a beep, at once
        EXPECT_LT(clock.elapsed(), 2000);
        manager.StopSound(tone);
    }
    EXPECT_TRUE(ThreadedToneOutput::LeftBehind()) << "the audio thread is still with the server";
    // The server goes: the sound library gives up, and the thread left behind ends with it.
}

}  // namespace
}  // namespace gaugix
