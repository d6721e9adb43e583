/*
 * Rows that hold no value: titles, the index title, the sub-title, the separator line and the
 * description text. Each title first creates an empty caption label and then fills, widens and
 * emboldens it, so EEListing::Entry can find titles by caption text. The index title rebuilds its
 * caption from the stored title and the effective index whenever the row is read or re-captioned.
 */
#include "eeetitel.h"

#include <QFrame>
#include <QLabel>

#include "eelisting.h"

namespace gaugix {

namespace {

void Emphasize(QLabel& label, int extraPoints) {
    QFont font = label.font();
    font.setBold(true);
    // pointSize() is -1 for a font sized in pixels; such a font only turns bold.
    if (font.pointSize() > 0) font.setPointSize(font.pointSize() + extraPoints);
    label.setFont(font);
}

// Titles are longer than the usual captions; they may run up to the title's check box.
void MakeTitle(EEEintrag& entry, const QStringList& captions, int extraPoints) {
    QLabel* caption = entry.Caption();
    caption->setText(captions.value(0));
    caption->setGeometry(10, 10, 320, 22);
    Emphasize(*caption, extraPoints);
}

}  // namespace

EEETitel::EEETitel(EEListing& owner, const QStringList& captions) : EEEintrag(owner) {
    // MakeCaption has to run first, because MakeTitle works on Caption() and would otherwise get a
    // null label.
    MakeCaption({});
    MakeTitle(*this, captions, 2);
}

EEEIndexTitel::EEEIndexTitel(EEListing& owner, const QStringList& captions)
    : EEEintrag(owner), title_(captions.value(0)) {
    MakeCaption({});
    MakeTitle(*this, captions, 2);
}

void EEEIndexTitel::ReadValue(const Persistent& /*object*/) {
    // The object is not used. With title "Kurve " and effective index 3, the caption reads "Kurve
    // 3".
    Caption()->setText(title_ + QString::number(EffectiveIndex()));
}

void EEEIndexTitel::SetCaptions(const QStringList& captions) {
    title_ = captions.value(0);
    Caption()->setText(title_ + QString::number(EffectiveIndex()));
}

EEESubTitel::EEESubTitel(EEListing& owner, const QStringList& captions) : EEEintrag(owner) {
    MakeCaption({});
    // With 0 extra points, the sub-title is bold at the normal size.
    MakeTitle(*this, captions, 0);
}

EEELinie::EEELinie(EEListing& owner, const QStringList& /*captions*/) : EEEintrag(owner) {
    auto* line = new QFrame(this);
    line->setGeometry(10, 0, 350, 1);
    QPalette palette = line->palette();
    // The line is a 1-pixel-high frame filled with this Window colour; it needs auto-fill to be
    // painted.
    palette.setColor(QPalette::Window, QColor(0xC8, 0xC8, 0xC8));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

EEEBeschreibung::EEEBeschreibung(EEListing& owner, const QStringList& captions, int height)
    : EEEintrag(owner, height), text_(new QLabel(captions.value(0), this)) {
    // The label starts 10 pixels down, so it is 10 pixels shorter than the row (140 gives 130).
    // The height is clamped at 0 for rows lower than 10.
    text_->setGeometry(6, 10, 360, std::max(0, height - 10));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void EEEBeschreibung::SetCaptions(const QStringList& captions) {
    text_->setText(captions.value(0));
}

}  // namespace gaugix
