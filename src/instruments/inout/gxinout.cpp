#include "instruments/inout/gxinout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/framework/commandhead.h"
#include "instruments/framework/outputelement.h"
#include "project/textcut.h"

namespace gaugix {

namespace {

constexpr int kInOutTextLeft = 40;  // right of the icon

// The part of a text that can travel as a text command: up to its first ";" or "#" (a device
// would end the command there or start a new one) and within `room` bytes, never splitting a
// character.
std::string_view SendableText(std::string_view text, std::size_t room) {
    text = text.substr(0, text.find_first_of(";#"));
    std::size_t kept = 0;
    while (kept < text.size()) {
        const std::size_t next = kept + Utf8SequenceLength(text.substr(kept));
        if (next > room) break;
        kept = next;
    }
    return text.substr(0, kept);
}

// The in/out channel's picture: an arrow pointing right, drawn into `box`.
void DrawForwardArrow(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double mid = box.center().y();
    const double shaft = box.height() * 0.2;
    const double tip = box.left() + box.width() * 0.55;
    const QPolygonF arrow{
        {box.left() + 1, mid - shaft}, {tip, mid - shaft},      {tip, box.top() + 1},
        {box.right() - 1, mid},        {tip, box.bottom() - 1}, {tip, mid + shaft},
        {box.left() + 1, mid + shaft},
    };
    painter.setPen(QPen(QColor(0x20, 0x50, 0x20), 1.2));
    painter.setBrush(QColor(0x3C, 0xA0, 0x3C));
    painter.drawPolygon(arrow);
    painter.restore();
}

}  // namespace

GXInOut::GXInOut(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), output_(new OutputElement(*this)) {
    Kind = kKind;
    Mode = InputMode::Any;
    InDisplayList = false;
    ShowAnim = false;
    Denom = tr("E/A-Kanal").toStdString();
    SetBackColor(kSilver);
    SetFrameColor(kSilver);
    SetFrameWidth(4);
    resize(120, 60);
    DenomChanged();
}

std::vector<GXElement*> GXInOut::SubElements() const {
    return {output_};
}

// --- Forwarding ---

void GXInOut::SetValue(double value) {
    GXAnimElement::SetValue(value);
    const bool animate = ShowAnim && !output_->SourceEmpty;
    Terminal& hub = Hub();
    if (!hub.Connected.load()) {
        if (animate) PostAnimation(SendResult::NotAccepted);
        return;
    }
    // A result that is no number (a division by zero) is not sent: the device could not read
    // it.
    if (!Compiled || !output_->Compiled || !std::isfinite(value)) {
        if (animate) PostAnimation(SendResult::Invalid);
        return;
    }
    char command[8 + kFormatNumberMax];
    std::size_t length = CommandHead(command, output_->OutChannel, 'F');
    length += FormatNumberTo(command + length, value, DecimalSeparatorFor(hub.GetDecimalSetting()));
    command[length++] = ';';
    const bool taken = hub.Send(output_->OutChannel, std::string_view(command, length));
    if (animate) PostAnimation(taken ? SendResult::Accepted : SendResult::NotAccepted);
}

void GXInOut::SetText(std::string_view text) {
    GXAnimElement::SetText(text);
    Terminal& hub = Hub();
    if (!hub.Connected.load() || !Compiled || !output_->Compiled) return;
    char command[kMaxCommandLength];
    std::size_t length = CommandHead(command, output_->OutChannel, 'S');
    // A wider output channel than the input's could push the command past what a device
    // frames: the text then loses its end.
    const std::string_view sendable = SendableText(text, kMaxCommandLength - length - 1);
    length = static_cast<std::size_t>(
        std::copy(sendable.begin(), sendable.end(), command + length) - command);
    command[length++] = ';';
    hub.Send(output_->OutChannel, std::string_view(command, length));
}

// --- Captions and layout ---

void GXInOut::DenomChanged() {
    name_.text = showName_ ? QString::fromStdString(Denom) : QStringLiteral(" ");
    input_.text = QString::fromStdString(Source);
    outputLabel_.text = QString::fromStdString(OutSource());
    PanelResize();
}

void GXInOut::PanelResize() {
    const int w = width();
    const int line = QFontMetrics(font()).height();
    const QRect icon = IconRect();
    name_.rect = QRect(4, 4, std::max(0, w - 8), line);
    // The input and output lines sit beside the icon, meeting at its middle.
    const int middle = icon.top() + icon.height() / 2;
    input_.rect =
        QRect(kInOutTextLeft, std::max(4 + line, middle - line), std::max(0, w - 44), line);
    outputLabel_.rect = QRect(kInOutTextLeft, input_.rect.bottom() + 1, std::max(0, w - 44), line);
    update();
}

void GXInOut::ShowCompileState() {
    if (IsSubElement) return;
    const bool bothEmpty = SourceEmpty && output_->SourceEmpty;
    const bool outputFine = output_->Compiled || output_->SourceEmpty;
    if (Disabled || bothEmpty) {
        SetPenColor(kDefaultFrameColor);
    } else {
        SetPenColor(Compiled && outputFine ? kCompiledColor : kErrorColor);
    }
    QString hint;
    if (!Disabled && !bothEmpty) {
        if (!Compiled && !SourceEmpty) {
            hint = QString::fromStdString(CompileError);
        } else if (!outputFine) {
            hint = QString::fromStdString(output_->CompileError);
        }
    }
    setToolTip(hint);
}

void GXInOut::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    QPainter painter(this);
    DrawForwardArrow(painter, IconRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int single = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(name_.rect, single | Qt::AlignHCenter, name_.text);
    painter.drawText(input_.rect, single | Qt::AlignLeft, input_.text);
    painter.drawText(outputLabel_.rect, single | Qt::AlignLeft, outputLabel_.text);
}

// --- Properties ---

const std::string& GXInOut::OutSource() const {
    return output_->Source;
}

void GXInOut::SetOutSource(std::string_view source) {
    output_->SetSource(source);
    SourceChanged();
    UpdateEditFrame();
}

void GXInOut::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXInOut::SetHideInRun(bool hide) {
    HideInRun = hide;
    UpdateEditFrame();
}

}  // namespace gaugix
