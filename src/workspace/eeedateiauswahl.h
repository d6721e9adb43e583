#pragma once

#include <string>

#include "eedialogs.h"
#include "eeeintrag.h"

class QToolButton;

namespace gaugix {

class EEField;

// A file name: a field at 140, 7, 187 wide and the arrow button at 332, 7 that opens a file
// dialog (starting in the project directory when there is one). The field applies when
// editing is done; a file chosen in the dialog is stored bare when it lies in the project
// directory. Captions: {caption, dialog title, dialog filter}; the kinds below give their
// dialog's defaults.
class EEEDateiauswahl : public EEEintrag {
    Q_OBJECT
  public:
    // The save dialog titled "Dateiname".
    EEEDateiauswahl(EEListing& owner, const QStringList& captions, Accessor<std::string> name);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetCaptions(const QStringList& captions) override;
    EEField* Field() const { return field_; }
    QToolButton* Button() const { return button_; }

  protected:
    EEEDateiauswahl(EEListing& owner, const QStringList& captions, Accessor<std::string> name,
                    EEDialogs::FileMode mode);
    void SetDialogTexts(const QString& title, const QString& filter);

  private:
    void Choose();

    Accessor<std::string> name_;
    EEDialogs::FileMode mode_;
    QString title_;
    QString filter_;
    EEField* field_;
    QToolButton* button_;
};

// The open dialog titled "Datei Öffnen".
class EEEDateiOeffnen : public EEEDateiauswahl {
    Q_OBJECT
  public:
    EEEDateiOeffnen(EEListing& owner, const QStringList& captions, Accessor<std::string> name);
    void SetCaptions(const QStringList& captions) override;
};

// The open dialog titled "Bilddatei auswählen" with the picture formats.
class EEEBildDatei : public EEEDateiauswahl {
    Q_OBJECT
  public:
    EEEBildDatei(EEListing& owner, const QStringList& captions, Accessor<std::string> name);
    void SetCaptions(const QStringList& captions) override;
};

}  // namespace gaugix
