/*
 * Limits UTF-8 text by characters rather than bytes. Utf8SequenceLength measures the sequence at
 * the front of a text, and CutToCharacters steps through the text by those lengths, counting one
 * character per step.
 */
#include "project/textcut.h"

namespace gaugix {

namespace {

bool IsContinuation(unsigned char byte) {
    // Continuation bytes have the bit form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    // Lower and upper bounds of the second byte, which rule out overlong forms, surrogates
    // and code points beyond U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could start only overlong two-byte forms, so like 0xF5 and above they fall to
    // the else branch and count as one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // These bounds refuse overlong three-byte forms after 0xE0 and surrogates after 0xED. The
        // 0xF0 and 0xF4 bounds below refuse overlong four-byte forms and code points past
        // U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    // A sequence cut off by the end of the text counts as a single byte.
    if (text.size() < length) return 1;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 1;
    }
    return length;
}

std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t position = 0;
    for (std::size_t count = 0; count < maxCharacters && position < text.size(); ++count)
        position += Utf8SequenceLength(text.substr(position));
    return text.substr(0, position);
}

}  // namespace gaugix
