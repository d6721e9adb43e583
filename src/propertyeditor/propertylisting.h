#pragma once

#include <QPointer>
#include <QRect>
#include <QScrollArea>

#include <memory>
#include <vector>

namespace gaugix {

class PropertyRow;
class PropertySubListing;
class Persistent;
class PropertyEditor;

// A property listing: the rows of one object kind, stacked in a borderless scroll box inside
// the property panel. Built once at start-up and shared by all objects of the kind; it holds
// no object, the editor hands the current one to its rows.
//
// Ownership: the scroll box belongs to the panel (Qt parent) and the rows to the scroll box;
// the listing owns its sub-listings. Either side may go first at shutdown.
// Design name: EEListing.
class PropertyListing {
  public:
    PropertyListing(PropertyEditor& editor, QWidget* panel);
    virtual ~PropertyListing();
    PropertyListing(const PropertyListing&) = delete;
    PropertyListing& operator=(const PropertyListing&) = delete;

    PropertyEditor& Editor() const { return editor_; }
    QScrollArea* ScrollBox() const { return box_; }
    // The widget the rows are placed on.
    QWidget* Content() const { return content_; }

    const std::vector<PropertyRow*>& Entries() const { return entries_; }
    const std::vector<std::unique_ptr<PropertySubListing>>& SubListings() const { return subs_; }
    // The first row whose caption reads `caption` (nullptr if none).
    PropertyRow* Entry(const QString& caption) const;

    // The index handed to rows that have none of their own.
    virtual int ActiveIndex() const { return 0; }
    // Where the scroll box lies in a panel of `panelSize`.
    virtual QRect BoxGeometry(QSize panelSize) const;

    void AddEntry(PropertyRow* entry);
    PropertySubListing& AddSubListing();
    // Fits every row to its texts (PropertyRow::Arrange) and stacks the rows that are not
    // hidden from y 0 without gaps.
    void Layout();
    void ReadValues(const Persistent& object);
    void FinishEditing();
    // Enables or disables every row from the third on (the rows an inactive object ignores).
    void SetRowsFromThirdEnabled(bool enabled);
    void Place(QSize panelSize);

  private:
    PropertyEditor& editor_;
    QPointer<QScrollArea> box_;
    QWidget* content_;
    std::vector<PropertyRow*> entries_;
    std::vector<std::unique_ptr<PropertySubListing>> subs_;
};

}  // namespace gaugix
