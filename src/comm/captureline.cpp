/*
 * Converts between capture lines and their parts. Parse reads a time, a port and the command from
 * a line in one pass, and Format writes the same fields into a caller's buffer. Header and
 * ParseHeader write and read the first comment line with its UTC start time. Line feeds inside
 * commands travel as kLineBreak between Format and RestoreLineBreaks.
 */
#include "comm/captureline.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "comm/terminal.h"

namespace gaugix {

// Format truncates to kMaxCommand, so it must equal the hub's longest command.
static_assert(CaptureLine::kMaxCommand == kMaxCommandLength);

namespace {

constexpr std::string_view kHeaderStart = "// Gaugix-Mitschnitt";
constexpr std::string_view kStartLabel = "\tBeginn: ";

bool IsDigitChar(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

CaptureLine::Kind CaptureLine::Parse(std::string_view line, CaptureLine& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return Kind::Empty;
    if (line.substr(0, 2) == "//") return Kind::Comment;
    // One pass from the left (lines are short; a call per field would cost more than the field).
    const char* p = line.data();
    const char* const end = p + line.size();
    // Seconds, with up to nine decimals of which three count.
    std::uint64_t seconds = 0;
    int digits = 0;
    for (; p != end && IsDigitChar(*p); ++p) {
        // Ten digits at most keep the sum within 64 bits before the kMaxSeconds check.
        if (++digits > 10) return Kind::Bad;
        seconds = seconds * 10 + static_cast<unsigned>(*p - '0');
    }
    if (digits == 0 || seconds > kMaxSeconds) return Kind::Bad;
    std::uint64_t millis = 0;
    if (p != end && *p == '.') {
        ++p;
        int decimals = 0;
        for (; p != end && IsDigitChar(*p); ++p, ++decimals) {
            // Only the first three decimals count, and further ones are skipped rather than
            // rounded: 1.2349 gives 1234 ms.
            if (decimals < 3) millis = millis * 10 + static_cast<unsigned>(*p - '0');
        }
        if (decimals == 0 || decimals > 9) return Kind::Bad;
        // Pads short fractions: 37.5 reads 5, then 50, then 500 ms.
        for (; decimals < 3; ++decimals)
            millis *= 10;
    }
    if (p == end || *p++ != '\t') return Kind::Bad;
    std::uint64_t port = 0;
    digits = 0;
    for (; p != end && IsDigitChar(*p); ++p) {
        if (++digits > 4) return Kind::Bad;
        port = port * 10 + static_cast<unsigned>(*p - '0');
    }
    // No digits leave port 0, so an empty or zero port is Bad; a port has 1 to 4 digits.
    if (port == 0 || p == end || *p++ != '\t') return Kind::Bad;
    const char* const fieldStart = p;
    // Any text between the second tab and the first '#' is skipped; a line without '#' is Bad.
    while (p != end && *p != '#')
        ++p;
    if (p == end) return Kind::Bad;
    out.ms = seconds * 1000 + millis;
    out.port = static_cast<int>(port);
    out.command = std::string_view(p, static_cast<std::size_t>(end - p));
    // For example, 37.125, tab, 1, tab, /#5F12; gives ms 37125, port 1, command #5F12; and
    // forwarded false.
    out.forwarded = !(p > fieldStart && p[-1] == '/');
    return Kind::Command;
}

std::size_t CaptureLine::Format(char* out, std::uint64_t ms, int port, std::string_view command,
                                bool forwarded) {
    char* p = out;
    // Whole seconds are followed by exactly three digits of milliseconds: ms 37005 gives 37.005.
    p = std::to_chars(p, out + 24, ms / 1000).ptr;
    const auto millis = static_cast<unsigned>(ms % 1000);
    *p++ = '.';
    *p++ = static_cast<char>('0' + millis / 100);
    *p++ = static_cast<char>('0' + millis / 10 % 10);
    *p++ = static_cast<char>('0' + millis % 10);
    *p++ = '\t';
    // 11 bytes hold any int with its sign; kMaxFormatted counts the same widths.
    p = std::to_chars(p, p + 11, port).ptr;
    *p++ = '\t';
    if (!forwarded) *p++ = '/';
    const std::size_t length = command.size() < kMaxCommand ? command.size() : kMaxCommand;
    std::memcpy(p, command.data(), length);
    // A line break inside a text would end the line: it is written as kLineBreak.
    for (char* q = p; q != p + length; ++q) {
        if (*q == '\n') *q = kLineBreak;
    }
    p += length;
    *p++ = '\n';
    return static_cast<std::size_t>(p - out);
}

void CaptureLine::RestoreLineBreaks(char* line, std::size_t length) {
    // Texts are short: a plain loop beats a library call.
    for (char* p = line; p != line + length; ++p) {
        if (*p == kLineBreak) *p = '\n';
    }
}

std::string CaptureLine::Header(std::string_view project, std::int64_t startEpochMs) {
    std::string name(project);
    for (char& ch : name) {
        if (ch == '\t' || ch == '\n' || ch == '\r' || ch == '#') ch = ' ';
    }
    using namespace std::chrono;
    const sys_time<milliseconds> start{milliseconds(startEpochMs)};
    // floor, not truncation, keeps the time of day positive before the epoch; 1500 ms gives
    // 1970-01-01T00:00:01.500Z.
    const sys_days date = floor<days>(start);
    const year_month_day ymd(date);
    const hh_mm_ss time(start - date);
    char stamp[40];
    std::snprintf(
        stamp, sizeof stamp, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return std::string(kHeaderStart) + "\tProjekt: " + name + std::string(kStartLabel) + stamp +
           "\n";
}

bool CaptureLine::ParseHeader(std::string_view line, std::int64_t& startEpochMs) {
    if (line.substr(0, kHeaderStart.size()) != kHeaderStart) return false;
    // Header blanks every tab in the name, so the last label is the one before the stamp.
    const std::size_t at = line.rfind(kStartLabel);
    if (at == std::string_view::npos) return false;
    const std::string_view stamp = line.substr(at + kStartLabel.size());
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millis = 0;
    char zone = 0;
    const std::string text(stamp.substr(0, 32));
    // Eight fields and a trailing Z are required; %d accepts a sign, so negatives are rejected
    // below, and the second may reach 60.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d.%3d%c", &year, &month, &day, &hour,
                    &minute, &second, &millis, &zone) != 8 ||
        zone != 'Z' || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 60 || hour < 0 || minute < 0 || second < 0 || millis < 0) {
        return false;
    }
    // A day past the month's end counts on into the next month, as the date arithmetic does.
    const std::chrono::sys_days date =
        std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    // The day count times a day's milliseconds, plus the time: 1970-01-02T00:00:01.500Z gives
    // 86,400,000 + 1,500 = 86,401,500.
    startEpochMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count() +
        hour * 3'600'000LL + minute * 60'000LL + second * 1000LL + millis;
    return true;
}

}  // namespace gaugix
