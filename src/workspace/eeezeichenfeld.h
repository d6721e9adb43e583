#pragma once

#include <string>

#include "eeeintrag.h"

namespace gaugix {

class EEField;

// A text field at 140, 7, 220 wide; applies when editing is done. Captions: {caption}.
class EEEZeichenfeld : public EEEintrag {
    Q_OBJECT
  public:
    EEEZeichenfeld(EEListing& owner, const QStringList& captions, Accessor<std::string> text);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    EEField* Field() const { return field_; }

  protected:
    // The input and output rows: the mark ("=" or "=>") before the field and a tint.
    void Decorate(const QString& mark, int markX, const QColor& tint);

  private:
    Accessor<std::string> text_;
    EEField* field_;
};

// The input formula row: "Eingang" = formula, tinted blue. Captions: {caption}, default
// "Eingang".
class EEEEingang : public EEEZeichenfeld {
    Q_OBJECT
  public:
    EEEEingang(EEListing& owner, const QStringList& captions, Accessor<std::string> text);
};

// The output row: "Ausgang" => formula, tinted green. Captions: {caption}, default "Ausgang".
class EEEAusgang : public EEEZeichenfeld {
    Q_OBJECT
  public:
    EEEAusgang(EEListing& owner, const QStringList& captions, Accessor<std::string> text);
};

// Colours of the input and output rows ($00FEEDDC and $00DCFEDF).
QColor InputRowTint();
QColor OutputRowTint();

}  // namespace gaugix
