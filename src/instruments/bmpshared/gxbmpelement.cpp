/*
 * Implements what the picture-driven instruments share. It stores the numbered pictures, reads
 * their files, sizes the widget to the main picture plus the frame, and paints the shown pictures,
 * the caption and a focus outline. A subclass supplies which pictures show and where; paintEvent
 * draws whatever ShownPictures returns, each at PicturePlace. Between BeginFill and EndFill,
 * setting a picture file only records it; EndFill then loads every picture, rebuilds the tool tip
 * and caption, and resizes. The tool tip joins the compile-state tip with each picture's problem
 * text, so it is rebuilt after every load and every change of the compile state.
 */
#include "instruments/bmpshared/gxbmpelement.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStringList>

#include "instruments/framework/namesourcecaption.h"
#include "project/geometrylimits.h"
#include "widgets/colors.h"

namespace gaugix {

GXBmpElement::GXBmpElement(Terminal& hub, QWidget* parent,
                           std::initializer_list<BuiltInPicture> builtIns, int primaries,
                           bool showDenom)
    : GXAnimElement(hub, parent), primaries_(primaries), showDenom_(showDenom) {
    // Pictures are stored in builtIns order, so picture `number` sits at index number − 1 and
    // PictureCount is the list's length.
    pictures_.reserve(builtIns.size());
    for (BuiltInPicture builtIn : builtIns)
        pictures_.emplace_back(builtIn);
    Mode = InputMode::Output;
    ShowAnim = true;
    SetBackColor(kPanelColor);
    setFocusPolicy(Qt::StrongFocus);
}

// --- Pictures ---

const std::string& GXBmpElement::PictureFile(int number) const {
    // A static empty string lets an out-of-range number get a reference that stays valid after the
    // call returns.
    static const std::string none;
    if (number < 1 || number > PictureCount()) return none;
    return pictures_[static_cast<std::size_t>(number - 1)].File();
}

const BmpPicture& GXBmpElement::Picture(int number) const {
    // An out-of-range number falls back to the main picture, so at least one built-in must have
    // been passed.
    if (number < 1 || number > PictureCount()) number = 1;
    return pictures_[static_cast<std::size_t>(number - 1)];
}

BmpPicture& GXBmpElement::MutablePicture(int number) {
    if (number < 1 || number > PictureCount()) number = 1;
    return pictures_[static_cast<std::size_t>(number - 1)];
}

void GXBmpElement::SetPictureFile(int number, std::string name, std::string_view projectPath) {
    if (number < 1 || number > PictureCount()) return;
    BmpPicture& picture = MutablePicture(number);
    picture.SetFile(std::move(name));
    // The path is kept because EndFill later loads every picture with it.
    projectPath_ = projectPath;
    // While a set fills the instrument, every picture is read once at the end.
    if (filling_) return;
    // The picture is loaded first, then the tool tip shows any read problem, then the size follows
    // the main picture, which may have changed.
    picture.Load(projectPath_);
    RefreshToolTip();
    PanelResize();
    UpdateEditFrame();
}

bool GXBmpElement::InUse(int number) const {
    if (number < 1 || number > PictureCount()) return false;
    // Take the slider, whose primaries are 2. Pictures 1 and 2 always count as in use. Picture 3
    // counts only while picture 1 is built-in or picture 3 has custom content itself, so a custom
    // bar with no marked file gives false for 3.
    if (number <= primaries_) return true;
    return !Picture(1).Custom() || Picture(number).Custom();
}

bool GXBmpElement::IsOperateKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The modifiers must be exactly none or exactly the keypad flag, so Shift+Space
            // returns false.
            return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
        default:
            return false;
    }
}

QPoint GXBmpElement::PicturePlace(int number) const {
    (void)number;
    // The base puts every picture at the inner corner of the frame; the slider overrides this for
    // its handle.
    return {FrameWidth(), FrameWidth()};
}

void GXBmpElement::RefreshToolTip() {
    QStringList lines;
    // The compile tip comes first, then each non-empty problem on its own line; an empty list sets
    // an empty tip.
    if (!compileTip_.isEmpty()) lines << compileTip_;
    for (const BmpPicture& picture : pictures_) {
        if (!picture.Problem().isEmpty()) lines << picture.Problem();
    }
    setToolTip(lines.join(QLatin1Char('\n')));
}

