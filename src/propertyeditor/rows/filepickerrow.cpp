/*
 * Edits a file name property through a field and a dialog button. The field writes its text as
 * typed on done, and the button runs Choose. The dialog's title and filter live in title_ and
 * filter_, which SetCaptions fills through SetDialogTexts. Each kind overrides SetCaptions only to
 * supply its own defaults, and the open and picture kinds reuse the protected constructor with the
 * open mode.
 */
#include "propertyeditor/rows/filepickerrow.h"

#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include "project/filenames.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"

namespace gaugix {

FilePickerRow::FilePickerRow(PropertyListing& owner, const QStringList& captions,
                             Accessor<std::string> name)
    : FilePickerRow(owner, captions, std::move(name), EditorDialogs::FileMode::Save) {
    // The protected constructor sets only the caption text. A virtual call made inside it would
    // reach this class's SetCaptions anyway, so each constructor calls its own SetCaptions after
    // delegation to fill title and filter.
    SetCaptions(captions);
}

FilePickerRow::FilePickerRow(PropertyListing& owner, const QStringList& captions,
                             Accessor<std::string> name, EditorDialogs::FileMode mode)
    : PropertyRow(owner),
      name_(std::move(name)),
      mode_(mode),
      field_(MakeField(140, 7, 187)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(name_, "FilePickerRow");
    MakeCaption(CaptionAt(captions, 0));
    connect(field_, &RowField::done, this, [this] {
        // The typed text is stored without the RelativeName step that Choose applies.
        Write(name_, field_->text().toStdString());
        field_->setModified(false);
    });
    connect(button_, &QToolButton::clicked, this, [this] { Choose(); });
}

void FilePickerRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    SetDialogTexts(CaptionAt(captions, 1, tr("Dateiname")), CaptionAt(captions, 2));
}

void FilePickerRow::SetDialogTexts(const QString& title, const QString& filter) {
    title_ = title;
    filter_ = filter;
}

void FilePickerRow::SetToolTips() {
    button_->setToolTip(tr("Datei wählen"));
}

void FilePickerRow::ReadValue(const Persistent& object) {
    field_->ShowText(QString::fromStdString(Read(name_, object)));
}

void FilePickerRow::FinishEditing() {
    field_->Flush();
}

void FilePickerRow::Choose() {
    if (Target() == nullptr) return;
    EditorDialogs& dialogs = Editor().Dialogs();
    // Without a projectPath callback, the empty string serves both as the dialog's start folder
    // and as the base passed to RelativeName.
    const std::string projectPath = dialogs.projectPath ? dialogs.projectPath() : std::string();
    // A save proposes the file named now, without its folder.
    const QString current = QString::fromStdString(Read(name_, *Target()));
    const EditorDialogs::FileRequest request{
        mode_, title_, filter_, QString::fromStdString(projectPath), QFileInfo(current).fileName()};
    const QString chosen = dialogs.file(window(), request);
    // An empty result writes nothing and leaves the field as it is.
    if (chosen.isEmpty()) return;
    // The chosen path is passed through RelativeName against the project path before it is
    // written.
    Write(name_, RelativeName(chosen.toStdString(), projectPath));
    // The row is reread so that the field shows the stored form of the name, not the full path
    // from the dialog.
    if (Persistent* object = Target()) ReadValue(*object);
}

OpenFileRow::OpenFileRow(PropertyListing& owner, const QStringList& captions,
                         Accessor<std::string> name)
    : FilePickerRow(owner, captions, std::move(name), EditorDialogs::FileMode::Open) {
    // This runs this kind's SetCaptions, so the "Datei öffnen" default replaces the "Dateiname"
    // the base would give.
    SetCaptions(captions);
}

void OpenFileRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    SetDialogTexts(CaptionAt(captions, 1, tr("Datei öffnen")), CaptionAt(captions, 2));
}

PictureFileRow::PictureFileRow(PropertyListing& owner, const QStringList& captions,
                               Accessor<std::string> name)
    : FilePickerRow(owner, captions, std::move(name), EditorDialogs::FileMode::Open) {
    SetCaptions(captions);
}

void PictureFileRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    // Qt's filter form of "Bildformate|*.png;*.bmp;*.jpg;*.jpeg|".
    SetDialogTexts(
        CaptionAt(captions, 1, tr("Bilddatei auswählen")),
        CaptionAt(captions, 2, tr("Bildformate") + QStringLiteral(" (*.png *.bmp *.jpg *.jpeg)")));
}

}  // namespace gaugix
