#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gaugix {

// One line of a capture file:
//
//   seconds-since-start <TAB> port-number <TAB> command        e.g. "37.125\t1\t#5F12;"
//
// The command is the text from the line's first "#"; a "/" right before it marks a silent
// update, as in a feed file, so a capture is a valid feed. Comment lines start with "//"; the
// first names the project and the start time (UTC):
//
//   // Gaugix-Mitschnitt <TAB> Projekt: NAME <TAB> Beginn: 2026-12-17T21:30:00.125Z
//
// A line feed inside a command (framing keeps one that follows no CR) is written as the byte
// kLineBreak, which framing never keeps; readers turn it back (RestoreLineBreaks). Times go
// up to kMaxSeconds.
//
// Pure functions; no allocation except in Header.
struct CaptureLine {
    std::uint64_t ms = 0;  // since the start of the capture
    int port = 0;          // 1-based
    std::string_view command;
    bool forwarded = true;

    static constexpr char kLineBreak = '\x1f';
    static constexpr std::uint64_t kMaxSeconds = 1'000'000'000;  // about 31 years

    // Turns the kLineBreak bytes of a read line back into line feeds.
    static void RestoreLineBreaks(char* line, std::size_t length);

    // The longest command a line holds: the hub's kMaxCommandLength.
    static constexpr std::size_t kMaxCommand = 255;
    // Longest line Format writes: time, port, "/", a command of the longest length, LF.
    static constexpr std::size_t kMaxFormatted = 24 + 1 + 11 + 1 + 1 + kMaxCommand + 1;

    enum class Kind { Command, Comment, Empty, Bad };
    // Reads `line` (without its LF; a trailing CR is ignored). A Command fills `out`, whose
    // command points into `line`.
    static Kind Parse(std::string_view line, CaptureLine& out);

    // Writes the line with its LF into `out` (at least kMaxFormatted bytes); returns the length.
    static std::size_t Format(char* out, std::uint64_t ms, int port, std::string_view command,
                              bool forwarded);

    // The first line, with its LF. Tabs, line breaks and "#" in the name become blanks, so the
    // line stays one comment that no feed reader takes for a command.
    static std::string Header(std::string_view project, std::int64_t startEpochMs);
    // The start time of a header line, in milliseconds since the epoch; false when `line` is
    // not a header.
    static bool ParseHeader(std::string_view line, std::int64_t& startEpochMs);
};

}  // namespace gaugix
