#include "comm/numberformat.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace gaugix {

namespace {

std::atomic<char> systemSeparator{'.'};

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

void SetSystemDecimalSeparator(char separator) {
    systemSeparator.store(separator == ',' ? ',' : '.', std::memory_order_relaxed);
}

char SystemDecimalSeparator() {
    return systemSeparator.load(std::memory_order_relaxed);
}

char DecimalSeparatorFor(DecimalSetting setting) {
    switch (setting) {
        case DecimalSetting::Point:
            return '.';
        case DecimalSetting::Comma:
            return ',';
        case DecimalSetting::System:
            break;
    }
    return SystemDecimalSeparator();
}

bool ParseNumber(std::string_view payload, double& out) {
    std::size_t begin = 0;
    std::size_t end = payload.size();
    while (begin < end && IsBlank(payload[begin]))
        ++begin;
    while (end > begin && IsBlank(payload[end - 1]))
        --end;
    // Longest plain number worth reading; anything longer is not a device value.
    constexpr std::size_t kMaxLength = 64;
    if (begin == end || end - begin > kMaxLength) return false;

    // Copy into a local buffer, normalising the decimal separator and checking the grammar:
    // [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit.
    char text[kMaxLength + 1];
    std::size_t n = 0;
    std::size_t i = begin;
    bool negative = false;
    if (payload[i] == '+' || payload[i] == '-') {
        negative = payload[i] == '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    std::size_t fractionDigits = 0;
    std::uint64_t mantissa = 0;  // the digits as one number, while there are at most 19
    bool seenPoint = false;
    for (; i < end; ++i) {
        const char ch = payload[i];
        if (IsDigit(ch)) {
            text[n++] = ch;
            if (++mantissaDigits <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(ch - '0');
            if (seenPoint) ++fractionDigits;
        } else if (ch == '.' || ch == ',') {
            if (seenPoint) return false;
            seenPoint = true;
            text[n++] = '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    const bool exponent = i < end;
    if (exponent) {
        if (payload[i] != 'e' && payload[i] != 'E') return false;
        text[n++] = 'e';
        ++i;
        if (i < end && (payload[i] == '+' || payload[i] == '-')) text[n++] = payload[i++];
        if (i == end) return false;
        for (; i < end; ++i) {
            if (!IsDigit(payload[i])) return false;
            text[n++] = payload[i];
        }
    }
    // Up to 15 digits without an exponent: the digits and 10^k are exact doubles, so one division
    // rounds correctly, as the full conversion would (Clinger's fast path).
    if (!exponent && mantissaDigits <= 15) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double fast = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
        out = negative ? -fast : fast;
        return true;
    }
    double value = 0.0;
    const auto result = std::from_chars(text, text + n, value);
    if (result.ec != std::errc() || result.ptr != text + n) return false;
    out = negative ? -value : value;
    return true;
}

std::size_t FormatNumberTo(char* buffer, double value, char separator) {
    const auto result =
        std::to_chars(buffer, buffer + kFormatNumberMax, value, std::chars_format::general, 15);
    std::size_t n = static_cast<std::size_t>(result.ptr - buffer);
    // Exponent in the classic general form: "1.5E-7", "1E20" (no "+", no leading zeros).
    for (std::size_t e = 0; e < n; ++e) {
        if (buffer[e] != 'e') continue;
        buffer[e] = 'E';
        std::size_t from = e + 1;
        std::size_t to = e + 1;
        if (buffer[from] == '-') buffer[to++] = buffer[from++];
        if (buffer[from] == '+') ++from;
        while (from + 1 < n && buffer[from] == '0')
            ++from;
        while (from < n)
            buffer[to++] = buffer[from++];
        n = to;
        break;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (buffer[i] == '.' || buffer[i] == ',') {
            buffer[i] = separator;
            break;
        }
    }
    return n;
}

std::string FormatNumber(double value, char separator) {
    char buffer[kFormatNumberMax];
    return std::string(buffer, FormatNumberTo(buffer, value, separator));
}

}  // namespace gaugix
