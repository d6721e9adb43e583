/*
 * Implements the picture slider. LayoutPictures works out the two ends of the track from the bar
 * and handle sizes and the end offsets. MoveHandle places the handle from a relative position in
 * 0..1. Mouse and arrow-key input change that position, snapped to whole steps. Nothing is sent
 * while the handle moves: the value, interpolated on the scale at the position, is stored and sent
 * when the mouse button or arrow key is released, or in LetGo when focus or visibility is lost
 * during a key press. Setters clamp their input and lay out again where the geometry changes;
 * AddFileSet binds the same property accessors to file keys.
 */
#include "instruments/bmpslider/gxbmpslider.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/bmpshared/bmpentries.h"
#include "instruments/bmpslider/bmpsliderproperties.h"
#include "instruments/framework/formatdecimals.h"
#include "instruments/framework/inoutmode.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/geometrylimits.h"
#include "project/integerentry.h"
#include "project/realentry.h"

namespace gaugix {

namespace {

// A position that lies on a step up to rounding noise (35 of 100 pixels with 20 steps) stays
// on that step instead of falling to the one below.
constexpr double kStepTolerance = 1e-9;

// Offsets are held to ±kMaxSize before they enter the track arithmetic.
int BoundOffset(int offset) {
    return std::clamp(offset, -kMaxSize, kMaxSize);
}

// Which way an arrow key moves the handle: Up and Right towards the value-1 end.
int ArrowDirection(const QKeyEvent& event) {
    // Modified arrows give 0, so keyPressEvent passes them to the base.
    if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) return 0;
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Down:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

GXBmpSlider::GXBmpSlider(Terminal& hub, QWidget* parent)
    : GXBmpElement(hub, parent,
                   {BuiltInPicture::SliderBar, BuiltInPicture::SliderHandle,
                    BuiltInPicture::SliderMarked, BuiltInPicture::SliderHandleMarked},
                   2, false) {
    Kind = kKind;
    Denom = tr("Schieberegler").toStdString();
    DenomChanged();
    PanelResize();
}

PictureStack GXBmpSlider::ShownPictures() const {
    // The handle lies over the bar, each with its marked picture over it.
    PictureStack stack;
    stack.Push(kBar);
    if (Hover() && InUse(kBarMarked)) stack.Push(kBarMarked);
    stack.Push(kHandle);
    if (Hover() && InUse(kHandleMarked)) stack.Push(kHandleMarked);
    return stack;
}

QPoint GXBmpSlider::PicturePlace(int number) const {
    if (number == kHandle || number == kHandleMarked) return handlePlace_;
    return GXBmpElement::PicturePlace(number);
}

// --- Track and handle ---

void GXBmpSlider::LayoutPictures() {
    const int fw = FrameWidth();
    const QSize bar = Picture(kBar).Size();
    const QSize handle = Picture(kHandle).Size();
    if (vertical_) {
        // For fw 2, a bar 200 high and a handle 20 high with no offsets, zeroEnd is 192 (bottom)
        // and oneEnd is 12 (top). Positive offsets move both ends up here, and right when
        // horizontal.
        zeroEnd_ = fw + bar.height() - handle.height() / 2 - endOffset1_;
        oneEnd_ = fw + handle.height() / 2 - endOffset2_;
        // Equal ends would make the track length zero, and RelativeAt divides by it, so the
        // value-1 end is moved one pixel away.
        if (oneEnd_ == zeroEnd_) oneEnd_ = zeroEnd_ - 1;
    } else {
        zeroEnd_ = fw + handle.width() / 2 + endOffset1_;
        oneEnd_ = fw + bar.width() - handle.width() / 2 + endOffset2_;
        if (oneEnd_ == zeroEnd_) oneEnd_ = zeroEnd_ + 1;
    }
    // The handle is placed again at the same relative position on the new track.
    MoveHandle(relative_);
}

void GXBmpSlider::MoveHandle(double relative) {
    relative_ = relative;
    const int fw = FrameWidth();
    const QSize bar = Picture(kBar).Size();
    const QSize handle = Picture(kHandle).Size();
    const auto along = [this, relative] {
        // This is cut toward zero. With oneEnd − zeroEnd = −180 and a relative position of 0.35,
        // it gives −63, so the centre lies at y 129 for the track above.
        return static_cast<int>(std::trunc(static_cast<double>(oneEnd_ - zeroEnd_) * relative));
    };
    if (vertical_) {
        // The handle is centred across the bar, then shifted by the axial offset.
        handlePlace_ = {fw + bar.width() / 2 + axialOffset_ - handle.width() / 2,
                        zeroEnd_ + along() - handle.height() / 2};
    } else {
        handlePlace_ = {zeroEnd_ + along() - handle.width() / 2,
                        fw + bar.height() / 2 + axialOffset_ - handle.height() / 2};
    }
    update();
}

double GXBmpSlider::RelativeOfValue() const {
    // A value of 25 on 0..100 gives 0.25. An empty scale gives NaN or infinity, which becomes 0.
    const double relative = (GetValue() - minScale_) / (maxScale_ - minScale_);
    return std::isfinite(relative) ? std::clamp(relative, 0.0, 1.0) : 0.0;
}

double GXBmpSlider::RelativeAt(QPoint point) const {
    // "Aside" means beyond the instrument across the track. Pointers past the track's ends along
    // it are clamped instead.
    const bool aside =
        vertical_ ? point.x() < 0 || point.x() > width() : point.y() < 0 || point.y() > height();
    if (aside) return RelativeOfValue();
    const double relative = vertical_
                                ? static_cast<double>(zeroEnd_ - point.y()) / (zeroEnd_ - oneEnd_)
                                : static_cast<double>(point.x() - zeroEnd_) / (oneEnd_ - zeroEnd_);
    // Horizontally, with zeroEnd 12, oneEnd 192 and x 75, this gives 63/180 = 0.35, and with 20
    // steps 7.0. The tolerance keeps 6.9999999 from being cut to 6.
    return std::trunc(steps_ * std::clamp(relative, 0.0, 1.0) + kStepTolerance) / steps_;
}

// --- Sending ---

std::string GXBmpSlider::ValueText(double value) const {
    // The hub formats the number first; FormatDecimals then cuts it to the decimals, using the
    // separator of the hub's decimal setting.
    return FormatDecimals(Hub().FormatNumber(value), decimals_, fixedDecimals_,
                          DecimalSeparatorFor(Hub().GetDecimalSetting()));
}

void GXBmpSlider::Send() {
    // lerp keeps the value finite over the widest scales (minimum + (maximum − minimum) × r
    // overflows for -1e308..1e308).
    const double value = std::lerp(minScale_, maxScale_, relative_);
    // The value is stored before sending, so RelativeOfValue later matches what went out.
    StoreValue(value);
    SendCommand("F" + ValueText(value), std::isfinite(value));
}

void GXBmpSlider::mousePressEvent(QMouseEvent* event) {
    // Events from every button are accepted here, so they do not pass to the parent, but only the
    // left button drags.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // A press moves the handle at once to the snapped step under the pointer; nothing is sent
    // until release.
    MoveHandle(RelativeAt(event->position().toPoint()));
}

void GXBmpSlider::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_) return;
    // Most moves stay on the same step: nothing to place or repaint then.
    const double relative = RelativeAt(event->position().toPoint());
    // Comparing the snapped positions skips placing and repainting when the pointer stays within
    // one step.
    if (relative != relative_) MoveHandle(relative);
}

