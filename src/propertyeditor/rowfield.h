#pragma once

#include <QLineEdit>

namespace gaugix {

// The text field of the property editor's entries. "Editing done" is Enter (Return or the
// keypad's Enter), or leaving the field after typing in it; it is signalled once by `done`.
// Flush() signals it for text typed but not yet done, for when the editor closes while the
// window has no focus to move (the field then never sees a focus-out).
//
// Contract: the receiver of `done` applies the text (or refuses it) and then calls
// setModified(false) or setText(), so a flush never applies the same typing twice.
// Design name: EEField.
class RowField : public QLineEdit {
    Q_OBJECT
  public:
    explicit RowField(QWidget* parent);

    void Flush();
    // Shows a value read from the object: the text from its start (a long name shows its
    // beginning, not its end), not modified.
    void ShowText(const QString& text);

  signals:
    void done();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace gaugix
