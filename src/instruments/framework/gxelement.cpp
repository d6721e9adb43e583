#include "instruments/framework/gxelement.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "comm/terminal.h"
#include "project/geometrylimits.h"
#include "project/textcut.h"
#include "widgets/colors.h"

namespace gaugix {

GXElement::GXElement(Terminal& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    // PaintPanel fills the whole rectangle first, so Qt need not erase the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The instrument stays empty until the position and size setters or a subclass give it bounds.
    setGeometry(0, 0, 0, 0);
}

GXElement::~GXElement() = default;

void GXElement::ResetValue() {
    // The value is stored and also passed through the virtual SetValue, so an override of SetValue
    // sees the reset; UpdateDisplay then shows it.
    StoreValue(StartValue);
    SetValue(StartValue);
    UpdateDisplay();
}

void GXElement::SetStartValue(double value) {
    StartValue = value;
    // Unlike ResetValue this only stores the value; the display keeps showing the old one until
    // the next refresh.
    StoreValue(value);
}

std::vector<const GXElement*> GXElement::FormulasInUse() const {
    // The instrument's own formula comes first, then its sub-elements in SubElements order.
    std::vector<const GXElement*> formulas{this};
    for (const GXElement* sub : SubElements())
        formulas.push_back(sub);
    return formulas;
}

void GXElement::ShowCompileState() {
    // A sub-element shows nothing itself; its owner's frame shows the combined state.
    if (IsSubElement) return;
    // The order decides ties: a disabled formula is silver even when it compiled, and an empty
    // source is silver, not red.
    if (Disabled) {
        penColor_ = kDefaultFrameColor;
    } else if (Compiled) {
        penColor_ = kCompiledColor;
    } else if (SourceEmpty) {
        penColor_ = kDefaultFrameColor;
    } else {
        penColor_ = kErrorColor;
    }
    // Tell the user why the formula fails; the message stays in the engine's wording.
    const bool failed = !Disabled && !Compiled && !SourceEmpty && !CompileError.empty();
    setToolTip(failed ? QString::fromStdString(CompileError) : QString());
    ++lookStamp_;
    update();
}

void GXElement::SetPenColor(Color color) {
    // Returning early when nothing changes keeps the stamp, so cached panel pictures are not
    // redrawn for nothing.
    if (penColor_ == color) return;
    penColor_ = color;
    ++lookStamp_;
    update();
}

void GXElement::HideCompileState() {
    if (IsSubElement) return;
    // Goes back to the user's frame colour whatever compile colour was shown.
    penColor_ = frameColor_;
    setToolTip(QString());
    ++lookStamp_;
    update();
}

void GXElement::PostToGUI(int argument) {
    // The argument is stored before the flag is tested, so a pending call that has not yet read it
    // picks up this newer value.
    latestPosted_.store(argument, std::memory_order_release);
    // Only the caller that turns the flag from false to true queues an event. For example, posts
    // of 1, 2 and 3 before the loop runs give a single HandlePosted(3).
    if (postPending_.exchange(true, std::memory_order_acq_rel)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before reading: a post arriving now queues a new event rather than
            // leaving its argument behind.
            postPending_.store(false, std::memory_order_release);
            HandlePosted(latestPosted_.load(std::memory_order_acquire));
        },
        Qt::QueuedConnection);
}

void GXElement::SetDenom(std::string_view denom) {
    // The name is cut to kMaxDenom by CutToCharacters before the hooks see it.
    Denom = std::string(CutToCharacters(denom, kMaxDenom));
    DenomChanged();
    UpdateEditFrame();
}

void GXElement::SetSource(std::string_view source) {
    Source = std::string(CutToCharacters(source, kMaxSource));
    SourceChanged();
    UpdateEditFrame();
}

void GXElement::SetPositionX(int x) {
    // A coordinate above kMaxCoordinate is ignored rather than clamped; BoundPosition bounds every
    // other value.
    if (x > kMaxCoordinate) return;
    move(BoundPosition(x), y());
    UpdateEditFrame();
}

void GXElement::SetPositionY(int y) {
    if (y > kMaxCoordinate) return;
    move(x(), BoundPosition(y));
    UpdateEditFrame();
}

void GXElement::SetSizeX(int width) {
    width = BoundSize(width);
    // The bound is applied first, so an input that bounds to the current width changes nothing and
    // emits no signal.
    if (width > kMaxCoordinate || width == this->width()) return;
    resize(width, height());
    UpdateEditFrame();
}

void GXElement::SetSizeY(int height) {
    height = BoundSize(height);
    if (height > kMaxCoordinate || height == this->height()) return;
    resize(width(), height);
    UpdateEditFrame();
}

void GXElement::SetBackColor(Color color) {
    // The mask keeps only the low three bytes of the colour.
    backColor_ = color & 0x00FFFFFF;
    ++lookStamp_;
    BackColorChanged();
    update();
    UpdateEditFrame();
}

void GXElement::SetFrameColor(Color color) {
    frameColor_ = color & 0x00FFFFFF;
    // A new frame colour also replaces any compile-state colour on show.
    penColor_ = frameColor_;
    ++lookStamp_;
    update();
    UpdateEditFrame();
}

void GXElement::SetFrameWidth(int width) {
    frameWidth_ = BoundFrameWidth(width);
    ++lookStamp_;
    // The frame width changes the room inside the frame, so the child controls are laid out again.
    PanelResize();
    update();
    UpdateEditFrame();
}

char GXElement::DisplaySeparator() const {
    // The setting is read from the hub at each call.
    return DecimalSeparatorFor(hub_.GetDecimalSetting());
}

void GXElement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPanel(painter);
}

void GXElement::PaintPanel(QPainter& painter) const {
    painter.fillRect(rect(), ToQColor(backColor_));
    // With no frame, the background fill is all that is drawn.
    if (frameWidth_ <= 0) return;
    // The pen lies inside the panel, like a shape filling the client area.
    QPen pen(ToQColor(penColor_), frameWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting by half the width keeps the whole stroke inside.
    // With width 6 the path is 3 px in from each edge and the stroke covers pixels 0 to 6.
    const double half = frameWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void GXElement::resizeEvent(QResizeEvent*) {
    PanelResize();
}

void GXElement::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        // The palette's colours follow the enabled state (a dialog disables the window).
        case QEvent::EnabledChange:
            ++lookStamp_;
            break;
        default:
            break;
    }
    // The base class still handles every event type after the stamp is bumped.
    QWidget::changeEvent(event);
}

}  // namespace gaugix
