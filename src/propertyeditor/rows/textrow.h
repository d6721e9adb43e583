#pragma once

#include <string>

#include "propertyeditor/propertyrow.h"

namespace gaugix {

class RowField;

// A text field at 140, 7, 220 wide; applies when editing is done. Captions: {caption}.
// Design name: EEEZeichenfeld.
class TextRow : public PropertyRow {
    Q_OBJECT
  public:
    TextRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    RowField* Field() const { return field_; }

  protected:
    // The input and output rows: the mark ("=" or "=>") before the field and a tint.
    void Decorate(const QString& mark, const QColor& tint);

  private:
    Accessor<std::string> text_;
    RowField* field_;
};

// The input formula row: "Eingang" = formula, tinted blue. Captions: {caption}, default
// "Eingang".
// Design name: EEEEingang.
class InputRow : public TextRow {
    Q_OBJECT
  public:
    InputRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text);
};

// The output row: "Ausgang" => formula, tinted green. Captions: {caption}, default "Ausgang".
// Design name: EEEAusgang.
class OutputRow : public TextRow {
    Q_OBJECT
  public:
    OutputRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text);
};

// Colours of the input and output rows ($00FEEDDC and $00DCFEDF).
QColor InputRowTint();
QColor OutputRowTint();

}  // namespace gaugix
