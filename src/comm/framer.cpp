/*
 * Frames raw port bytes into "#...;" commands held in a fixed buffer. Feed walks the input:
 * outside a command it jumps to the next "#" with memchr, inside one TakeRun copies runs of plain
 * characters at once and Take handles each "#", ";" and control character. Complete hands the
 * finished text to Deliver, which passes it to the capture, then the hub's parser, then the
 * monitor. FeedDatagram resets the state around each datagram, and FeedCommand skips the byte loop
 * for a plain command.
 */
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
    // A "/" as the raw character right before this "#" makes the command a silent update; at the
    // start of a stream or datagram nothing precedes it.
    forward_ = atStart_ || previous_ != '/';
}

void Framer::Complete(TerminalMonitor* monitor) {
    collecting_ = false;
    // The state is cleared before Deliver, so the framer is ready for the next byte while command_
    // still holds the text being delivered.
    const std::size_t length = length_;
    length_ = 0;
    Deliver(std::string_view(command_, length), forward_, monitor);
}

void Framer::Deliver(std::string_view command, bool forward, TerminalMonitor* monitor) {
    // The capture sees the command before parsing, so it also keeps commands the filter or the hub
    // rejects.
    if (CaptureSink* capture = hub_.Capture()) capture->Take(port_, command, forward);
    const bool forwarded = hub_.ParseCommand(command, filter_, forward);
    if (monitor != nullptr) {
        // The monitor shows the command between single quotes.
        char quoted[kMaxCommandLength + 2];
        // A command is at most kMaxCommandLength long, so both quotes fit: "#5F1;" shows as
        // "'#5F1;'".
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
        // length_ is at least 1 here because "#" is stored first. CR is kept and LF is kept unless
        // a CR precedes it, so CR LF stores only CR while a lone LF stays.
        const bool keep = !control || ch == '\r' || (ch == '\n' && command_[length_ - 1] != '\r');
        if (keep) {
            // The buffer is full and one more character arrived, so the whole command is dropped.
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
    // The raw character is remembered even when dropped, so "/" detection sees the input as sent.
    previous_ = ch;
    atStart_ = false;
    return step;
}

const char* Framer::TakeRun(const char* p, const char* end, Step& step) {
    const char* q = p;
    while (q != end) {
        const auto ch = static_cast<unsigned char>(*q);
        // "#", ";" and control characters end the run; Take handles them one at a time.
        if (ch < 32 || ch == '#' || ch == ';') break;
        ++q;
    }
    if (q == p) return p;
    const auto run = static_cast<std::size_t>(q - p);
    // With 3 places free and a run of 5, the command is dropped here, as Take would drop it at the
    // 4th character.
    if (length_ + run > kMaxCommandLength) {
        // Take abandons the command at the first character beyond the limit; the rest of the
        // run is noise outside a command.
        collecting_ = false;
        length_ = 0;
        step = Step::Abandoned;
    } else {
        std::memcpy(command_ + length_, p, run);
        length_ += run;
    }
    // q is past p here, so q[-1] is the run's last character.
    previous_ = static_cast<unsigned char>(q[-1]);
    atStart_ = false;
    return q;
}

void Framer::Feed(std::string_view bytes, TerminalMonitor* monitor, bool datagram) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (monitor != nullptr) {
        for (const char* q = p; q != end; ++q)
            monitor->AddChar(*q);
    }
    while (p != end) {
        if (!collecting_) {
            if (*p != '#') {
                // Skip noise up to the next "#" in one go; remember the character before it.
                const void* hash = std::memchr(p, '#', static_cast<std::size_t>(end - p));
                if (hash == nullptr) {
                    // The last byte is kept so that a "/" ending one stream chunk still silences a
                    // "#" at the start of the next.
                    previous_ = static_cast<unsigned char>(end[-1]);
                    atStart_ = false;
                    return;
                }
                const char* h = static_cast<const char*>(hash);
                previous_ = static_cast<unsigned char>(h[-1]);
                atStart_ = false;
                p = h;
            }
        } else {
            // Plain characters go into the command in one go; "#", ";" and control
            // characters one by one.
            Step step = Step::Continue;
            p = TakeRun(p, end, step);
            // In a datagram an abandoned command ends the whole datagram.
            if (step == Step::Abandoned && datagram) return;
            // If the run used all input or abandoned the command, the loop goes on without calling
            // Take.
            if (p == end || !collecting_) continue;
        }
        if (Take(static_cast<unsigned char>(*p++), monitor) == Step::Abandoned && datagram) return;
    }
}

void Framer::FeedStream(std::string_view chunk, TerminalMonitor* monitor) {
    Feed(chunk, monitor, false);
}

void Framer::FeedCommand(std::string_view text, TerminalMonitor* monitor) {
    // A leading "/" marks the command silent and is not part of it.
    const bool silent = !text.empty() && text.front() == '/';
    const std::string_view command = text.substr(silent ? 1 : 0);
    // The usual case: one command of plain characters, no monitor to show each byte to.
    bool plain = monitor == nullptr && command.size() >= 2 && command.size() <= kMaxCommandLength &&
                 command.front() == '#' && command.back() == ';';
    for (std::size_t i = 1; plain && i + 1 < command.size(); ++i) {
        const auto ch = static_cast<unsigned char>(command[i]);
        plain = ch >= 32 && ch != '#' && ch != ';';
    }
    if (!plain) {
        FeedDatagram(text, monitor);
        return;
    }
    // Reset leaves the same state FeedDatagram would end in, so no earlier partial command
    // survives.
    Reset();
    Deliver(command, !silent, nullptr);
}

void Framer::FeedDatagram(std::string_view datagram, TerminalMonitor* monitor) {
    // Resetting before and after keeps partial commands from crossing datagram boundaries in
    // either direction.
    Reset();
    Feed(datagram, monitor, true);
    Reset();
}

}  // namespace gaugix
