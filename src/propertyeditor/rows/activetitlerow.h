#pragma once

#include "propertyeditor/propertyrow.h"

class QCheckBox;

namespace gaugix {

// The title row with the box "Aktiv". It carries the object's disabled flag, shown inverted:
// the box is ticked while the object is not disabled. Reading and ticking both enable the
// listing's rows from the third on only while the box is ticked, and draw the title black
// (ticked) or grey. Captions: {title, box text}.
// Design name: EEETitelActive.
class ActiveTitleRow : public PropertyRow {
    Q_OBJECT
  public:
    ActiveTitleRow(PropertyListing& owner, const QStringList& captions, Accessor<bool> disabled);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    QCheckBox* Box() const { return box_; }

  protected:
    int ArrangeControls() override;

  private:
    void ShowActive(bool active);

    Accessor<bool> disabled_;
    QCheckBox* box_;
};

}  // namespace gaugix
