/*
 * A scroll area holding one listing's rows, stacked from the top by Layout in the order they were
 * added. ReadValues and FinishEditing pass on to each row in that order. Sub-listings are owned
 * here, are built on the same panel, and are placed together with this listing.
 */
#include "eelisting.h"

#include <QLabel>

#include "eeeintrag.h"
#include "eesublisting.h"

namespace gaugix {

EEListing::EEListing(PropertyEditor& editor, QWidget* panel)
    : editor_(editor), box_(new QScrollArea(panel)), content_(new QWidget) {
    box_->setFrameShape(QFrame::NoFrame);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    box_->setPalette(palette);
    box_->setAutoFillBackground(true);
    content_->setAutoFillBackground(false);
    // The width is fixed at the row width; Layout sets the height to the sum of the row heights.
    content_->resize(EEEintrag::kWidth, 0);
    box_->setWidget(content_);
    box_->setFocusPolicy(Qt::StrongFocus);
    // A listing starts hidden.
    box_->hide();
}

EEListing::~EEListing() {
    // Sub-listings go first. Deleting the box then deletes the content widget and its rows as Qt
    // children; a QPointer that is already null makes the delete do nothing.
    subs_.clear();
    delete box_.data();
}

EEEintrag* EEListing::Entry(const QString& caption) const {
    for (EEEintrag* entry : entries_) {
        // Rows without a caption are skipped. With duplicate captions, the first row added wins.
        if (entry->Caption() != nullptr && entry->Caption()->text() == caption) return entry;
    }
    return nullptr;
}

QRect EEListing::BoxGeometry(QSize panelSize) const {
    return {2, 2, panelSize.width() - 4, panelSize.height() - 4};
}

void EEListing::AddEntry(EEEintrag* entry) {
    entries_.push_back(entry);
}

EESubListing& EEListing::AddSubListing() {
    QWidget* panel = box_->parentWidget();
    subs_.push_back(std::make_unique<EESubListing>(editor_, panel, *this));
    return *subs_.back();
}

void EEListing::Layout() {
    int top = 0;
    for (EEEintrag* entry : entries_) {
        // Only rows hidden explicitly are skipped. Rows that are just not yet shown still take up
        // space.
        if (entry->isHidden() && entry->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        entry->move(0, top);
        top += entry->height();
    }
    content_->resize(EEEintrag::kWidth, top);
}

void EEListing::ReadValues(const Persistent& object) {
    for (EEEintrag* entry : entries_)
        entry->ReadValue(object);
}

void EEListing::FinishEditing() {
    for (EEEintrag* entry : entries_)
        entry->FinishEditing();
}

void EEListing::SetRowsFromThirdEnabled(bool enabled) {
    // The first two rows, index 0 and 1, keep their enabled state; every row after them follows
    // enabled.
    for (std::size_t i = 2; i < entries_.size(); ++i)
        entries_[i]->setEnabled(enabled);
}

void EEListing::Place(QSize panelSize) {
    box_->setGeometry(BoxGeometry(panelSize));
    for (const auto& sub : subs_)
        sub->Place(panelSize);
}

}  // namespace gaugix
