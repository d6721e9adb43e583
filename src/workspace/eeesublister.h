#pragma once

#include <string>

#include "eeeintrag.h"
#include "valuetypes.h"

class QToolButton;

namespace gaugix {

class EEColorSwatch;
class EEField;
class EESubListing;

// Opens a sub-listing: the caption and the arrow button at 332, 7. The sub-listing's rows
// are handed this row's index. Captions: {caption}.
class EEESubLister : public EEEintrag {
    Q_OBJECT
  public:
    EEESubLister(EEListing& owner, const QStringList& captions, EESubListing& sub);

    EESubListing& Sub() const { return sub_; }
    QToolButton* Button() const { return button_; }
    void Open();

  private:
    EESubListing& sub_;
    QToolButton* button_;
};

// An input formula with a colour and a sub-listing ("Eingang" = formula, e.g. a curve of a
// chart): the field at 140, 7, a colour swatch at 290, 7 that opens the colour dialog, and the
// arrow button at 332, 7 that opens the sub-listing. Captions: {caption}, default "Eingang".
class EEEEingColSub : public EEEintrag {
    Q_OBJECT
  public:
    EEEEingColSub(EEListing& owner, const QStringList& captions, Accessor<std::string> text,
                  Accessor<Color> color, EESubListing& sub);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    EEField* Field() const { return field_; }
    EEColorSwatch* Swatch() const { return swatch_; }
    QToolButton* Button() const { return button_; }

  private:
    void ChooseColor();

    Accessor<std::string> text_;
    Accessor<Color> color_;
    EESubListing& sub_;
    EEField* field_;
    EEColorSwatch* swatch_;
    QToolButton* button_;
};

}  // namespace gaugix
