#pragma once

#include <optional>

#include "project/valuetypes.h"
#include "propertyeditor/propertyrow.h"

class QToolButton;

namespace gaugix {

class ColorSwatch;
class RowField;

// A colour: a field at 140, 7, 90 wide showing it as "#RRGGBB", a swatch showing the colour,
// and the arrow button at 332, 7 that opens the colour dialog (so does the swatch). When
// editing is done the field applies "#RRGGBB", a colour name ("red", "navy") or the project
// file's own form "$00BBGGRR"; any other text is not applied and stays until the row is read
// again. The dialog writes the chosen colour. Captions: {caption}.
// Design name: EEEFarbe.
class ColorRow : public PropertyRow {
    Q_OBJECT
  public:
    ColorRow(PropertyListing& owner, const QStringList& captions, Accessor<Color> color);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetToolTips() override;
    RowField* Field() const { return field_; }

    // The colour shown for `color`: "#RRGGBB".
    static QString Format(Color color);
    // The colour a typed text names (see above), or nullopt.
    static std::optional<Color> Parse(const QString& text);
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
