/*
 * Binds one row to two values of the object: a string shown in a RowField and a flag shown in a
 * check box. Each control writes only its own value. The field writes when RowField::done fires
 * and the box writes on every click. ReadValue refreshes both controls, and ArrangeControls fits
 * the box against the row's right end while the field takes the width left over. InputCheckRow and
 * OutputCheckRow only supply default captions and add a mark and a tint through Decorate.
 */
#include "propertyeditor/rows/textcheckrow.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/textrow.h"

namespace gaugix {

TextCheckRow::TextCheckRow(PropertyListing& owner, const QStringList& captions,
                           Accessor<std::string> text, Accessor<bool> flag)
    : PropertyRow(owner),
      text_(std::move(text)),
      flag_(std::move(flag)),
      field_(MakeField(140, 7, 150)),
      box_(MakeBox(300, 9)) {
    RequireComplete(text_, "TextCheckRow");
    RequireComplete(flag_, "TextCheckRow");
    // The caption is made empty and then filled by SetCaptions, the same call that sets the texts
    // again later, so both texts come from one place.
    MakeCaption({});
    SetCaptions(captions);
    // The modified flag is cleared after the write, so the text now counts as applied.
    connect(field_, &RowField::done, this, [this] {
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
    // The box uses clicked rather than toggled, because clicked fires only on user clicks; the
    // setChecked in ReadValue therefore never writes the flag back.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) { Write(flag_, checked); });
}

void TextCheckRow::ReadValue(const Persistent& object) {
    field_->ShowText(QString::fromStdString(Read(text_, object)));
    box_->setChecked(Read(flag_, object));
}

// Only the field needs flushing, because each click on the box has already written the flag.
void TextCheckRow::FinishEditing() {
    field_->Flush();
}

void TextCheckRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // If the list has no second entry, the box text falls back to tr("Aktiv").
    box_->setText(CaptionAt(captions, 1, tr("Aktiv")));
}

void TextCheckRow::SetToolTips() {
    // The tooltip joins the caption and the box text, for example "Eingang: Zeigen".
    box_->setToolTip(Caption()->text() + QStringLiteral(": ") + box_->text());
}

int TextCheckRow::ArrangeControls() {
    box_->adjustSize();
    // The box sits at x 300 unless its width would cross the right end. With the field at x 140
    // and the box at 300, the field gets 300 - 8 - 140 = 152 pixels; 150 is the floor when the box
    // is pushed left.
    const int boxX = std::min(300, kWidth - 6 - box_->width());
    box_->move(boxX, 9);
    field_->resize(std::max(150, boxX - 8 - field_->x()), field_->height());
    // No height beyond the base row is requested.
    return 0;
}

void TextCheckRow::Decorate(const QString& mark, const QColor& tint) {
    MakeMark(mark);
    SetBackground(tint);
}

// Only an empty list is replaced by the defaults. A one-entry list passes through unchanged, and
// its box text then falls back to "Aktiv".
InputCheckRow::InputCheckRow(PropertyListing& owner, const QStringList& captions,
                             Accessor<std::string> text, Accessor<bool> flag)
    : TextCheckRow(owner, captions.isEmpty() ? QStringList{tr("Eingang"), tr("Zeigen")} : captions,
                   std::move(text), std::move(flag)) {
    Decorate(QStringLiteral("="), InputRowTint());
}

OutputCheckRow::OutputCheckRow(PropertyListing& owner, const QStringList& captions,
                               Accessor<std::string> text, Accessor<bool> flag)
    : TextCheckRow(owner, captions.isEmpty() ? QStringList{tr("Ausgang"), tr("Zeigen")} : captions,
                   std::move(text), std::move(flag)) {
    Decorate(QStringLiteral("=>"), OutputRowTint());
}

}  // namespace gaugix
