/*
 * Converts values to and from their one-line file forms. Each Format writes a form its Parse reads
 * back. Parsers return nullopt for text they refuse, so a loading entry keeps its current value,
 * while integers out of range are clamped rather than refused. The helpers trim control
 * characters, saturate long digit runs and pick the fields out of a font line.
 */
#include "project/valuetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "project/asciicase.h"

namespace gaugix {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsControlOrBlank(char c) {
    // The cast keeps bytes of 0x80 and above, which are negative as char, from being trimmed. Only
    // space and ASCII controls are below 33.
    return static_cast<unsigned char>(c) < 33;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads "-"? digits+ exactly, saturating far beyond the 32-bit range so that an endless run of
// digits cannot overflow. Returns nullopt for anything else.
std::optional<std::int64_t> ParseWideInteger(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // An empty text or a lone "-" has no digits and is refused.
    if (i == text.size()) return std::nullopt;
    constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        // Once the value reaches 2^40 it stops growing. It then stays below 2^40 * 10 + 10, far
        // inside int64, and still clamps to the int32 limits. For example, twenty nines read as
        // 2147483647.
        if (value < kSaturation) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The run "-"? digits+ starting at `pos`; `end` receives the position after it.
std::optional<std::int32_t> ParseRunAt(std::string_view text, std::size_t pos, std::size_t& end) {
    std::size_t i = pos;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    // At least one digit is required, so a lone "-" fails.
    if (i == digits) return std::nullopt;
    end = i;
    // The run goes through ParseInteger, so an overlong run clamps instead of failing.
    return ParseInteger(text.substr(pos, i - pos));
}

// The text after `keyword` up to the next blank (or the end when `toEnd` allows it).
std::optional<std::string_view> FontField(std::string_view text, std::string_view keyword,
                                          bool toEnd) {
    const std::size_t at = text.find(keyword);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + keyword.size());
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
        // When no blank follows, only a field allowed to run to the end of the line is accepted.
        // "size=" must be followed by one.
        if (!toEnd) return std::nullopt;
        return rest;
    }
    return rest.substr(0, blank);
}

}  // namespace

