#include "comm/framer.h"

#include <cstring>

namespace gaugix {

void Framer::Reset() {
    length_ = 0;
    collecting_ = false;
    forward_ = true;
    previous_ = 0;
    atStart_ = true;
}

void Framer::StartCommand() {
    command_[0] = '#';
    length_ = 1;
    collecting_ = true;
    forward_ = atStart_ || previous_ != '/';
}

void Framer::Complete(TerminalMonitor* monitor) {
    const std::string_view command(command_, length_);
    if (CaptureSink* capture = hub_.Capture()) capture->Take(port_, command, forward_);
    const bool forwarded = hub_.ParseCommand(command, filter_, forward_);
    collecting_ = false;
    length_ = 0;
    if (monitor != nullptr) {
        // The monitor shows the command between single quotes.
        char quoted[kMaxCommandLength + 2];
        quoted[0] = '\'';
        std::memcpy(quoted + 1, command.data(), command.size());
        quoted[command.size() + 1] = '\'';
        monitor->AddReceived(std::string_view(quoted, command.size() + 2), forwarded);
    }
}

Framer::Step Framer::Take(unsigned char ch, TerminalMonitor* monitor) {
    Step step = Step::Continue;
    if (ch == '#') {
        StartCommand();
    } else if (collecting_) {
        const bool control = ch < 32;
        const bool keep = !control || ch == '\r' || (ch == '\n' && command_[length_ - 1] != '\r');
        if (keep) {
            if (length_ == kMaxCommandLength) {
                collecting_ = false;
                length_ = 0;
                step = Step::Abandoned;
            } else {
                command_[length_++] = static_cast<char>(ch);
                if (ch == ';') Complete(monitor);
            }
        }
    }
    previous_ = ch;
    atStart_ = false;
    return step;
}

void Framer::FeedStream(std::string_view chunk, TerminalMonitor* monitor) {
    const char* p = chunk.data();
    const char* const end = p + chunk.size();
    if (monitor != nullptr) {
        for (const char* q = p; q != end; ++q)
            monitor->AddChar(*q);
    }
    while (p != end) {
        if (!collecting_) {
            // Skip noise up to the next "#" in one go; remember the character before it.
            const void* hash = std::memchr(p, '#', static_cast<std::size_t>(end - p));
            if (hash == nullptr) {
                previous_ = static_cast<unsigned char>(end[-1]);
                atStart_ = false;
                return;
            }
            const char* h = static_cast<const char*>(hash);
            if (h != p) {
                previous_ = static_cast<unsigned char>(h[-1]);
                atStart_ = false;
            }
            p = h;
        }
        Take(static_cast<unsigned char>(*p++), monitor);
    }
}

void Framer::FeedDatagram(std::string_view datagram, TerminalMonitor* monitor) {
    Reset();
    if (monitor != nullptr) {
        for (char ch : datagram)
            monitor->AddChar(ch);
    }
    for (char ch : datagram) {
        if (Take(static_cast<unsigned char>(ch), monitor) == Step::Abandoned) break;
    }
    Reset();
}

}  // namespace gaugix
