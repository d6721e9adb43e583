/*
 * A line edit that emits done on Return or Enter, and also on focus loss or Flush when its text is
 * modified. Receivers clear the modified flag themselves.
 */
#include "eefield.h"

#include <QKeyEvent>

namespace gaugix {

EEField::EEField(QWidget* parent) : QLineEdit(parent) {}

void EEField::Flush() {
    if (isModified()) emit done();
}

void EEField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Enter emits done whether or not the text was changed, after the base class has handled the
    // key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit done();
    }
}

void EEField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Flush();
}

}  // namespace gaugix
