#pragma once

#include "propertyeditor/propertylisting.h"

namespace gaugix {

// A listing opened from a row of its parent listing; while open it covers the parent and the
// bottom bar with "Zurück" leads back. Its scroll box leaves the bottom bar free.
// Design name: EESubListing.
class PropertySubListing : public PropertyListing {
  public:
    static constexpr int kBarRoom = 39;

    PropertySubListing(PropertyEditor& editor, QWidget* panel, PropertyListing& parent);

    PropertyListing& Parent() const { return parent_; }
    // The row that opens it (set by that row).
    PropertyRow* Opener() const { return opener_; }
    void SetOpener(PropertyRow* opener) { opener_ = opener; }

    // The opener's index, handed to the rows without one of their own.
    int ActiveIndex() const override { return index_; }
    void SetActiveIndex(int index) { index_ = index; }
    QRect BoxGeometry(QSize panelSize) const override;

  private:
    PropertyListing& parent_;
    PropertyRow* opener_ = nullptr;
    int index_ = 0;
};

}  // namespace gaugix
