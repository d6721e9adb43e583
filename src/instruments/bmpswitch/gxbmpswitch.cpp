/*
 * A two-position picture switch that keeps its position in memory, chooses the pictures to draw
 * from that position and the hover state, and on each click or operate key flips the position and
 * sends a command shaped by the mode. Mouse and key handlers both end in Toggle, and the mouse
 * path needs a left press on the switch before the release counts. The setters normalise what they
 * are given and then call UpdateEditFrame. AddFileSet registers the file entries in key order
 * through the same property accessors the page uses.
 */
#include "instruments/bmpswitch/gxbmpswitch.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "comm/terminal.h"
#include "instruments/bmpshared/bmpentries.h"
#include "instruments/bmpswitch/bmpswitchproperties.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

// The built-in pictures are given per picture number 1 to 4, and both marked slots share
// SwitchMarked; the caption and the panel size are brought up to date once Denom is set.
GXBmpSwitch::GXBmpSwitch(Terminal& hub, QWidget* parent)
    : GXBmpElement(hub, parent,
                   {BuiltInPicture::SwitchOff, BuiltInPicture::SwitchOn,
                    BuiltInPicture::SwitchMarked, BuiltInPicture::SwitchMarked},
                   2, false) {
    Kind = kKind;
    Denom = tr("Schalter").toStdString();
    DenomChanged();
    PanelResize();
}

// A word's index is the mode number, so the order must follow SwitchModes.
const std::vector<std::string>& GXBmpSwitch::ModeWords() {
    static const std::vector<std::string> words{"standard", "freeText", "freeNumber"};
    return words;
}

// The position picture is at the bottom. The marked picture goes on top only while hovered and
// only if it is in use. For example, position 1 with the mouse over it and kOnMarked in use gives
// {kOn, kOnMarked}.
PictureStack GXBmpSwitch::ShownPictures() const {
    PictureStack stack;
    stack.Push(position_ == 0 ? kOff : kOn);
    const int marked = position_ == 0 ? kOffMarked : kOnMarked;
    if (Hover() && InUse(marked)) stack.Push(marked);
    return stack;
}

// --- Operating ---

void GXBmpSwitch::Toggle() {
    // The position flips before sending, so the digit sent is the new position.
    position_ = 1 - position_;
    update();
    const char digit = position_ == 1 ? '1' : '0';
    switch (mode_) {
        case kFreeText:
            SendCommand("S" + freeText_ + digit);
            break;
        case kFreeNumber:
            // With freeNumber_ 12, switching on sends "F" + "12" + '1', that is "F121".
            SendCommand("F" + Hub().FormatNumber(freeNumber_) + digit, std::isfinite(freeNumber_));
            break;
        default:
            // std::string("F") is needed because "F" + digit on a bare literal would be pointer
            // arithmetic, not concatenation.
            SendCommand(std::string("F") + digit);
            break;
    }
}

void GXBmpSwitch::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Every press is accepted, but only the left button arms a click.
    if (event->button() == Qt::LeftButton) mouseDown_ = true;
}

void GXBmpSwitch::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release whose press was not a left press on the switch, or whose hold LetGo has cleared,
    // does nothing.
    if (event->button() != Qt::LeftButton || !mouseDown_) return;
    mouseDown_ = false;
    // Letting go beside the switch is no click.
    if (rect().contains(event->position().toPoint())) Toggle();
}

void GXBmpSwitch::keyPressEvent(QKeyEvent* event) {
    // Keys other than the operate keys go to the base class.
    if (!IsOperateKey(*event)) {
        GXBmpElement::keyPressEvent(event);
        return;
    }
    // A held key repeats; the operator pressed once.
    if (!event->isAutoRepeat()) Toggle();
    // Auto-repeats are accepted too, so they are not passed on while the key is held.
    event->accept();
}

// --- Properties ---

void GXBmpSwitch::SetSwitchMode(int mode) {
    // Out-of-range values snap to the nearest mode: 7 becomes kFreeNumber and -1 becomes
    // kStandard.
    mode_ = std::clamp(mode, static_cast<int>(kStandard), static_cast<int>(kFreeNumber));
    UpdateEditFrame();
}

void GXBmpSwitch::SetFreeText(std::string_view text) {
    freeText_ = ToCommandText(text, kMaxFreeText);
    UpdateEditFrame();
}

void GXBmpSwitch::SetFreeNumber(double number) {
    // NaN or infinity keeps the previous number, but the edit frame is still refreshed.
    if (std::isfinite(number)) freeNumber_ = number;
    UpdateEditFrame();
}

FLSet& GXBmpSwitch::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BmpSwitchProperties;
    // The order of the Add calls below is the key order in the file section.
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddBmpHeadEntries(set);
    set.Add<EnumEntry>("mode", ModeWords(), P::Mode());
    set.Add<StringEntry>("freeText", P::FreeText());
    set.Add<RealEntry>("freeNumber", P::FreeNumber());
    AddPictureFileEntries(set, fileLoad, {"fileImage1", "fileImage2", "fileImage3", "fileImage4"});
    AddBmpTailEntries(set);
    return set;
}

}  // namespace gaugix
