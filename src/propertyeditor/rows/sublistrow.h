#pragma once

#include <string>

#include "project/valuetypes.h"
#include "propertyeditor/propertyrow.h"

class QToolButton;

namespace gaugix {

class ColorSwatch;
class RowField;
class PropertySubListing;

// Opens a sub-listing: the caption (with the room up to the button) and the arrow button at
// 332, 7. The sub-listing's rows are handed this row's index. Captions: {caption}.
// Design name: EEESubLister.
class SubListRow : public PropertyRow {
    Q_OBJECT
  public:
    SubListRow(PropertyListing& owner, const QStringList& captions, PropertySubListing& sub);

    PropertySubListing& Sub() const { return sub_; }
    QToolButton* Button() const { return button_; }
    void Open();
    void SetToolTips() override;

  private:
    PropertySubListing& sub_;
    QToolButton* button_;
};

// An input formula with a colour and a sub-listing ("Eingang" = formula, e.g. a curve of a
// chart): the field at 140, 7, a colour swatch at 290, 7 that opens the colour dialog, and the
// arrow button at 332, 7 that opens the sub-listing. Captions: {caption}, default "Eingang".
// Design name: EEEEingColSub.
class InputColorSubListRow : public PropertyRow {
    Q_OBJECT
  public:
    InputColorSubListRow(PropertyListing& owner, const QStringList& captions,
                         Accessor<std::string> text, Accessor<Color> color,
                         PropertySubListing& sub);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetToolTips() override;
    RowField* Field() const { return field_; }
    ColorSwatch* Swatch() const { return swatch_; }
    QToolButton* Button() const { return button_; }

  private:
    void ChooseColor();

    Accessor<std::string> text_;
    Accessor<Color> color_;
    PropertySubListing& sub_;
    RowField* field_;
    ColorSwatch* swatch_;
    QToolButton* button_;
};

}  // namespace gaugix
