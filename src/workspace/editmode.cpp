/*
 * Keeps one EditPanel per sheet, created on first use by PanelFor, and routes its components'
 * mouse signals into the selection logic. selection_ and frames_ grow together in AddToSelection
 * and are emptied together in ClearSelection, so index i of one matches index i of the other. A
 * left release with exactly one selected instrument opens the property editor. Any other release
 * closes it. Switching sheets closes the editor and clears the selection first, and the new
 * current sheet is refreshed only while the mode is on.
 */
#include "editmode.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

#include "editcomp.h"
#include "editpanel.h"
#include "gxelement.h"
#include "propertyeditor.h"
#include "sheet.h"
#include "sheetlist.h"

namespace gaugix {

namespace {

// A ring of kFrameWidth pixels around a component; the inside stays see-through.
class SelectionFrame : public QWidget {
  public:
    explicit SelectionFrame(QWidget* parent) : QWidget(parent) {
        // Clicks pass through the frame to the component it surrounds.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Around(const QRect& inner) {
        const int w = EditMode::kFrameWidth;
        setGeometry(inner.adjusted(-w, -w, w, w));
        // The mask cuts out the inner rectangle. A 100×50 component gets a 106×56 frame, of which
        // only the outer 3-pixel ring is drawn.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(w, w, -w, -w))));
        raise();
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0x5A, 0xC4, 0xCF));
    }
};

}  // namespace

EditMode::EditMode(SheetList& sheets, PropertyEditor& editor) : sheets_(sheets), editor_(editor) {
    // The selected components belong to the old sheet's panel, so the selection is dropped before
    // the switch.
    connect(&sheets_, &SheetList::aboutToChangeSheet, this, [this] {
        editor_.Close();
        ClearSelection();
    });
    connect(&sheets_, &SheetList::currentSheetChanged, this, [this] {
        if (on_) RefreshSheet(sheets_.Current());
    });
}

EditMode::~EditMode() {
    ClearSelection();
}

// Looks up the sheet's panel, or creates one and wires it: new components are wired, empty-spot
// clicks are routed, and the map entry is removed when the panel is destroyed.
EditPanel& EditMode::PanelFor(Sheet& sheet) {
    auto it = panels_.find(&sheet);
    if (it != panels_.end()) return *it->second;
    auto* panel = new EditPanel(sheet);
    panels_[&sheet] = panel;
    connect(panel, &EditPanel::componentCreated, this, [this](EditComp* comp) { Wire(comp); });
    connect(panel, &EditPanel::emptySpotPressed, this, [this] { EmptySpotPressed(); });
    // The sheet's address serves only as the map key. The selection is cleared because its
    // components may have lived in this panel.
    connect(panel, &QObject::destroyed, this, [this, &sheet] {
        panels_.erase(&sheet);
        ClearSelection();
    });
    // A new panel follows the current mode.
    panel->setVisible(on_);
    return *panel;
}

void EditMode::Wire(EditComp* comp) {
    connect(comp, &EditComp::pressed, this, &EditMode::Pressed);
    connect(comp, &EditComp::released, this, &EditMode::Released);
    // Removing only one entry would leave the frames out of step, so the whole selection is
    // dropped.
    connect(comp, &QObject::destroyed, this, [this, comp] {
        const auto it = std::find(selection_.begin(), selection_.end(), comp);
        if (it != selection_.end()) ClearSelection();
    });
    if (GXElement* element = comp->Element()) {
        // The property editor and the setters report every change of bounds or look.
        connect(element, &GXElement::editFrameChanged, comp, [this, comp] {
            comp->Refresh();
            UpdateFrames();
        });
    }
}

void EditMode::SetEditMode(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on_) {
        RefreshAll();
    } else {
        ClearSelection();
    }
    // This loop also creates panels for sheets that have none, even when switching off. Raising
    // keeps each overlay above the instruments.
    for (int i = 0; i < sheets_.Count(); ++i) {
        EditPanel& panel = PanelFor(sheets_.At(i));
        panel.setVisible(on_);
        if (on_) panel.raise();
    }
}

void EditMode::RefreshSheet(Sheet& sheet) {
    PanelFor(sheet).Sync();
}

void EditMode::AddNewComponents(Sheet& sheet) {
    // Passing false keeps the snapshots of existing components.
    PanelFor(sheet).Sync(false);
}

void EditMode::RefreshAll() {
    for (int i = 0; i < sheets_.Count(); ++i)
        RefreshSheet(sheets_.At(i));
}

void EditMode::ClearSelection() {
    for (QWidget* frame : frames_)
        delete frame;
    frames_.clear();
    selection_.clear();
}

void EditMode::AddFrame(EditComp* comp) {
    auto* frame = new SelectionFrame(comp->parentWidget());
    frame->Around(comp->geometry());
    frames_.push_back(frame);
}

// An instrument on no sheet is ignored. If its component does not exist yet, the sheet is synced,
// which also retakes every snapshot, and the lookup is tried again.
void EditMode::AddToSelection(GXElement* element) {
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return;
    EditComp* comp = PanelFor(sheets_.At(index)).ComponentFor(element);
    if (comp == nullptr) {
        RefreshSheet(sheets_.At(index));
        comp = PanelFor(sheets_.At(index)).ComponentFor(element);
    }
    // Beyond kMaxSelection, further instruments are silently not added.
    if (comp == nullptr || static_cast<int>(selection_.size()) >= kMaxSelection) return;
    if (std::find(selection_.begin(), selection_.end(), comp) != selection_.end()) return;
    selection_.push_back(comp);
    AddFrame(comp);
}

std::vector<GXElement*> EditMode::Selection() const {
    std::vector<GXElement*> elements;
    for (EditComp* comp : selection_) {
        // Components whose instrument is gone are left out.
        if (comp->Element() != nullptr) elements.push_back(comp->Element());
    }
    return elements;
}

void EditMode::UpdateFrames() {
    for (std::size_t i = 0; i < selection_.size() && i < frames_.size(); ++i) {
        // The cast holds because only AddFrame fills frames_, and only with SelectionFrame
        // objects.
        static_cast<SelectionFrame*>(frames_[i])->Around(selection_[i]->geometry());
    }
}

void EditMode::Pressed(EditComp* comp, QMouseEvent* event) {
    if (!on_) return;
    sheets_.Current().setFocus();
    // Without Ctrl the click replaces the selection. A Ctrl-click on an instrument that is already
    // selected changes nothing.
    if (!(event->modifiers() & Qt::ControlModifier)) ClearSelection();
    if (comp->Element() != nullptr) AddToSelection(comp->Element());
}

// Frames are re-placed first, because the components may have moved or been resized since the
// press.
void EditMode::Released(EditComp*, QMouseEvent* event) {
    if (!on_) return;
    UpdateFrames();
    if (event->button() == Qt::LeftButton) {
        emit closeChannelTable();
        if (selection_.size() == 1 && selection_.front()->Element() != nullptr) {
            editor_.ShowFor(selection_.front()->Element());
        } else {
            editor_.Close();
        }
    } else if (event->button() == Qt::RightButton) {
        editor_.Close();
        emit closeChannelTable();
    }
    sheets_.Current().setFocus();
}

// A click on the bare overlay deselects everything and closes both the editor and the channel
// table.
void EditMode::EmptySpotPressed() {
    if (!on_) return;
    ClearSelection();
    editor_.Close();
    emit closeChannelTable();
    sheets_.Current().setFocus();
}

}  // namespace gaugix
