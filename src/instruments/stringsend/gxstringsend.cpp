/*
 * Implements the string sender: a line edit and a send button over a dark field, below an optional
 * caption. Enter in the field, caught by the event filter, and a click on the button both call
 * Send. Send puts "S" before the field's text and hands it to SendCommand. DenomChanged rebuilds
 * the caption and its height, then calls PanelResize. PanelResize places the field, the edit and
 * the button, and makes a new button glyph only when the button's size changed. The setters store
 * a property, apply it to the edit and call UpdateEditFrame.
 */
#include "instruments/stringsend/gxstringsend.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "instruments/framework/commandtext.h"
#include "instruments/framework/elemententries.h"
#include "instruments/stringsend/stringsendproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/stringentry.h"
#include "widgets/colors.h"
#include "widgets/sendglyph.h"

namespace gaugix {

GXStringSend::GXStringSend(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    Kind = kKind;
    Mode = InputMode::Output;
    ShowAnim = true;
    edit_->setFrame(false);
    RefuseNonCommandText(*edit_);
    // The filter lets eventFilter see Enter before the QLineEdit handles it.
    edit_->installEventFilter(this);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(SendHint());
    connect(button_, &QToolButton::clicked, this, [this] { Send(); });
    // Puts the starting white into the edit's palette.
    SetEditBackColor(editBackColor_);
    resize(200, 50);
    // Builds the caption and the geometry for the starting size; both show flags are off, so no
    // caption room is reserved.
    DenomChanged();
}

SendResult GXStringSend::Send() {
    // "S" marks a text command; typed Test12 gives the command text STest12.
    return SendCommand("S" + EditText());
}

bool GXStringSend::eventFilter(QObject* watched, QEvent* event) {
    // Anything other than a key press on the edit is left to the base class's filter.
    if (watched != edit_ || event->type() != QEvent::KeyPress) {
        return GXAnimElement::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Other keys return false, so the edit still types them.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter is swallowed; a held Enter repeats, but the operator pressed once.
    if (!key->isAutoRepeat()) Send();
    return true;
}

// --- Caption and layout ---

void GXStringSend::DenomChanged() {
    caption_.clear();
    if (showName_ && !Denom.empty()) caption_ = QString::fromStdString(Denom) + " ";
    if (showSource_ && !Source.empty()) caption_ += "=> " + QString::fromStdString(Source);
    // The room is reserved whenever a flag is set, even when the name or source is empty and the
    // caption stays empty.
    captionHeight_ = showName_ || showSource_ ? QFontMetrics(font()).height() : 0;
    PanelResize();
    update();
}

void GXStringSend::PanelResize() {
    const int fw = FrameWidth();
    const int w = width();
    const int h = height();
    // With a caption, the field starts 5 pixels below it; without one, it starts at the frame.
    const int top = captionHeight_ == 0 ? fw : fw + captionHeight_ + 5;
    field_ = QRect(fw, top, std::max(0, w - 2 * fw), std::max(0, h - top - fw));
    captionRect_ = QRect(fw + 6, fw + 3, std::max(0, w - 2 * fw - 6), captionHeight_);
    // The button is a square whose side is the field height plus 2, and the edit gets the width
    // that is left. For example, a 200x50 sender with frame 2 and no caption has a 196x46 field, a
    // 149-wide edit and a 48-pixel button at x 151.
    const int editWidth = std::max(0, field_.width() - field_.height() - 1);
    edit_->setGeometry(fw + 1, field_.top() + 1, editWidth, std::max(0, field_.height() - 2));
    const int side = field_.height() + 2;
    button_->setGeometry(editWidth + fw, field_.top() - 1, side, side);
    DrawGlyph();
}

void GXStringSend::DrawGlyph() {
    const int size = std::max(0, button_->width() - 4);
    if (size < 4 || size == glyphSize_) return;  // only a new button size needs a new picture
    glyphSize_ = size;
    button_->setIcon(QIcon(SendGlyph(size)));
    button_->setIconSize(QSize(size, size));
}

// The caption and the dark field are drawn here rather than by label and shape widgets.
void GXStringSend::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(field_, ToQColor(kFieldColor));
    // The field is filled before this check, so it is drawn even without a caption.
    if (caption_.isEmpty() || captionHeight_ == 0) return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignTop, caption_);
}

// --- Properties ---

void GXStringSend::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXStringSend::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXStringSend::SetEditText(std::string_view text) {
    edit_->setText(QString::fromStdString(ToCommandText(text)));
    UpdateEditFrame();
}

void GXStringSend::SetEditBackColor(Color color) {
    // Clearing the top byte keeps only the red, green and blue bits.
    editBackColor_ = color & 0x00FFFFFF;
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, ToQColor(editBackColor_));
    edit_->setPalette(palette);
    UpdateEditFrame();
}

FontSpec GXStringSend::Font() const {
    return ToFontSpec(edit_->font(), fontColor_);
}

void GXStringSend::SetFont(const FontSpec& spec) {
    // The new font is built on the edit's current font, so parts the spec leaves open stay as they
    // were.
    const QFont font = ToQFont(spec, edit_->font());
    fontColor_ = spec.color;
    ApplyFont(*edit_, font, fontColor_);
    UpdateEditFrame();
}

FLSet& GXStringSend::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = StringSendProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FontEntry>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<ColorEntry>("editBackColor", P::EditBackColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    set.Add<StringEntry>("edittext", P::EditText());
    AddShowAnimEntry(set);
    return set;
}

void GXStringSend::changeEvent(QEvent* event) {
    GXAnimElement::changeEvent(event);
    // The tooltip is set again because tr gives the text of the language in use at the time of the
    // call.
    if (event->type() == QEvent::LanguageChange) button_->setToolTip(SendHint());
}

QString GXStringSend::SendHint() {
    return tr("Senden");
}

}  // namespace gaugix
