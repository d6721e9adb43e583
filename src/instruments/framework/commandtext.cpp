/*
 * Checks and cuts texts meant as text-command payloads, and puts a validator on edit fields that
 * refuses any text the check rejects.
 */
#include "instruments/framework/commandtext.h"

#include <QLineEdit>

#include "project/textcut.h"

namespace gaugix {

bool IsCommandText(std::string_view text, std::size_t limit) {
    return text.size() <= limit && text.find_first_of(";#") == std::string_view::npos;
}

std::string ToCommandText(std::string_view text, std::size_t limit) {
    // Everything from the first ";" or "#" on is dropped; with neither, find_first_of gives npos
    // and substr keeps the whole text.
    text = text.substr(0, text.find_first_of(";#"));
    // A byte that starts no character is shown, and then sent, as the replacement character:
    // it counts with that character's size.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        // A one-byte piece of 0x80 or above is no character: it is kept as the three-byte
        // replacement, while only its one byte is consumed.
        const bool wellFormed = length > 1 || static_cast<unsigned char>(text[0]) < 0x80;
        const std::string_view piece = wellFormed ? text.substr(0, length) : kReplacement;
        // Stops at the first piece that would pass the limit, so a character is never split: with
        // limit 4, "ab" followed by a three-byte character keeps "ab".
        if (kept.size() + piece.size() > limit) break;
        kept += piece;
        text.remove_prefix(length);
    }
    return kept;
}

QValidator::State CommandTextValidator::validate(QString& input, int& position) const {
    (void)position;
    return IsCommandText(input.toStdString(), limit_) ? Acceptable : Invalid;
}

void RefuseNonCommandText(QLineEdit& field, std::size_t limit) {
    field.setValidator(new CommandTextValidator(&field, limit));
}

}  // namespace gaugix
