#pragma once

#include <string>

#include "propertyeditor/editordialogs.h"
#include "propertyeditor/propertyrow.h"

class QToolButton;

namespace gaugix {

class RowField;

// A file name: a field at 140, 7, 187 wide and the arrow button at 332, 7 that opens a file
// dialog (starting in the project directory when there is one). The field applies when
// editing is done; a file chosen in the dialog is stored bare when it lies in the project
// directory. Captions: {caption, dialog title, dialog filter}; the kinds below give their
// dialog's defaults.
// Design name: EEEDateiauswahl.
class FilePickerRow : public PropertyRow {
    Q_OBJECT
  public:
    // The save dialog titled "Dateiname".
    FilePickerRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> name);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    RowField* Field() const { return field_; }
    QToolButton* Button() const { return button_; }

  protected:
    FilePickerRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> name,
                  EditorDialogs::FileMode mode);
    void SetDialogTexts(const QString& title, const QString& filter);

  private:
    void Choose();

    Accessor<std::string> name_;
    EditorDialogs::FileMode mode_;
    QString title_;
    QString filter_;
    RowField* field_;
    QToolButton* button_;
};

// The open dialog titled "Datei Öffnen".
// Design name: EEEDateiOeffnen.
class OpenFileRow : public FilePickerRow {
    Q_OBJECT
  public:
    OpenFileRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> name);
    void SetCaptions(const QStringList& captions) override;
};

// The open dialog titled "Bilddatei auswählen" with the picture formats.
// Design name: EEEBildDatei.
class PictureFileRow : public FilePickerRow {
    Q_OBJECT
  public:
    PictureFileRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> name);
    void SetCaptions(const QStringList& captions) override;
};

}  // namespace gaugix
