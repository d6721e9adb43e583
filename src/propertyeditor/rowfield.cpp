/*
 * Turns the Enter key and focus loss of a line edit into the done signal, and lets the editor
 * force that signal for pending text.
 */
#include "propertyeditor/rowfield.h"

#include <QKeyEvent>

namespace gaugix {

RowField::RowField(QWidget* parent) : QLineEdit(parent) {}

void RowField::Flush() {
    // Only text typed since the receiver last cleared the modified flag signals done.
    if (isModified()) emit done();
}

void RowField::ShowText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void RowField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Enter always signals done, whether or not the text was modified; the base class handles the
    // key first.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit done();
    }
}

void RowField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Flush();
}

}  // namespace gaugix
