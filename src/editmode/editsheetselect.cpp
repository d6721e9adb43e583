/*
 * Keeps the edit-mode selection as entries that pair a component with a ring-shaped frame widget,
 * created as a sibling in the component's parent. Add builds and places the frame; UpdateFrames
 * puts frames back around components that moved; HideFrames hides them; Remove and Clear delete
 * them. Each entry holds a raw key that is only compared, plus QPointers that read as null once
 * the component or frame is destroyed, so a component that is being torn down can still be found
 * and dropped.
 */
#include "editmode/editsheetselect.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>

#include "editmode/editstandin.h"

namespace gaugix {

namespace {

// The frame colour, $00CFC45A.
const QColor kFrameColor(0x5A, 0xC4, 0xCF);

// A ring of kFrameWidth pixels around a component; the inside stays see-through and mouse
// input passes through the whole frame.
class SelectionFrame : public QWidget {
  public:
    // Clicks on the ring reach whatever lies under it, so the frame never takes input from the
    // component it surrounds.
    explicit SelectionFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Around(const QRect& inner) {
        const int w = SheetSelect::kFrameWidth;
        setGeometry(inner.adjusted(-w, -w, w, w));
        // The mask is the whole rectangle minus its inner part: with w = 3 and a 50x20 component,
        // the widget is 56x26 and only the outer 3-pixel band is shown.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(w, w, -w, -w))));
        // Raised so that sibling components stacked later do not cover the frame.
        raise();
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kFrameColor); }
};

}  // namespace

SheetSelect::~SheetSelect() {
    Clear();
}

void SheetSelect::Add(EditStandIn* comp) {
    // A null component, a duplicate, or a list already holding 100 entries leaves the selection
    // unchanged.
    if (comp == nullptr || Contains(comp) || Count() >= kMaxSelection) return;
    // The component's parent is used so that the component's geometry is already in the frame's
    // coordinates.
    auto* frame = new SelectionFrame(comp->parentWidget());
    frame->Around(comp->geometry());
    entries_.push_back({comp, comp, frame});
}

void SheetSelect::Clear() {
    // Taken out first: deleting a frame must not find itself still listed.
    std::vector<Entry> entries;
    entries.swap(entries_);
    for (Entry& entry : entries)
        delete entry.frame.data();
}

void SheetSelect::Remove(const EditStandIn* comp) {
    // A component being destroyed already reads as null here.
    std::vector<QWidget*> frames;
    // Entries whose component is already destroyed are removed here too; frames are deleted only
    // after the list has been rewritten.
    std::erase_if(entries_, [comp, &frames](const Entry& entry) {
        const bool gone = entry.key == comp || entry.comp.isNull();
        if (gone) frames.push_back(entry.frame.data());
        return gone;
    });
    for (QWidget* frame : frames)
        delete frame;
}

bool SheetSelect::Contains(const EditStandIn* comp) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [comp](const Entry& entry) { return entry.key == comp; });
}

std::vector<EditStandIn*> SheetSelect::Components() const {
    std::vector<EditStandIn*> comps;
    comps.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        // Components that are already destroyed are skipped, so the result can be shorter than
        // Count().
        if (entry.comp) comps.push_back(entry.comp.data());
    }
    return comps;
}

void SheetSelect::UpdateFrames() {
    for (Entry& entry : entries_) {
        if (entry.comp && entry.frame)
            static_cast<SelectionFrame*>(entry.frame.data())->Around(entry.comp->geometry());
    }
}

void SheetSelect::HideFrames() {
    for (Entry& entry : entries_) {
        if (entry.frame) entry.frame->hide();
    }
}

}  // namespace gaugix
