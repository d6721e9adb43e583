/*
 * Implements the numeric output instrument: a line edit and a send button laid out inside the
 * element, with the caption at the left and the unit before the button drawn by hand in
 * paintEvent. Keystrokes pass through eventFilter, which sends on Enter and drops characters that
 * Accepts refuses. Send reads the field, rewrites its first separator and hands the text to
 * SendCommand. Each setter stores its setting; where the caption or unit is affected it then calls
 * DenomChanged, which rebuilds caption and unit, measures the unit and lays everything out again
 * through PanelResize.
 */
#include "instruments/numeric/gxnumericout.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/framework/elemententries.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/numericproperties.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/stringentry.h"
#include "project/textcut.h"
#include "widgets/colors.h"
#include "widgets/sendglyph.h"

namespace gaugix {

GXNumericOut::GXNumericOut(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent),
      edit_(new QLineEdit(QStringLiteral("0"), this)),
      button_(new QToolButton(this)) {
    Kind = kKind;
    Mode = InputMode::Output;
    SetBackColor(0x00F0F0F0);
    QFont font = edit_->font();
    font.setPointSize(9);
    setFont(font);
    edit_->setFont(font);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(SendHint());
    edit_->installEventFilter(this);
    connect(button_, &QToolButton::clicked, this, [this] { Send(); });
    resize(200, 40);
    PanelResize();
}

// The validity flag comes from parsing the text as typed, before any separator is swapped, and is
// handed to SendCommand with the text. If the setting gives ',', typed "12.5" goes out as "F12,5";
// any later separator stays as typed.
SendResult GXNumericOut::Send() {
    std::string text = EditText();
    double number = 0.0;
    const bool valid = ParseNumber(text, number);
    // Sent as typed; only the first separator follows the setting for sending.
    const char separator = DecimalSeparatorFor(Hub().GetDecimalSetting());
    const std::size_t point = text.find_first_of(",.");
    if (point != std::string::npos) text[point] = separator;
    return SendCommand("F" + text, valid);
}

bool GXNumericOut::Accepts(QChar ch) const {
    // The check against 128 keeps digits to ASCII 0–9, since isDigit alone also passes digits of
    // other scripts.
    if (ch.isDigit() && ch.unicode() < 128) return true;
    // Minus passes at any position and also under intOnly; only characters are filtered here, not
    // their order.
    if (ch == u'-') return true;
    // With intOnly set, both separators and the exponent letter are refused, leaving digits and
    // minus.
    if (!intOnly_ && (ch == u',' || ch == u'.' || ch == u'E' || ch == u'e')) return true;
    return false;
}

bool GXNumericOut::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the edit field are handled here; everything else goes to the base
    // filter.
    if (watched != edit_ || event->type() != QEvent::KeyPress) {
        return GXAnimElement::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Returning true swallows Enter, so the line edit does not also act on it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Send();
        return true;
    }
    // Only typed characters are filtered; navigation, editing keys and shortcuts (copy,
    // paste, select all) work as usual. Pasted text is checked when it is sent.
    const QString text = key->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127 ||
        (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
        return false;
    }
    // Returning true drops the key; the whole text is refused if any one of its characters fails
    // Accepts.
    return !std::all_of(text.begin(), text.end(), [this](QChar ch) { return Accepts(ch); });
}

// Stored and current value both go to 0; the text in the edit field is left as it is.
void GXNumericOut::ResetValue() {
    StoreValue(0.0);
    SetValue(0.0);
    UpdateDisplay();
}

void GXNumericOut::DenomChanged() {
    caption_ = NumericCaption(*this, showName_, showSource_);
    unit_ = showUnit_ ? QString::fromStdString(unitText_) : QString();
    // unitWidth_ is cached here for PanelResize and measured in the widget font, so it must be
    // redone after each font change.
    unitWidth_ = unit_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(unit_);
    PanelResize();
    update();
}

