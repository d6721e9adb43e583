/*
 * Provides two property rows: a checkbox bound to a bool Accessor and a combo box bound to an
 * int32 index. Each writes only on a user action, and ReadValue pulls the object's current value
 * into the control.
 */
#include "eeeauswahlfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace gaugix {

EEEAuswahlFeld::EEEAuswahlFeld(EEListing& owner, const QStringList& captions, Accessor<bool> flag)
    : EEEintrag(owner), flag_(std::move(flag)), box_(MakeBox(145, 9)) {
    RequireComplete(flag_, "EEEAuswahlFeld");
    MakeCaption({});
    SetCaptions(captions);
    // clicked is not emitted by setChecked, so ReadValue does not write the value back.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) { Write(flag_, checked); });
}

void EEEAuswahlFeld::ReadValue(const Persistent& object) {
    box_->setChecked(Read(flag_, object));
}

void EEEAuswahlFeld::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    box_->setText(CaptionAt(captions, 1));
    box_->adjustSize();
    // A box without text still needs room to be clicked.
    box_->resize(std::max(box_->width(), 24), box_->height());
}

EEEAuswahlbox::EEEAuswahlbox(EEListing& owner, const QStringList& captions,
                             Accessor<std::int32_t> index)
    : EEEintrag(owner), index_(std::move(index)), list_(new QComboBox(this)) {
    RequireComplete(index_, "EEEAuswahlbox");
    MakeCaption({});
    list_->setGeometry(140, 6, 220, 28);
    SetCaptions(captions);
    // The written value is the item's index. With captions {"Bildmodus", "Strecken", …},
    // "Strecken" writes 0.
    connect(list_, &QComboBox::activated, this, [this](int i) { Write(index_, i); });
}

void EEEAuswahlbox::ReadValue(const Persistent& object) {
    // The signals are blocked, so showing a value never writes it back.
    const QSignalBlocker blocker(list_);
    list_->setCurrentIndex(Read(index_, object));
}

void EEEAuswahlbox::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    const QSignalBlocker blocker(list_);
    // clear() would lose the selection, so the index is saved and restored around the refill.
    const int current = list_->currentIndex();
    list_->clear();
    list_->addItems(captions.mid(1));
    list_->setCurrentIndex(current);
}

}  // namespace gaugix