void GXBmpSlider::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release of another button, or without a press on this slider, does nothing.
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    MoveHandle(RelativeAt(event->position().toPoint()));
    Send();
}

void GXBmpSlider::keyPressEvent(QKeyEvent* event) {
    const int direction = ArrowDirection(*event);
    // Other keys, and arrows during a mouse drag, go to the base.
    if (direction == 0 || dragging_) {
        GXBmpElement::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key repeats; the operator pressed once.
    if (event->isAutoRepeat() || keyDown_ != 0) return;
    // The key is recorded so that only its release sends. A second arrow pressed while this one is
    // held is accepted but ignored.
    keyDown_ = event->key();
    // One step from where the handle stands, also when it stands between two steps.
    const double at = relative_ * steps_;
    const double step =
        direction > 0 ? std::floor(at + kStepTolerance) + 1 : std::ceil(at - kStepTolerance) - 1;
    // Clamped so that a key at either end leaves the handle there.
    MoveHandle(std::clamp(step, 0.0, static_cast<double>(steps_)) / steps_);
}

void GXBmpSlider::keyReleaseEvent(QKeyEvent* event) {
    // Releases of other keys, or when no arrow is held, go to the base.
    if (event->key() != keyDown_ || keyDown_ == 0) {
        GXBmpElement::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat releases arrive while the key is still held and are skipped, so only the real
    // release sends.
    if (event->isAutoRepeat()) return;
    keyDown_ = 0;
    Send();
}

void GXBmpSlider::LetGo() {
    // The key that moved the handle will come up elsewhere: what it moved to goes out now.
    if (keyDown_ == 0) return;
    keyDown_ = 0;
    Send();
}

// --- Properties ---

void GXBmpSlider::SetVertical(bool vertical) {
    // Every picture is told the orientation so the built-in ones turn. PanelResize then resizes to
    // the turned bar and lays out again.
    vertical_ = vertical;
    // The built-in pictures lie down with the slider.
    for (int number = 1; number <= PictureCount(); ++number)
        MutablePicture(number).SetHorizontal(!vertical);
    PanelResize();
    UpdateEditFrame();
}

void GXBmpSlider::SetEndOffset1(int offset) {
    endOffset1_ = BoundOffset(offset);
    LayoutPictures();
    UpdateEditFrame();
}

void GXBmpSlider::SetEndOffset2(int offset) {
    endOffset2_ = BoundOffset(offset);
    LayoutPictures();
    UpdateEditFrame();
}

void GXBmpSlider::SetAxialOffset(int offset) {
    axialOffset_ = BoundOffset(offset);
    LayoutPictures();
    UpdateEditFrame();
}

void GXBmpSlider::SetSteps(int steps) {
    // At least 1 keeps the divisions by steps_ in RelativeAt and keyPressEvent away from zero. The
    // handle is not moved here; the new steps take effect with the next input.
    steps_ = std::max(steps, 1);
    UpdateEditFrame();
}

void GXBmpSlider::SetMinScale(double value) {
    // A rejected value keeps the previous bound.
    if (std::isfinite(value)) minScale_ = value;
    UpdateEditFrame();
}

void GXBmpSlider::SetMaxScale(double value) {
    if (std::isfinite(value)) maxScale_ = value;
    UpdateEditFrame();
}

void GXBmpSlider::SetDecimals(int decimals) {
    // The decimals are clamped to 0..kMaxDecimals before ValueText uses them.
    decimals_ = std::clamp(decimals, 0, kMaxDecimals);
    UpdateEditFrame();
}

void GXBmpSlider::SetFixedDecimals(bool fixed) {
    fixedDecimals_ = fixed;
    UpdateEditFrame();
}

FLSet& GXBmpSlider::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BmpSliderProperties;
    // The file keys bind the same property accessors as the page rows; fileImage1 to fileImage4
    // follow picture numbers 1 to 4.
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddBmpHeadEntries(set);
    set.Add<EnumEntry>("orientation", OrientationWords(), P::Orientation());
    AddPictureFileEntries(set, fileLoad, {"fileImage1", "fileImage2", "fileImage3", "fileImage4"});
    set.Add<IntegerEntry>("endOffset1", P::EndOffset1());
    set.Add<IntegerEntry>("endOffset2", P::EndOffset2());
    set.Add<IntegerEntry>("axialOffset", P::AxialOffset());
    set.Add<IntegerEntry>("slideSteps", P::Steps());
    set.Add<RealEntry>("minScale", P::MinScale());
    set.Add<RealEntry>("maxScale", P::MaxScale());
    set.Add<IntegerEntry>("decimal", P::Decimals());
    set.Add<BoolEntry>("fixedDecimal", P::FixedDecimals());
    AddBmpTailEntries(set);
    return set;
}

}  // namespace gaugix
