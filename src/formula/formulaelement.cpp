/*
 * Guards an element's current number or text with a short lock held only for the copy. The setters
 * raise the atomic changed flag after the lock is released.
 */
#include "formula/formulaelement.h"

namespace gaugix {

void FormulaElement::SetValue(double value) {
    {
        std::lock_guard lock(valueLock_);
        value_ = value;
        valueIsNumber_ = true;
    }
    // The flag is raised only once the value is stored, so a display that sees it reads the new
    // value.
    MarkChanged();
}

void FormulaElement::SetText(std::string_view text) {
    {
        std::lock_guard lock(valueLock_);
        text_.assign(text);
        valueIsNumber_ = false;
    }
    MarkChanged();
}

double FormulaElement::GetValue() const {
    std::lock_guard lock(valueLock_);
    return value_;
}

std::string FormulaElement::GetText() const {
    std::lock_guard lock(valueLock_);
    return text_;
}

bool FormulaElement::ValueIsNumber() const {
    std::lock_guard lock(valueLock_);
    return valueIsNumber_;
}

// Unlike SetValue, this leaves both the number/text flag and the changed flag as they were.
void FormulaElement::StoreValue(double value) {
    std::lock_guard lock(valueLock_);
    value_ = value;
}

void FormulaElement::StoreText(std::string_view text) {
    std::lock_guard lock(valueLock_);
    text_.assign(text);
}

}  // namespace gaugix