std::string_view TrimTrailingControls(std::string_view text) {
    while (!text.empty() && IsControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimControls(std::string_view text) {
    text = TrimTrailingControls(text);
    while (!text.empty() && IsControlOrBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string FormatInteger(std::int32_t value) {
    return std::to_string(value);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const auto wide = ParseWideInteger(text);
    if (!wide) return std::nullopt;
    return ClampToInt32(*wide);
}

std::string FormatReal(double value) {
    // These three forms are accepted by from_chars without regard to case, so ParseReal reads them
    // back ("+Inf" after its plus sign is dropped).
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // to_chars writes "1.5e-07"; the file form is "1,5E-7".
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        // The sign and leading zeros are stripped: "e+07" becomes "7" and "e-07" becomes "-7". An
        // all-zero exponent gives "0".
        const std::size_t firstDigit = exponent.find_first_not_of("+-0");
        std::string digits =
            firstDigit == std::string::npos ? std::string("0") : exponent.substr(firstDigit);
        text = text.substr(0, e) + "E" + (negative ? "-" : "") + digits;
    }
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
    return text;
}

std::optional<double> ParseReal(std::string_view text) {
    std::string normal(text);
    // Only the first separator is changed. In "1,5,0" the second comma then stops from_chars
    // early, and the end check below refuses the text.
    const std::size_t separator = normal.find_first_of(".,");
    if (separator != std::string::npos) normal[separator] = '.';
    std::string_view number = normal;
    // from_chars refuses a leading '+', so one is dropped. "+-1" and "++1" keep it and are
    // refused, and a lone "+" is also refused.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-' && number[1] != '+') {
        number.remove_prefix(1);
    }
    if (number.empty()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    // The whole text must be consumed, so trailing characters such as a blank refuse the value.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatBool(bool value) {
    return value ? "true" : "false";
}

std::optional<bool> ParseBool(std::string_view text) {
    // This is a prefix match, so "false" followed by anything reads as false.
    if (text.starts_with("false")) return false;
    if (text.starts_with("true")) return true;
    return std::nullopt;
}

std::string FormatColor(Color value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "$00000000";
    // Eight hex digits are written from the right. For example, 0x00474747 gives "$00474747".
    for (int i = 8; i >= 1; --i) {
        text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
        value >>= 4;
    }
    return text;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text[0] == '$') {
        if (text.size() == 1) return std::nullopt;
        std::uint64_t value = 0;
        for (const char c : text.substr(1)) {
            const int digit = HexValue(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
            // The check runs after each digit, so the value cannot overflow. Leading zeros are
            // allowed in any number, and "$" alone is refused above.
            if (value > 0xFFFFFFFFu) return std::nullopt;
        }
        return static_cast<Color>(value);
    }
    const auto wide = ParseWideInteger(text);
    // The decimal form accepts int32 minimum up to 0xFFFFFFFF. A negative number is taken as its
    // 32-bit two's-complement, so -1 gives 0xFFFFFFFF. Saturated values exceed the upper bound and
    // are refused.
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > 0xFFFFFFFF) {
        return std::nullopt;
    }
    return static_cast<Color>(static_cast<std::uint64_t>(*wide) & 0xFFFFFFFFu);
}

std::string FormatIntXY(IntXY value) {
    return "x=" + FormatInteger(value.x) + " y=" + FormatInteger(value.y);
}

// "x", one ignored character, the x run, one ignored separator character, "y", one ignored
// character, the y run up to the next non-digit. Written pairs always have this shape.
std::optional<IntXY> ParseIntXY(std::string_view text) {
    if (text.empty() || text[0] != 'x') return std::nullopt;
    std::size_t xEnd = 0;
    // Parsing starts at 2, past "x=". For "x=10 y=-3", the x run ends at 4, text[5] is 'y', and
    // the y run read from 7 gives -3.
    const auto x = ParseRunAt(text, 2, xEnd);
    if (!x || xEnd >= text.size()) return std::nullopt;  // a non-digit must follow the run
    if (xEnd + 1 >= text.size() || text[xEnd + 1] != 'y') return std::nullopt;
    std::size_t yEnd = 0;
    // Anything after the y digits is ignored.
    const auto y = ParseRunAt(text, xEnd + 3, yEnd);
    if (!y) return std::nullopt;
    return IntXY{*x, *y};
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string clean(text);
    std::replace_if(
        clean.begin(), clean.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return clean;
}

std::string FormatString(std::string_view text) {
    const std::string clean = WithoutLineBreaks(text);
    // Only trailing blanks and controls are trimmed, and leading ones are kept.
    return "\"" + std::string(TrimTrailingControls(clean)) + "\"";
}

std::optional<std::string_view> ParseString(std::string_view text) {
    // Only the outer quotes are removed, so inner quotes survive. The text `""` gives an empty
    // view.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    return text.substr(1, text.size() - 2);
}

std::string FormatFont(const FontSpec& font) {
    std::string text = "name=\"" + WithoutLineBreaks(font.name) +
                       "\" size=" + FormatInteger(font.size) + " color=" + FormatColor(font.color);
    const std::pair<bool, const char*> styles[] = {{font.bold, "bold"},
                                                   {font.italic, "italic"},
                                                   {font.strikeout, "strikeout"},
                                                   {font.underline, "underline"}};
    bool first = true;
    for (const auto& [present, word] : styles) {
        if (!present) continue;
        // For example, bold with underline gives " style=bold,underline". With no style set, no
        // style field is written.
        text += first ? " style=" : ",";
        text += word;
        first = false;
    }
    return text;
}

FontSpec ParseFont(std::string_view text) {
    FontSpec font;
    // A missing or refused field keeps the FontSpec default. The name ends at the next quote, and
    // an empty name is ignored.
    if (const std::size_t at = text.find("name=\""); at != std::string_view::npos) {
        const std::string_view rest = text.substr(at + 6);
        const std::size_t quote = rest.find('"');
        if (quote != std::string_view::npos && quote > 0) font.name = rest.substr(0, quote);
    }
    if (const auto size = FontField(text, "size=", false)) {
        if (const auto value = ParseInteger(*size)) font.size = *value;
    }
    if (const auto color = FontField(text, "color=", true)) {
        if (const auto value = ParseColor(*color)) font.color = *value;
    }
    if (const auto style = FontField(text, "style=", true)) {
        // When a style field is present, each flag is set by whether its word occurs anywhere in
        // the field. Without a style field, the flags keep their defaults.
        font.bold = style->find("bold") != std::string_view::npos;
        font.italic = style->find("italic") != std::string_view::npos;
        font.strikeout = style->find("strikeout") != std::string_view::npos;
        font.underline = style->find("underline") != std::string_view::npos;
    }
    return font;
}

std::string FormatEnum(std::int32_t index, std::span<const std::string> words) {
    // An index outside the list gives an empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= words.size()) return {};
    return words[static_cast<std::size_t>(index)];
}

std::optional<std::int32_t> ParseEnum(std::string_view text, std::span<const std::string> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The comparison ignores case, and when words repeat the first index wins.
        if (EqualIgnoringCase(word, text)) return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

}  // namespace gaugix