void GXBmpElement::EndFill() {
    // The flag is cleared first so that later SetPictureFile calls load at once again.
    filling_ = false;
    for (BmpPicture& picture : pictures_)
        picture.Load(projectPath_);
    RefreshToolTip();
    // A fill may have set the name and source, so the caption is rebuilt here.
    DenomChanged();
    PanelResize();
    UpdateEditFrame();
}

// --- Caption, font and compile state ---

void GXBmpElement::DenomChanged() {
    // The caption is cached so that paintEvent does not rebuild it on every repaint.
    caption_ = NameSourceCaption(QString::fromStdString(Denom), QString::fromStdString(Source),
                                 showDenom_, showSource_, u" =>");
    update();
}

void GXBmpElement::SetShowDenom(bool show) {
    showDenom_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXBmpElement::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

FontSpec GXBmpElement::Font() const {
    return ToFontSpec(font(), fontColor_);
}

void GXBmpElement::SetFont(const FontSpec& spec) {
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    update();
    UpdateEditFrame();
}

void GXBmpElement::ShowCompileState() {
    GXAnimElement::ShowCompileState();
    // Whatever tool tip the base left is captured, so that RefreshToolTip keeps it in front of the
    // picture problems instead of replacing it.
    compileTip_ = toolTip();
    RefreshToolTip();
}

void GXBmpElement::HideCompileState() {
    GXAnimElement::HideCompileState();
    compileTip_.clear();
    RefreshToolTip();
}

// --- Layout and painting ---

QRect GXBmpElement::InnerRect() const {
    const int fw = FrameWidth();
    // Clamped at 0 so that a widget narrower than two frames gives an empty rectangle: a width of
    // 6 with a frame of 4 gives 0, not −2.
    return {fw, fw, std::max(0, width() - 2 * fw), std::max(0, height() - 2 * fw)};
}

void GXBmpElement::PanelResize() {
    const int fw = FrameWidth();
    const QSize main = Picture(1).Size();
    // A main picture of 100×40 with a frame of 2 asks for 104×44, before BoundSize limits it.
    const QSize wanted(BoundSize(main.width() + 2 * fw), BoundSize(main.height() + 2 * fw));
    // A visible instrument lays itself out again in the resize event this sends.
    if (size() != wanted) resize(wanted);
    // This is also called directly, because an unchanged size sends no resize event.
    LayoutPictures();
    update();
}

void GXBmpElement::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // The pictures are drawn bottom first, so each marked overlay covers the picture it marks.
    // Each image is taken at the screen's ratio.
    for (int number : ShownPictures())
        painter.drawImage(PicturePlace(number), Picture(number).Image(ratio));
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        // kDefaultColor means the palette's window-text colour is used.
        painter.setPen(fontColor_ == kDefaultColor ? palette().color(QPalette::WindowText)
                                                   : ToQColor(fontColor_));
        painter.drawText(InnerRect(), Qt::AlignCenter, caption_);
    }
    if (hasFocus()) {
        // Where the keys go: a dotted outline just inside the frame.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // With a 1-pixel pen, drawRect reaches one pixel past the right and bottom edges. The
        // adjustment keeps the outline one pixel inside the inner area on every side.
        painter.drawRect(InnerRect().adjusted(1, 1, -2, -2));
    }
}

void GXBmpElement::SetHover(bool hover) {
    // Repeated calls with the same state are dropped, so HoverChanged runs only on a real change.
    if (hover == hover_) return;
    hover_ = hover;
    HoverChanged();
}

void GXBmpElement::enterEvent(QEnterEvent* event) {
    GXAnimElement::enterEvent(event);
    SetHover(true);
}

void GXBmpElement::leaveEvent(QEvent* event) {
    GXAnimElement::leaveEvent(event);
    SetHover(false);
}

void GXBmpElement::focusInEvent(QFocusEvent* event) {
    GXAnimElement::focusInEvent(event);
    update();
}

void GXBmpElement::focusOutEvent(QFocusEvent* event) {
    // A held key's action is ended before the base handles the focus loss. The repaint removes the
    // focus outline.
    LetGo();
    GXAnimElement::focusOutEvent(event);
    update();
}

void GXBmpElement::hideEvent(QHideEvent* event) {
    // Hover is cleared so that the marked pictures are not showing when the instrument appears
    // again.
    LetGo();
    SetHover(false);
    GXAnimElement::hideEvent(event);
}

}  // namespace gaugix
