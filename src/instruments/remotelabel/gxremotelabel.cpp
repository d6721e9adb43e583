/*
 * Implements the remote label. It takes its text from the value stored on its channel and keeps a
 * copy in label_. When that copy changes, it repaints only the rectangle inside the frame.
 * PanelResize sets labelRect_ to the widget less the frame on each side. paintEvent draws label_
 * there, centred and wrapped, and clipped to that rectangle. ResetValue stores the empty text
 * again and shows it at once.
 */
#include "instruments/remotelabel/gxremotelabel.h"

#include <QPainter>

#include <algorithm>

#include "instruments/framework/elemententries.h"
#include "instruments/remotelabel/remotelabelproperties.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "widgets/colors.h"

namespace gaugix {

GXRemoteLabel::GXRemoteLabel(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent), label_(QString::fromLatin1(kEmptyText)) {
    Kind = kKind;
    Mode = InputMode::Text;
    InDisplayList = true;
    // Makes the stored value and label_ start out with the same text.
    StoreText(kEmptyText);
    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);
    resize(200, 50);
    // Sets labelRect_ for the starting size before the first paint.
    PanelResize();
}

void GXRemoteLabel::UpdateDisplay() {
    // The flag stays set: a display shows its value again at every refresh tick. Numbers
    // arriving on the channel are not this label's business.
    if (ValueIsNumber()) return;
    QString text = QString::fromStdString(GetText());
    // Equal text skips the repaint, so a refresh tick with no change costs nothing.
    if (text == label_) return;
    label_ = std::move(text);
    update(labelRect_);
}

void GXRemoteLabel::ResetValue() {
    // Stored as a text, so that the label shows it even when a number came last.
    SetText(kEmptyText);
    UpdateDisplay();
}

void GXRemoteLabel::PanelResize() {
    const int fw = FrameWidth();
    // Both sides are kept at least 0; for example, a 200x50 label with frame width 2 gets (2, 2,
    // 196, 46).
    labelRect_ = QRect(fw, fw, std::max(0, width() - 2 * fw), std::max(0, height() - 2 * fw));
}

void GXRemoteLabel::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    // kDefaultColor means the palette's text colour rather than a fixed one.
    painter.setPen(fontColor_ == kDefaultColor ? palette().color(QPalette::WindowText)
                                               : ToQColor(fontColor_));
    painter.setClipRect(labelRect_);
    painter.drawText(labelRect_, Qt::AlignCenter | Qt::TextWordWrap, label_);
}

FontSpec GXRemoteLabel::Font() const {
    return ToFontSpec(font(), fontColor_);
}

void GXRemoteLabel::SetFont(const FontSpec& spec) {
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    update();
    UpdateEditFrame();
}

FLSet& GXRemoteLabel::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FontEntry>("font", RemoteLabelProperties::Font());
    AddBackColorEntry(set);
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
