#include "ports/replay/replayreader.h"

#include <cerrno>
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
    startEpochMs_ = 0;
    FindDuration();
    if (!Rewind()) {
        error = std::strerror(errno != 0 ? errno : EIO);
        Close();
        return false;
    }
    // The header, when there is one, is the first line.
    const char* data = nullptr;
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

bool ReplayReader::NextRaw(const char*& data, std::size_t& size) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        if (lf != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            begin_ += length + 1;
            if (skippingLong_) {
                // The end of an over-long line: it counts once.
                skippingLong_ = false;
                ++badLines_;
                continue;
            }
            data = start;
            size = length;
            return true;
        }
        if (end_ - begin_ >= kMaxLine) {
            // Too long to be a line of a capture: drop what is here and the rest up to its LF.
            skippingLong_ = true;
            begin_ = end_;
        }
        if (!Refill()) {
            if (end_ == begin_) return false;
            // A last line without LF (the file ends or was cut): taken as it is.
            data = buffer_.data() + begin_;
            size = end_ - begin_;
            begin_ = end_;
            if (skippingLong_) {
                skippingLong_ = false;
                ++badLines_;
                continue;
            }
            return true;
        }
    }
}

bool ReplayReader::Next(CaptureLine& line) {
    const char* data = nullptr;
    std::size_t size = 0;
    while (NextRaw(data, size)) {
        switch (CaptureLine::Parse(std::string_view(data, size), line)) {
            case CaptureLine::Kind::Command:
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

void ReplayReader::FindDuration() {
    durationMs_ = 0;
    // The last command line lies within the file's last few lines: read its end.
    constexpr long kTail = 4096;
    if (std::fseek(file_, 0, SEEK_END) != 0) return;
    const long size = std::ftell(file_);
    if (size <= 0) return;
    const long from = size > kTail ? size - kTail : 0;
    if (std::fseek(file_, from, SEEK_SET) != 0) return;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    tail.resize(std::fread(tail.data(), 1, tail.size(), file_));
    std::string_view rest(tail);
    // From the end backwards, the first line that is a command (not the possibly cut first one).
    while (!rest.empty()) {
        const std::size_t lf = rest.find_last_of('\n', rest.size() - 1);
        const std::string_view candidate =
            lf == std::string_view::npos ? rest : rest.substr(lf + 1);
        if (lf == std::string_view::npos && from != 0) break;
        CaptureLine line;
        if (CaptureLine::Parse(candidate, line) == CaptureLine::Kind::Command) {
            durationMs_ = line.ms;
            return;
        }
        if (lf == std::string_view::npos) break;
        rest = rest.substr(0, lf);
    }
}

}  // namespace gaugix
