#include "ports/replay/replayreader.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace gaugix {

ReplayReader::ReplayReader() : buffer_(kBuffer) {}

ReplayReader::~ReplayReader() {
    Close();
}

bool ReplayReader::Open(const std::string& path, std::string& error) {
    Close();
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    startEpochMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    FindDuration();
    if (!Rewind()) {
        error = std::strerror(errno != 0 ? errno : EIO);
        Close();
        return false;
    }
    // The header, when there is one, is the first line.
    char* data = nullptr;
    std::size_t size = 0;
    if (NextRaw(data, size)) CaptureLine::ParseHeader(std::string_view(data, size), startEpochMs_);
    return Rewind();
}

void ReplayReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool ReplayReader::Rewind() {
    if (file_ == nullptr) return false;
    std::clearerr(file_);
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    begin_ = end_ = 0;
    eof_ = false;
    skippingLong_ = false;
    lastMs_ = 0;
    badLines_ = 0;
    return true;
}

bool ReplayReader::Refill() {
    if (eof_ || file_ == nullptr) return false;
    if (begin_ != 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    if (got == 0) eof_ = true;
    return got != 0;
}

bool ReplayReader::NextRaw(char*& data, std::size_t& size) {
    for (;;) {
        char* start = buffer_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        if (lf != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            begin_ += length + 1;
            if (skippingLong_ || length > kMaxLine) {
                // The end of an over-long line: it counts once.
                skippingLong_ = false;
                ++badLines_;
                continue;
            }
            data = start;
            size = length;
            return true;
        }
        if (end_ - begin_ > kMaxLine) {
            // Too long to be a line of a capture: drop what is here and the rest up to its LF.
            skippingLong_ = true;
            begin_ = end_;
        }
        if (!Refill()) {
            // The file ends (or was cut) without LF: an over-long line counts, its rest
            // goes; a last line is taken as it is.
            if (skippingLong_) {
                skippingLong_ = false;
                ++badLines_;
                begin_ = end_;
            }
            if (end_ == begin_) return false;
            data = buffer_.data() + begin_;
            size = end_ - begin_;
            begin_ = end_;
            return true;
        }
    }
}

bool ReplayReader::Next(CaptureLine& line) {
    char* data = nullptr;
    std::size_t size = 0;
    while (NextRaw(data, size)) {
        switch (CaptureLine::Parse(std::string_view(data, size), line)) {
            case CaptureLine::Kind::Command:
                // The command lies in the buffer, which is ours to change.
                CaptureLine::RestoreLineBreaks(data + (line.command.data() - data),
                                               line.command.size());
                if (line.ms < lastMs_) {
                    ++badLines_;
                    continue;
                }
                lastMs_ = line.ms;
                return true;
            case CaptureLine::Kind::Bad:
                ++badLines_;
                continue;
            case CaptureLine::Kind::Comment:
            case CaptureLine::Kind::Empty:
                continue;
        }
    }
    return false;
}

namespace {

// Seeks with offsets of 64 bits also where `long` has 32.
bool SeekTo(std::FILE* file, std::int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

std::int64_t Tell(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<std::int64_t>(ftello(file));
#endif
}

}  // namespace

void ReplayReader::FindDuration() {
    durationMs_ = 0;
    if (!SeekTo(file_, 0, SEEK_END)) return;
    const std::int64_t size = Tell(file_);
    // The last command line lies within the file's last lines: read its end, more of it while
    // none is found there (comments, bad lines), up to a few MiB.
    for (std::int64_t tail = 4096; size > 0 && tail <= 4 * 1024 * 1024; tail *= 4) {
        const std::int64_t from = size > tail ? size - tail : 0;
        if (!SeekTo(file_, from, SEEK_SET)) return;
        std::string text(static_cast<std::size_t>(size - from), '\0');
        text.resize(std::fread(text.data(), 1, text.size(), file_));
        std::string_view rest(text);
        // From the end backwards; the first, possibly cut line counts only at the file's start.
        while (!rest.empty()) {
            const std::size_t lf = rest.rfind('\n');
            if (lf == std::string_view::npos && from != 0) break;
            const std::string_view candidate =
                lf == std::string_view::npos ? rest : rest.substr(lf + 1);
            CaptureLine line;
            if (CaptureLine::Parse(candidate, line) == CaptureLine::Kind::Command) {
                durationMs_ = line.ms;
                return;
            }
            if (lf == std::string_view::npos) break;
            rest = rest.substr(0, lf);
        }
        if (from == 0) return;
    }
}

}  // namespace gaugix
