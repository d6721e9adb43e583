#pragma once

#include <QValidator>

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal.h"

class QLineEdit;

namespace gaugix {

// Texts that instruments send as they stand, as the payload of a text command ("#5S" + text +
// ";"). A device ends a command at ";" and starts a new one at "#", so either character in such
// a text would let it carry a second command: neither may stand in it. The text is also held
// short enough that the command stays within what a device frames, whatever the channel:
// "#999S" + text + ";" is at most kMaxCommandLength bytes. The limit counts bytes, because the
// device does; a cut never splits a character.
inline constexpr std::size_t kMaxCommandText = kMaxCommandLength - 6;

// Whether `text` may be sent as it stands.
bool IsCommandText(std::string_view text);
// `text` up to its first ";" or "#", then cut to kMaxCommandText bytes: what a file value or a
// setter keeps.
std::string ToCommandText(std::string_view text);

// Refuses an edit that would leave a text that IsCommandText rejects: the typed character or
// the pasted text does not go in, as with any field that takes only some characters.
class CommandTextValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Puts a CommandTextValidator (owned by the field) on `field`.
void RefuseNonCommandText(QLineEdit& field);

}  // namespace gaugix
