/*
 * A text field with a check box after it. Field edits are written when editing is done, as in the
 * plain text row, while box clicks write the flag at once; ReadValue shows both values. The input
 * and output variants add default captions, a mark and a tint.
 */
#include "eeezeichenuauswahl.h"

#include <QCheckBox>
#include <QLabel>

#include "eeezeichenfeld.h"
#include "eefield.h"

namespace gaugix {

EEEZeichenUAuswahl::EEEZeichenUAuswahl(EEListing& owner, const QStringList& captions,
                                       Accessor<std::string> text, Accessor<bool> flag)
    : EEEintrag(owner),
      text_(std::move(text)),
      flag_(std::move(flag)),
      field_(MakeField(140, 7, 150)),
      box_(MakeBox(300, 9)) {
    RequireComplete(text_, "EEEZeichenUAuswahl");
    RequireComplete(flag_, "EEEZeichenUAuswahl");
    // The caption is created empty and then filled by SetCaptions. SetCaptions also labels the
    // box, so building the row and re-captioning it go through the same path.
    MakeCaption({});
    SetCaptions(captions);
    connect(field_, &EEField::done, this, [this] {
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
    // clicked is not emitted by setChecked, so showing a value in ReadValue does not write it
    // back.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) { Write(flag_, checked); });
}

void EEEZeichenUAuswahl::ReadValue(const Persistent& object) {
    field_->setText(QString::fromStdString(Read(text_, object)));
    box_->setChecked(Read(flag_, object));
}

void EEEZeichenUAuswahl::FinishEditing() {
    field_->Flush();
}

void EEEZeichenUAuswahl::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // The second caption labels the box, with the default "Aktiv". adjustSize resizes the box to
    // fit the new text.
    box_->setText(CaptionAt(captions, 1, tr("Aktiv")));
    box_->adjustSize();
}

void EEEZeichenUAuswahl::Decorate(const QString& mark, int markX, const QColor& tint) {
    MakeLabel(markX, 10, 20, mark);
    SetBackground(tint);
}

EEEEingangUAuswahl::EEEEingangUAuswahl(EEListing& owner, const QStringList& captions,
                                       Accessor<std::string> text, Accessor<bool> flag)
    : EEEZeichenUAuswahl(owner,
                         captions.isEmpty() ? QStringList{tr("Eingang"), tr("Zeigen")} : captions,
                         std::move(text), std::move(flag)) {
    Decorate(QStringLiteral("="), 128, InputRowTint());
}

EEEAusgangUAuswahl::EEEAusgangUAuswahl(EEListing& owner, const QStringList& captions,
                                       Accessor<std::string> text, Accessor<bool> flag)
    : EEEZeichenUAuswahl(owner,
                         captions.isEmpty() ? QStringList{tr("Ausgang"), tr("Zeigen")} : captions,
                         std::move(text), std::move(flag)) {
    Decorate(QStringLiteral("=>"), 118, OutputRowTint());
}

}  // namespace gaugix
