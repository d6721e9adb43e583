/*
 * Two row kinds, each bound to one accessor: a check box that writes a bool flag, and a drop-down
 * that writes the position chosen as an index. Both take the first caption as their title. The
 * check box takes the second caption as its text, and the drop-down takes all remaining captions
 * as its items, in order.
 */
#include "propertyeditor/rows/checkrow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace gaugix {

CheckRow::CheckRow(PropertyListing& owner, const QStringList& captions, Accessor<bool> flag)
    : PropertyRow(owner), flag_(std::move(flag)), box_(MakeBox(145, 9)) {
    RequireComplete(flag_, "CheckRow");
    MakeCaption({});
    SetCaptions(captions);
    // clicked fires only when the user clicks, so the setChecked call in ReadValue does not write
    // back.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) { Write(flag_, checked); });
}

void CheckRow::ReadValue(const Persistent& object) {
    box_->setChecked(Read(flag_, object));
}

void CheckRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    box_->setText(CaptionAt(captions, 1));
}

void CheckRow::SetToolTips() {
    const QString caption = Caption()->text();
    // The tooltip joins the caption and the box text, or is just the caption when the box has no
    // text.
    box_->setToolTip(box_->text().isEmpty() ? caption
                                            : caption + QStringLiteral(": ") + box_->text());
}

int CheckRow::ArrangeControls() {
    box_->adjustSize();
    // A box without text still needs room to be clicked.
    box_->resize(std::max(box_->width(), 24), box_->height());
    return 0;
}

ChoiceRow::ChoiceRow(PropertyListing& owner, const QStringList& captions,
                     Accessor<std::int32_t> index)
    : PropertyRow(owner), index_(std::move(index)), list_(new QComboBox(this)) {
    RequireComplete(index_, "ChoiceRow");
    MakeCaption({});
    list_->setGeometry(140, 6, 220, 28);
    SetCaptions(captions);
    // activated fires only when the user makes a choice, so setting the index in code never
    // writes.
    connect(list_, &QComboBox::activated, this, [this](int i) { Write(index_, i); });
}

void ChoiceRow::ReadValue(const Persistent& object) {
    // Blocks the change signals while the stored value is shown.
    const QSignalBlocker blocker(list_);
    list_->setCurrentIndex(Read(index_, object));
}

void ChoiceRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    const QSignalBlocker blocker(list_);
    // Keeps the chosen position through the rebuild, so a language switch changes the item texts
    // without changing the choice.
    const int current = list_->currentIndex();
    list_->clear();
    list_->addItems(captions.mid(1));
    list_->setCurrentIndex(current);
}

}  // namespace gaugix