// Example: w=200, h=40, fw=2, caption width 30, unit width 20 gives side=36, the button at x=162,
// unitLeft=139, editLeft=40 and editWidth=94.
void GXNumericOut::PanelResize() {
    const int fw = FrameWidth();
    const int w = width();
    const int h = height();
    const int captionWidth = caption_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption_);
    captionRect_ = QRect(fw + 3, fw + 3, captionWidth, std::max(0, h - 2 * fw - 3));
    // The button is a square as tall as the inside height, placed against the right frame.
    const int side = std::max(0, h - 2 * fw);
    button_->setGeometry(w - fw - side, fw, side, side);
    const int unitLeft = w - fw - unitWidth_ - side - 3;
    unitRect_ = QRect(unitLeft, fw + 3, unitWidth_, std::max(0, h - 2 * fw - 3));
    // Without a caption the edit starts right at the frame; otherwise 5 px after the caption.
    const int editLeft = captionWidth == 0 ? fw : fw + 3 + captionWidth + 5;
    // Without a unit the edit runs up to the button; otherwise it ends 5 px before the unit.
    const int editWidth = unitWidth_ <= 0 ? w - fw - side - editLeft : unitLeft - editLeft - 5;
    // A very narrow instrument yields a negative width, clamped to 0.
    edit_->setGeometry(editLeft, fw, std::max(0, editWidth), side);
    DrawGlyph();
}

// Caption and unit are drawn here rather than by label widgets, which would make every
// output several times dearer to create and show.
void GXNumericOut::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    if (caption_.isEmpty() && unit_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    // kDefaultColor means the palette's window text colour, so caption and unit follow the theme.
    painter.setPen(fontColor_ == kDefaultColor ? palette().color(QPalette::WindowText)
                                               : ToQColor(fontColor_));
    if (!caption_.isEmpty()) painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignTop, caption_);
    if (!unit_.isEmpty()) painter.drawText(unitRect_, Qt::AlignRight | Qt::AlignTop, unit_);
}

// The send button's picture: an arrow leaving a box, drawn to fit the button.
void GXNumericOut::DrawGlyph() {
    const int size = std::max(0, button_->width() - 4);
    // Buttons narrower than 8 px get no new icon.
    if (size < 4 || size == glyphSize_) return;  // layouts repeat often; the picture only
    glyphSize_ = size;                           // changes with the button's size
    button_->setIcon(QIcon(SendGlyph(size)));
    button_->setIconSize(QSize(size, size));
}

void GXNumericOut::SetUnitText(std::string_view unit) {
    // The unit is cut to kMaxUnit characters before storing, so UnitText returns the cut text.
    unitText_ = std::string(CutToCharacters(unit, kMaxUnit));
    DenomChanged();
    UpdateEditFrame();
}

void GXNumericOut::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXNumericOut::SetShowUnit(bool show) {
    showUnit_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXNumericOut::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXNumericOut::SetIntOnly(bool intOnly) {
    intOnly_ = intOnly;
    // Only characters typed from now on are affected; text already in the field stays.
    UpdateEditFrame();
}

void GXNumericOut::SetEditText(std::string_view text) {
    edit_->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    UpdateEditFrame();
}

FontSpec GXNumericOut::Font() const {
    return ToFontSpec(edit_->font(), fontColor_);
}

void GXNumericOut::SetFont(const FontSpec& spec) {
    const QFont font = ToQFont(spec, edit_->font());
    fontColor_ = spec.color;
    // The widget takes the font too, because caption and unit are measured and drawn with the
    // widget's font.
    setFont(font);
    ApplyFont(*edit_, font, fontColor_);
    // DenomChanged measures the unit again in the new font and lays the parts out anew.
    DenomChanged();
    UpdateEditFrame();
}

FLSet& GXNumericOut::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    // Entries go in the order the keys are written: head keys, then intOnly, font, colours, frame
    // width, edittext and the animation entry.
    AddNumericHeadEntries<GXNumericOut>(set);
    set.Add<BoolEntry>("intOnly", NumericOutProperties::IntOnly());
    set.Add<FontEntry>("font", NumericOutProperties::Font());
    AddBackColorEntry(set);
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    set.Add<StringEntry>("edittext", NumericOutProperties::EditText());
    AddShowAnimEntry(set);
    return set;
}

void GXNumericOut::changeEvent(QEvent* event) {
    GXAnimElement::changeEvent(event);
    // SendHint goes through tr, so the tooltip is fetched again after a language change.
    if (event->type() == QEvent::LanguageChange) button_->setToolTip(SendHint());
}

QString GXNumericOut::SendHint() {
    return tr("Senden");
}

}  // namespace gaugix
