/*
 * Provides file-name rows that share one base. Each row writes the name typed in its field when
 * editing ends, and also a file picked through the editor's dialog callback. The derived kinds
 * differ only in dialog mode and default dialog texts. Each constructor calls its own SetCaptions,
 * because a virtual call made during construction does not reach the derived override.
 */
#include "eeedateiauswahl.h"

#include <QLabel>
#include <QToolButton>

#include "eefield.h"
#include "filenames.h"
#include "propertyeditor.h"

namespace gaugix {

EEEDateiauswahl::EEEDateiauswahl(EEListing& owner, const QStringList& captions,
                                 Accessor<std::string> name)
    : EEEDateiauswahl(owner, captions, std::move(name), EEDialogs::FileMode::Save) {
    SetCaptions(captions);
}

EEEDateiauswahl::EEEDateiauswahl(EEListing& owner, const QStringList& captions,
                                 Accessor<std::string> name, EEDialogs::FileMode mode)
    : EEEintrag(owner),
      name_(std::move(name)),
      mode_(mode),
      field_(MakeField(140, 7, 187)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(name_, "EEEDateiauswahl");
    MakeCaption(CaptionAt(captions, 0));
    // The modified flag is reset after writing, so a later flush does not write the same text
    // again.
    connect(field_, &EEField::done, this, [this] {
        Write(name_, field_->text().toStdString());
        field_->setModified(false);
    });
    connect(button_, &QToolButton::clicked, this, [this] { Choose(); });
}

void EEEDateiauswahl::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // A missing title falls back to "Dateiname".
    SetDialogTexts(CaptionAt(captions, 1, tr("Dateiname")), CaptionAt(captions, 2));
}

void EEEDateiauswahl::SetDialogTexts(const QString& title, const QString& filter) {
    title_ = title;
    filter_ = filter;
}

void EEEDateiauswahl::ReadValue(const Persistent& object) {
    field_->setText(QString::fromStdString(Read(name_, object)));
}

void EEEDateiauswahl::FinishEditing() {
    field_->Flush();
}

void EEEDateiauswahl::Choose() {
    // Without an edited object there is nothing to write, so no dialog opens.
    if (Target() == nullptr) return;
    EEDialogs& dialogs = Editor().Dialogs();
    // The project path callback is optional. Without it, the dialog gets an empty folder and the
    // chosen path is made relative to the empty string.
    const std::string projectPath = dialogs.projectPath ? dialogs.projectPath() : std::string();
    const EEDialogs::FileRequest request{mode_, title_, filter_,
                                         QString::fromStdString(projectPath)};
    const QString chosen = dialogs.file(window(), request);
    // A cancelled dialog returns an empty path and leaves the value unchanged.
    if (chosen.isEmpty()) return;
    Write(name_, RelativeName(chosen.toStdString(), projectPath));
    // The field is re-read to show the value as the object now holds it, not the chosen text.
    if (Persistent* object = Target()) ReadValue(*object);
}

EEEDateiOeffnen::EEEDateiOeffnen(EEListing& owner, const QStringList& captions,
                                 Accessor<std::string> name)
    : EEEDateiauswahl(owner, captions, std::move(name), EEDialogs::FileMode::Open) {
    SetCaptions(captions);
}

void EEEDateiOeffnen::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // A missing title falls back to "Datei Öffnen".
    SetDialogTexts(CaptionAt(captions, 1, tr("Datei Öffnen")), CaptionAt(captions, 2));
}

EEEBildDatei::EEEBildDatei(EEListing& owner, const QStringList& captions,
                           Accessor<std::string> name)
    : EEEDateiauswahl(owner, captions, std::move(name), EEDialogs::FileMode::Open) {
    SetCaptions(captions);
}

void EEEBildDatei::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // Qt's filter form of "Bildformate|*.png;*.bmp;*.jpg;*.jpeg|".
    SetDialogTexts(
        CaptionAt(captions, 1, tr("Bilddatei auswählen")),
        CaptionAt(captions, 2, tr("Bildformate") + QStringLiteral(" (*.png *.bmp *.jpg *.jpeg)")));
}

}  // namespace gaugix
