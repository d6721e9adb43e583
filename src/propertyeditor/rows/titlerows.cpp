/*
 * Rows that hold no value. Titles and sub-titles use a bold caption spread over a room the width
 * of the row. The index title appends EffectiveIndex both on every read and on every caption
 * change. LineRow draws a grey separator one pixel high. The description is a word-wrapped label,
 * and ArrangeControls asks for extra row height when the wrapped text is taller than the base
 * height allows.
 */
#include "propertyeditor/rows/titlerows.h"

#include <QFrame>
#include <QLabel>

#include "propertyeditor/propertylisting.h"

namespace gaugix {

namespace {

// QFont::pointSize is -1 for a font sized in pixels. Such a font is only made bold, because adding
// points to -1 would not give a valid size.
void Emphasize(QLabel& label, int extraPoints) {
    QFont font = label.font();
    font.setBold(true);
    if (font.pointSize() > 0) font.setPointSize(font.pointSize() + extraPoints);
    label.setFont(font);
}

void MakeTitle(PropertyRow& entry, const QStringList& captions, int extraPoints) {
    QLabel* caption = entry.Caption();
    // QStringList::value gives an empty string for an empty list, so a title row with no captions
    // stays blank.
    caption->setText(captions.value(0));
    Emphasize(*caption, extraPoints);
}

// Titles are longer than the usual captions; they have the whole row.
const QRect kTitleRoom(10, 10, 360, 22);

}  // namespace

TitleRow::TitleRow(PropertyListing& owner, const QStringList& captions) : PropertyRow(owner) {
    SetCaptionRoom(kTitleRoom);
    MakeCaption({});
    // Titles get two extra points; SubTitleRow passes 0, so a sub-title is only bold.
    MakeTitle(*this, captions, 2);
}

// The bare title is kept apart from the label, because the label also carries the number. For
// example, "Kurve " with index 3 shows as "Kurve 3".
IndexTitleRow::IndexTitleRow(PropertyListing& owner, const QStringList& captions)
    : PropertyRow(owner), title_(captions.value(0)) {
    SetCaptionRoom(kTitleRoom);
    MakeCaption({});
    MakeTitle(*this, captions, 2);
}

void IndexTitleRow::ReadValue(const Persistent& /*object*/) {
    // The object is not read; only the current index changes the text.
    Caption()->setText(title_ + QString::number(EffectiveIndex()));
}

void IndexTitleRow::SetCaptions(const QStringList& captions) {
    // The text is rebuilt at once, so a new language shows without waiting for the next read.
    title_ = captions.value(0);
    Caption()->setText(title_ + QString::number(EffectiveIndex()));
}

SubTitleRow::SubTitleRow(PropertyListing& owner, const QStringList& captions) : PropertyRow(owner) {
    SetCaptionRoom(kTitleRoom);
    MakeCaption({});
    MakeTitle(*this, captions, 0);
}

LineRow::LineRow(PropertyListing& owner, const QStringList& /*captions*/) : PropertyRow(owner) {
    auto* line = new QFrame(this);
    line->setGeometry(10, 0, 350, 1);
    QPalette palette = line->palette();
    // The frame paints its Window colour only because autoFillBackground is set below; without
    // that, the line would not appear.
    palette.setColor(QPalette::Window, QColor(0xC8, 0xC8, 0xC8));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

DescriptionRow::DescriptionRow(PropertyListing& owner, const QStringList& captions, int height)
    : PropertyRow(owner, height), text_(new QLabel(captions.value(0), this)) {
    // The label starts 10 pixels down and fills the rest of the given height, clamped at 0.
    text_->setGeometry(6, 10, 360, std::max(0, height - 10));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DescriptionRow::SetCaptions(const QStringList& captions) {
    text_->setText(captions.value(0));
}

int DescriptionRow::ArrangeControls() {
    // A language with longer words than the German text gets the lines it needs.
    const int needed = WrappedHeight(text_->font(), text_->text(), text_->width());
    // For example, with a base height of 60 the label is given 50 pixels. If the text needs 70,
    // the label grows to 74 and the row asks for 24 more. If it needs 30, the label stays at 50
    // and the row asks for 0.
    const int given = BaseHeight() - 10;
    text_->resize(text_->width(), std::max(given, needed + 4));
    return std::max(0, needed + 4 - given);
}

}  // namespace gaugix
