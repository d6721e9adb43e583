/*
 * Builds the borderless scroll box that holds a listing's rows, keeps the rows in the order they
 * were added, and stacks them from the top on the content widget. ReadValues sets each row's
 * visibility from its rule, reads the object into every row and then lays the rows out again.
 * Place sizes the box, and every sub-listing's box, to the panel. Rows must be added before Layout
 * or ReadValues can see them.
 */
#include "propertyeditor/propertylisting.h"

#include <QLabel>

#include "propertyeditor/propertyrow.h"
#include "propertyeditor/propertysublisting.h"

namespace gaugix {

PropertyListing::PropertyListing(PropertyEditor& editor, QWidget* panel)
    : editor_(editor), box_(new QScrollArea(panel)), content_(new QWidget) {
    box_->setFrameShape(QFrame::NoFrame);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    box_->setPalette(palette);
    box_->setAutoFillBackground(true);
    content_->setAutoFillBackground(false);
    // The width is fixed to the row width, with no horizontal scrolling; the height starts at 0
    // and Layout sets it to the total height of the rows it stacks.
    content_->resize(PropertyRow::kWidth, 0);
    box_->setWidget(content_);
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->hide();
}

PropertyListing::~PropertyListing() {
    // Sub-listings are destroyed first, then the box. The QPointer reads null if the panel has
    // already deleted the box, and deleting null does nothing.
    subs_.clear();
    delete box_.data();
}

PropertyRow* PropertyListing::Entry(const QString& caption) const {
    for (PropertyRow* entry : entries_) {
        if (entry->Caption() != nullptr && entry->Caption()->text() == caption) return entry;
    }
    return nullptr;
}

QRect PropertyListing::BoxGeometry(QSize panelSize) const {
    // Leaves a 2-pixel margin on each side, so a 400 by 300 panel gives 2, 2, 396, 296.
    return {2, 2, panelSize.width() - 4, panelSize.height() - 4};
}

void PropertyListing::AddEntry(PropertyRow* entry) {
    entries_.push_back(entry);
}

PropertySubListing& PropertyListing::AddSubListing() {
    QWidget* panel = box_->parentWidget();
    subs_.push_back(std::make_unique<PropertySubListing>(editor_, panel, *this));
    return *subs_.back();
}

void PropertyListing::Layout() {
    int top = 0;
    for (PropertyRow* entry : entries_) {
        entry->Arrange();
        // Only rows hidden by an explicit hide are skipped. A row that is hidden only because the
        // panel is not shown yet still counts, so the layout also works before the panel appears.
        if (entry->isHidden() && entry->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        entry->move(0, top);
        top += entry->height();
    }
    content_->resize(PropertyRow::kWidth, top);
}

void PropertyListing::ReadValues(const Persistent& object) {
    for (PropertyRow* entry : entries_) {
        const bool shown = entry->ShownFor(object);
        const bool hidden =
            entry->isHidden() && entry->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // When shown equals hidden, the row's state disagrees with its rule, so its visibility
        // changes only then. Rows without a rule keep their visibility.
        if (entry->HasShownRule() && shown == hidden) entry->setVisible(shown);
        entry->ReadValue(object);
    }
    // Rows may have been shown or hidden, and a read may change a caption (an index title).
    Layout();
}

void PropertyListing::FinishEditing() {
    for (PropertyRow* entry : entries_)
        entry->FinishEditing();
}

void PropertyListing::SetRowsFromThirdEnabled(bool enabled) {
    for (std::size_t i = 2; i < entries_.size(); ++i)
        entries_[i]->setEnabled(enabled);
}

void PropertyListing::Place(QSize panelSize) {
    box_->setGeometry(BoxGeometry(panelSize));
    for (const auto& sub : subs_)
        sub->Place(panelSize);
}

}  // namespace gaugix
