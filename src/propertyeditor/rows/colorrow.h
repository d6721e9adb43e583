#pragma once

#include "project/valuetypes.h"
#include "propertyeditor/propertyrow.h"

class QToolButton;

namespace gaugix {

class ColorSwatch;
class RowField;

// A colour: a field at 140, 7, 90 wide showing "$" and 8 hex digits ($00BBGGRR), a swatch
// showing the colour, and the arrow button at 332, 7 that opens the colour dialog (so does
// the swatch). The field applies when editing is done and its text is "$" with hex digits
// or a decimal number; the dialog writes the chosen colour. Captions: {caption}.
// Design name: EEEFarbe.
class ColorRow : public PropertyRow {
    Q_OBJECT
  public:
    ColorRow(PropertyListing& owner, const QStringList& captions, Accessor<Color> color);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    RowField* Field() const { return field_; }
    ColorSwatch* Swatch() const { return swatch_; }
    QToolButton* Button() const { return button_; }

  private:
    void Apply();
    void Choose();
    void ShowColor(Color color);

    Accessor<Color> color_;
    RowField* field_;
    ColorSwatch* swatch_;
    QToolButton* button_;
};

}  // namespace gaugix
