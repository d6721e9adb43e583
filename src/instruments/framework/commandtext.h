#pragma once

#include <QValidator>

#include <cstddef>
#include <string>
#include <string_view>

#include "comm/terminal.h"

class QLineEdit;

namespace gaugix {

// Texts that instruments send as they stand, as the payload of a text command ("#5S" + text +
// ";"). A device ends a command at ";" and starts a new one at "#", so either character in such
// a text would let it carry a second command: neither may stand in it. The text is also held
// short enough that the command stays within what a device frames, whatever the channel:
// "#999S" + text + ";" is at most kMaxCommandLength bytes. The limit counts bytes, because the
// device does; a cut never splits a character.
inline constexpr std::size_t kMaxCommandText = kMaxCommandLength - 6;

// Whether `text` may be sent as it stands. `limit`: the most bytes it may have; less than
// kMaxCommandText for a text that goes out with something after it (a switch appends its
// position digit).
bool IsCommandText(std::string_view text, std::size_t limit = kMaxCommandText);
// `text` up to its first ";" or "#", then cut to `limit` bytes: what a file value or a setter
// keeps.
std::string ToCommandText(std::string_view text, std::size_t limit = kMaxCommandText);

// Refuses an edit that would leave a text that IsCommandText rejects: the typed character or
// the pasted text does not go in, as with any field that takes only some characters.
class CommandTextValidator : public QValidator {
    Q_OBJECT
  public:
    explicit CommandTextValidator(QObject* parent, std::size_t limit = kMaxCommandText)
        : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int& position) const override;

  private:
    std::size_t limit_;
};

// Puts a CommandTextValidator (owned by the field) on `field`.
void RefuseNonCommandText(QLineEdit& field, std::size_t limit = kMaxCommandText);

}  // namespace gaugix
