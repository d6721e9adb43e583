#include "instruments/beep/threadedtoneoutput.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>

#include <atomic>

#include "instruments/beep/audiotoneoutput.h"

namespace gaugix {

namespace {

std::atomic<bool> leftBehind{false};

// How long the destructor waits for the audio thread to wind down.
constexpr unsigned long kWindDownMs = 1000;

}  // namespace

struct ThreadedToneOutput::Shared {
    std::atomic<Status> status{Status::Searching};
    std::unique_ptr<AudioToneOutput> audio;  // audio thread only
};

ThreadedToneOutput::ThreadedToneOutput(int answerLimitMs) : shared_(std::make_shared<Shared>()) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sound"));
    audioSide_ = new QObject;
    audioSide_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, audioSide_, &QObject::deleteLater);
    thread_->start();

    QMetaObject::invokeMethod(
        audioSide_,
        [shared = shared_] {
            // Asking for the device connects to the sound server; this is the call that may
            // wait for a server that never answers.
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull()) {
                shared->status.store(Status::NoDevice);
                return;
            }
            shared->audio = std::make_unique<AudioToneOutput>(
                device, [shared] { shared->status.store(Status::Failed); });
            Status searching = Status::Searching;
            if (!shared->status.compare_exchange_strong(searching, Status::Ready)) {
                // Too late for the time limit, yet the output is there now: take it.
                Status noAnswer = Status::NoAnswer;
                shared->status.compare_exchange_strong(noAnswer, Status::Ready);
            }
        },
        Qt::QueuedConnection);

    answerLimit_.setSingleShot(true);
    QObject::connect(&answerLimit_, &QTimer::timeout, this, [this] {
        Status searching = Status::Searching;
        shared_->status.compare_exchange_strong(searching, Status::NoAnswer);
    });
    answerLimit_.start(answerLimitMs);
}

ThreadedToneOutput::~ThreadedToneOutput() {
    answerLimit_.stop();
    // The device goes on its own thread, after anything still queued there.
    QMetaObject::invokeMethod(
        audioSide_, [shared = shared_] { shared->audio.reset(); }, Qt::QueuedConnection);
    thread_->quit();
    if (thread_->wait(kWindDownMs)) {
        delete thread_;
        return;
    }
    // Still inside the sound library: the thread and what it holds are left to the end of
    // the process.
    leftBehind.store(true);
}

void ThreadedToneOutput::Start(int frequency) {
    if (CurrentStatus() != Status::Ready) {
        QApplication::beep();
        return;
    }
    QMetaObject::invokeMethod(
        audioSide_,
        [shared = shared_, frequency] {
            if (shared->audio) shared->audio->Start(frequency);
        },
        Qt::QueuedConnection);
}

void ThreadedToneOutput::Stop() {
    if (CurrentStatus() != Status::Ready) return;
    QMetaObject::invokeMethod(
        audioSide_,
        [shared = shared_] {
            if (shared->audio) shared->audio->Stop();
        },
        Qt::QueuedConnection);
}

ThreadedToneOutput::Status ThreadedToneOutput::CurrentStatus() const {
    return shared_->status.load();
}

QString ThreadedToneOutput::Note() const {
    switch (CurrentStatus()) {
        case Status::Ready:
            return {};
        case Status::Searching:
            return tr("Die Tonausgabe wird noch gesucht – bis dahin erklingt der Systemton.");
        case Status::NoDevice:
            return tr("Keine Tonausgabe gefunden – es erklingt der Systemton.");
        case Status::NoAnswer:
            return tr("Die Tonausgabe antwortet nicht – es erklingt der Systemton.");
        case Status::Failed:
            return tr("Die Tonausgabe ist ausgefallen – es erklingt der Systemton.");
    }
    return {};
}

bool ThreadedToneOutput::LeftBehind() {
    return leftBehind.load();
}

}  // namespace gaugix
