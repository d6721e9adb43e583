#pragma once

#include "project/valuetypes.h"
#include "propertyeditor/propertyrow.h"

class QToolButton;

namespace gaugix {

class ColorSwatch;
class RowField;

// A font: its family (shown, not typed) at 140, 7, 110 wide, its size field, a swatch with the
// font colour at 292, 7, and the arrow button at 332, 7 that opens the font dialog. Family and
// size are those the instrument draws with: a font stored without them ("default", size 0)
// shows the application font's. The size field applies an integer size; the swatch opens the
// colour dialog for the font colour; each writes the whole font. Captions: {caption}.
// Design name: EEEFont.
class FontRow : public PropertyRow {
    Q_OBJECT
  public:
    FontRow(PropertyListing& owner, const QStringList& captions, Accessor<FontSpec> font);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    RowField* NameField() const { return name_; }
    RowField* SizeField() const { return size_; }
    ColorSwatch* Swatch() const { return swatch_; }
    QToolButton* Button() const { return button_; }

  private:
    void ApplySize();
    void ChooseColor();
    void ChooseFont();
    void ShowFont(const FontSpec& font);
    void WriteFont(const FontSpec& font);

    Accessor<FontSpec> font_;
    RowField* name_;
    RowField* size_;
    ColorSwatch* swatch_;
    QToolButton* button_;
};

}  // namespace gaugix
