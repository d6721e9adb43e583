/*
 * Opens a serial device raw and non-blocking, sets its character format and speed, and moves bytes
 * both ways. Read waits with poll and sorts each attempt into data, a quiet interval or a lost
 * device. Write and Flush pass text to an OutputBacklog, with WriteNow as the non-blocking writer.
 * writeLock_ guards fd_ and the backlog together, so Open, Close, Write and Flush never see one
 * changed without the other.
 */
#include "ports/serialdevice.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace gaugix {

namespace {

// Maps a rate to its termios constant. B0 marks a rate without one (250000 gives B0), which
// ConfigureLine then sets through SetCustomBaud. 460800 and 921600 are listed only where the
// system defines them.
speed_t StandardSpeed(int baud) {
    switch (baud) {
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
#ifdef B460800
        case 460800:
            return B460800;
#endif
#ifdef B921600
        case 921600:
            return B921600;
#endif
        default:
            return B0;
    }
}

// Starts from raw mode and clears the size, parity, stop-bit and flow-control bits before setting
// the chosen ones, so nothing left by an earlier user of the device survives. Any dataBits other
// than 7 gives 8 bits, an unhandled parity letter gives none, and only stopBits 2 gives two stop
// bits.
bool ConfigureLine(int fd, const SerialSettings& s, std::string& error) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        error = std::strerror(errno);  // ENOTTY for a path that is not a terminal
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
    tio.c_cflag &= ~static_cast<tcflag_t>(CMSPAR);
#endif
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cflag |= s.dataBits == 7 ? CS7 : CS8;
    switch (s.parity) {
        case 'E':
            tio.c_cflag |= PARENB;
            break;
        case 'O':
            tio.c_cflag |= PARENB | PARODD;
            break;
#ifdef CMSPAR
        case 'M':
            tio.c_cflag |= PARENB | PARODD | CMSPAR;
            break;
        case 'S':
            tio.c_cflag |= PARENB | CMSPAR;
            break;
#endif
        default:
            break;
    }
    if (s.stopBits == 2) tio.c_cflag |= CSTOPB;
    // With VMIN and VTIME at 0 a read returns at once with what is there; the waiting is done by
    // poll in Read.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = StandardSpeed(s.baud);
    if (speed != B0) {
        cfsetispeed(&tio, speed);
        cfsetospeed(&tio, speed);
    }
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // The custom rate comes after tcsetattr because SetCustomBaud reads the line's current
    // settings and changes only the speed. Its failure is reported as an invalid argument.
    if (speed == B0 && !SetCustomBaud(fd, s.baud)) {
        error = std::strerror(EINVAL);
        return false;
    }
    tcflush(fd, TCIOFLUSH);
    return true;
}

bool IsLostError(int err) {
    return err == EIO || err == ENXIO || err == ENODEV || err == EBADF || err == EPIPE;
}

// Returns the bytes taken, 0 when the line is busy or the call was interrupted so the backlog
// keeps the rest, and -1 on any other error.
long WriteNow(int fd, const char* data, std::size_t size) {
    const ssize_t n = ::write(fd, data, size);
    if (n >= 0) return static_cast<long>(n);
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

}  // namespace

SerialDevice::~SerialDevice() {
    Close();
}

bool SerialDevice::Open(const SerialSettings& settings, std::string& error) {
    Close();
    if (settings.baud <= 0) {
        error = std::strerror(EINVAL);
        return false;
    }
    // O_NONBLOCK keeps open and write from waiting on the line; O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = ::open(settings.portName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!ConfigureLine(fd, settings, error)) {
        ::close(fd);
        return false;
    }
    std::lock_guard lock(writeLock_);
    fd_ = fd;
    // Ten bit times a character: a quarter of a second of the line, and never less than the
    // longest command.
    backlog_.Reset(std::max<std::size_t>(static_cast<std::size_t>(settings.baud) / 40, 256));
    return true;
}

void SerialDevice::Close() {
    std::lock_guard lock(writeLock_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    backlog_.Reset(0);
}

SerialDevice::ReadResult SerialDevice::Read(char* buffer, std::size_t size, int timeoutMs,
                                            std::size_t& received) {
    received = 0;
    pollfd pfd{fd_, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? ReadResult::Timeout : ReadResult::Lost;
    if (ready == 0) return ReadResult::Timeout;
    if ((pfd.revents & POLLNVAL) != 0) return ReadResult::Lost;
    const ssize_t n = ::read(fd_, buffer, size);
    if (n > 0) {
        received = static_cast<std::size_t>(n);
        return ReadResult::Data;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return ReadResult::Timeout;
    // End of file or an I/O error on a terminal: the device went away (unplugged adapter,
    // closed pseudo-terminal).
    if (n == 0 || IsLostError(errno) || (pfd.revents & (POLLHUP | POLLERR)) != 0) {
        return ReadResult::Lost;
    }
    return ReadResult::Timeout;
}

SerialDevice::WriteResult SerialDevice::Write(std::string_view text) {
    std::lock_guard lock(writeLock_);
    if (fd_ < 0) return WriteResult::Broken;
    return backlog_.Offer(fd_, &WriteNow, text);
}

bool SerialDevice::Flush() {
    std::lock_guard lock(writeLock_);
    return fd_ >= 0 && backlog_.Flush(fd_, &WriteNow);
}

std::vector<std::string> SerialDevice::ListPorts() {
    std::vector<std::string> names;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Entries without a device link are not backed by hardware and are skipped. A missing
    // directory yields an empty list through ec.
    for (const auto& entry : fs::directory_iterator("/sys/class/tty", ec)) {
        const std::string name = entry.path().filename().string();
        if (!fs::exists(entry.path() / "device", ec)) continue;
        if (name.rfind("ttyS", 0) == 0) {
            // Legacy UART slots exist whether or not a chip sits behind them.
            std::ifstream type(entry.path() / "type");
            int kind = 0;
            // A type of 0, or one that cannot be read, marks a slot with no UART, so the name is
            // left out.
            if (!(type >> kind) || kind == 0) continue;
        }
        names.push_back("/dev/" + name);
    }
    std::sort(names.begin(), names.end());
    if (names.size() > 100) names.resize(100);
    return names;
}

std::string SerialDevice::DefaultPortName() {
    return "/dev/ttyUSB0";
}

}  // namespace gaugix
