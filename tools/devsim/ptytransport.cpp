/*
 * Serves the board over the master side of a new pseudo-terminal. Open creates the pair, makes the
 * slave side raw and keeps it open, and makes the master non-blocking. Offer appends command bytes
 * to a pending buffer, within a limit set by the command's origin, and flushes at once. In the
 * loop, AddPollFds asks for output readiness only while bytes wait, and HandlePoll must get the
 * same vector and index back. HandlePoll passes incoming bytes to the receiver as a stream and
 * writes out what is still pending.
 */
#include "ptytransport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gaugix::devsim {

std::unique_ptr<PtyTransport> PtyTransport::Open(Receiver& receiver, std::string& error) {
    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        error = std::string("no pseudo-terminal: ") + std::strerror(errno);
        return nullptr;
    }
    char path[256] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, path, sizeof path) != 0) {
        error = std::string("pseudo-terminal not usable: ") + std::strerror(errno);
        ::close(master);
        return nullptr;
    }
    // The slave side stays open until the destructor.
    const int slave = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (slave < 0 || ::tcgetattr(slave, &tio) != 0) {
        error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        if (slave >= 0) ::close(slave);
        ::close(master);
        return nullptr;
    }
    // Raw, so the line neither echoes our commands back to us nor waits for line ends.
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<PtyTransport>(new PtyTransport(master, slave, path, receiver));
}

PtyTransport::~PtyTransport() {
    ::close(slave_);
    ::close(master_);
}

bool PtyTransport::Offer(OutCommand command) {
    // The limit is tested on the bytes already waiting, before this command is added. For example,
    // 4090 waiting bytes plus a 10-byte signal is accepted, giving 4100, and the next signal is
    // then refused.
    const std::size_t limit = command.origin == Origin::Reaction ? kReactionLimit : kSignalLimit;
    if (pending_.size() >= limit) return false;
    pending_ += command.text;
    // Counts accepted commands, not bytes actually written to the line.
    ++sent_;
    Flush();
    return true;
}

void PtyTransport::Flush() {
    while (!pending_.empty()) {
        const ssize_t n = ::write(master_, pending_.data(), pending_.size());
        // A return of 0 or a failure other than EINTR (such as EAGAIN) stops the loop; the
        // unwritten rest stays in pending_.
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;  // the line is full (or gone): keep the rest for later
        }
        pending_.erase(0, static_cast<std::size_t>(n));
    }
}

void PtyTransport::AddPollFds(std::vector<pollfd>& fds) {
    // POLLOUT is requested only while bytes wait, so an idle line does not wake the loop.
    fds.push_back({master_, static_cast<short>(POLLIN | (pending_.empty() ? 0 : POLLOUT)), 0});
}

void PtyTransport::HandlePoll(const std::vector<pollfd>& fds, std::size_t first) {
    const short events = fds[first].revents;
    if ((events & POLLIN) != 0) {
        char buffer[4096];
        // At most one read of 4096 bytes per wakeup; more input is picked up on the next poll. A
        // read of 0 or a failure is ignored.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) receiver_.FeedStream(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    if ((events & POLLOUT) != 0) Flush();
}

}  // namespace gaugix::devsim
