/*
 * Implements the bitmap push button: mouse and key events all lead into Press, Release and Click,
 * which repaint and send commands through the hub according to the mode. Press and Release are
 * guarded by pressed_, so each press gets at most one release; mouseDown_ and keyDown_ record
 * which input holds the button, so the other input can neither start nor end that hold. The
 * setters normalise what they store and refresh the edit frame. AddFileSet adds the file keys in
 * order and stores the free text and number only in their own modes.
 */
#include "instruments/bmpbutton/gxbmpbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "comm/terminal.h"
#include "instruments/bmpbutton/bmpbuttonproperties.h"
#include "instruments/bmpshared/bmpentries.h"
#include "instruments/framework/commandtext.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

GXBmpButton::GXBmpButton(Terminal& hub, QWidget* parent)
    : GXBmpElement(
          hub, parent,
          {BuiltInPicture::ButtonUp, BuiltInPicture::ButtonDown, BuiltInPicture::ButtonOver}, 1,
          true) {
    Kind = kKind;
    Denom = tr("Taster").toStdString();
    DenomChanged();
    PanelResize();
}

const std::vector<std::string>& GXBmpButton::ModeWords() {
    static const std::vector<std::string> words{"standard", "doubleNotify", "freeText",
                                                "freeNumber"};
    return words;
}

PictureStack GXBmpButton::ShownPictures() const {
    PictureStack stack;
    // A picture not in use falls back to up: pressed with no down picture shows the up picture,
    // even with the mouse over it.
    if (pressed_ && InUse(kDown)) {
        stack.Push(kDown);
    } else if (Hover() && InUse(kOver)) {
        stack.Push(kOver);
    } else {
        stack.Push(kUp);
    }
    return stack;
}

// --- Operating ---

void GXBmpButton::Press() {
    if (pressed_) return;
    pressed_ = true;
    update();
    // Only doubleNotify sends on the press itself; the other modes send on the click.
    if (mode_ == kOnOff) SendCommand("F1");
}

void GXBmpButton::Release() {
    if (!pressed_) return;
    pressed_ = false;
    update();
    // The matching off signal for the F1 sent by Press.
    if (mode_ == kOnOff) SendCommand("F0");
}

void GXBmpButton::Click() {
    switch (mode_) {
        case kStandard:
            SendCommand("F1");
            break;
        case kFreeText:
            SendCommand("S" + freeText_);
            break;
        case kFreeNumber:
            // Whether freeNumber_ is finite goes along with the command; SetFreeNumber only ever
            // stores finite values.
            SendCommand("F" + Hub().FormatNumber(freeNumber_), std::isfinite(freeNumber_));
            break;
        // kOnOff sends from Press and Release, so its click sends nothing.
        default:
            break;
    }
}

void GXBmpButton::mousePressEvent(QMouseEvent* event) {
    // Accepted for every button so the event does not travel on to the parent widget.
    event->accept();
    // A press already held by a key, or by the mouse, is not started again.
    if (event->button() != Qt::LeftButton || keyDown_ || mouseDown_) return;
    mouseDown_ = true;
    Press();
}

void GXBmpButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !mouseDown_) return;
    mouseDown_ = false;
    Release();
    // Letting go beside the button is no click.
    if (rect().contains(event->position().toPoint())) Click();
}

void GXBmpButton::keyPressEvent(QKeyEvent* event) {
    if (!IsOperateKey(*event)) {
        GXBmpElement::keyPressEvent(event);
        return;
    }
    // A held key repeats; the operator pressed once.
    if (!event->isAutoRepeat() && !pressed_) {
        keyDown_ = true;
        Press();
    }
    event->accept();
}

void GXBmpButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsOperateKey(*event)) {
        GXBmpElement::keyReleaseEvent(event);
        return;
    }
    // Only the key that started the hold ends it; a key let go while the mouse holds the button
    // does nothing.
    if (!event->isAutoRepeat() && keyDown_) {
        keyDown_ = false;
        Release();
        // Unlike the mouse, a key release always counts as a click.
        Click();
    }
    event->accept();
}

void GXBmpButton::LetGo() {
    // The key or the pointer holding the button will not come up here: release without a
    // click.
    keyDown_ = false;
    mouseDown_ = false;
    // Release returns at once when not pressed, so LetGo on an idle button sends nothing.
    Release();
}

// --- Properties ---

void GXBmpButton::SetButtonMode(int mode) {
    // Out-of-range values go to the nearest mode, e.g. 7 becomes 3 and -1 becomes 0.
    mode_ = std::clamp(mode, static_cast<int>(kStandard), static_cast<int>(kFreeNumber));
    UpdateEditFrame();
}

void GXBmpButton::SetFreeText(std::string_view text) {
    freeText_ = ToCommandText(text);
    UpdateEditFrame();
}

void GXBmpButton::SetFreeNumber(double number) {
    // NaN or infinity keeps the old number, but the edit frame is refreshed all the same.
    if (std::isfinite(number)) freeNumber_ = number;
    UpdateEditFrame();
}

FLSet& GXBmpButton::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BmpButtonProperties;
    // Entries are added in the kind's file key order.
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddBmpHeadEntries(set);
    set.Add<EnumEntry>("mode", ModeWords(), P::Mode());
    // The text and the number are written only in the mode that sends them.
    set.Add<StringEntry>("freeText", P::FreeText())
        .SetStoredWhen(StoredIf<GXBmpButton>(
            [](const GXBmpButton& button, int) { return button.ButtonMode() == kFreeText; }));
    set.Add<RealEntry>("freeNumber", P::FreeNumber())
        .SetStoredWhen(StoredIf<GXBmpButton>(
            [](const GXBmpButton& button, int) { return button.ButtonMode() == kFreeNumber; }));
    AddPictureFileEntries(set, fileLoad, {"fileImageUp", "fileImageDown", "fileImageOver"});
    AddBmpTailEntries(set);
    return set;
}

}  // namespace gaugix
