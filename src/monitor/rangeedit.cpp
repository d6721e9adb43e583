#include "monitor/rangeedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace gaugix {

namespace {

// A typed character that is neither a digit nor a control key (text of a plain key press).
bool IsRefusedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    if (text.isEmpty()) return false;
    for (const QChar ch : text) {
        if (ch.isPrint() && !(ch >= u'0' && ch <= u'9')) return true;
    }
    return false;
}

}  // namespace

RangeEdit::RangeEdit(QWidget* parent) : QLineEdit(parent) {
    SetBound(bound_);
}

void RangeEdit::SetBound(int bound) {
    bound_ = bound;
    setText(QStringLiteral("#%1").arg(bound));
}

int RangeEdit::ParseBound(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 1) return 1;
    if (value >= 1000) return 999;
    return static_cast<int>(value);
}

void RangeEdit::Finish(bool withHash) {
    QString digits = text();
    if (digits.startsWith(u'#')) digits.remove(0, 1);
    bound_ = ParseBound(digits);
    setText(withHash ? QStringLiteral("#%1").arg(bound_) : QString::number(bound_));
    emit boundChanged(bound_);
}

void RangeEdit::focusInEvent(QFocusEvent* event) {
    if (text().startsWith(u'#')) setText(text().mid(1));
    QLineEdit::focusInEvent(event);
}

void RangeEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus only for a moment; editing goes on after it.
    if (event->reason() != Qt::PopupFocusReason) Finish(true);
    QLineEdit::focusOutEvent(event);
}

void RangeEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Finish(false);
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsRefusedCharacter(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace gaugix
