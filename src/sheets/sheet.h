#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "instruments/framework/elementwalks.h"
#include "project/persistent.h"
#include "project/setfile.h"
#include "sheets/background/sheetbackground.h"

class QScrollArea;

namespace gaugix {

class SheetScroller;
class Terminal;

// One sheet of the workspace: a borderless scrollable surface carrying instruments, painted
// with the background's run colour and picture. Hidden unless it is the current sheet.
//
// The scroll area and the surface are built the first time they are needed: when the sheet is
// shown, gets an instrument or an overlay, or someone asks for them (Surface, ScrollArea). A
// project of thousands of sheets that nobody has looked at yet costs one widget per sheet.
// Built() tells whether that happened.
//
// Ownership: the sheet owns its background, its surface and, through the surface (their Qt
// parent), its instruments. Its element list names them in creation order, which is also the
// save order; sub-elements stand after their owner and are destroyed with it.
// Destroying a sheet first unregisters all its instruments from the hub, so the hub must
// outlive every sheet. User-interface thread only.
//
// Kept blocks: blocks of kinds this version does not know, read from the project file, stay
// with the sheet and are saved again right after the sheet's own block (anchor nullptr) or
// after the instrument they followed. Deleting that instrument hands them to the instrument
// before it; clearing or deleting the sheet deletes them.
//
// Keys: the sheet takes the keyboard focus and scrolls on arrow and page keys like a scroll
// area; edit mode's key handler takes them first through an event filter on the sheet.
//
// Edit mode: an overlay given to SetOverlay becomes a child of the surface, covers it whole
// (following its size) and is kept above every instrument, also above instruments added later.
// The overlay paints itself, typically with Background().Paint(painter, rect, EditColor()).
class Sheet : public QWidget, public Persistent {
    Q_OBJECT
  public:
    Sheet(Terminal& hub, QWidget* parent);
    ~Sheet() override;

    // The widget instruments are children of; its coordinates are the sheet's coordinates.
    // Builds the sheet's widgets if they are not there yet.
    QWidget* Surface();
    // The scroll area showing the surface (built likewise).
    QScrollArea* ScrollArea();
    bool Built() const { return surface_ != nullptr; }
    SheetBackground& Background() { return background_; }
    const SheetBackground& Background() const { return background_; }
    ElementList& Elements() { return elements_; }
    const ElementList& Elements() const { return elements_; }
    Terminal& Hub() const { return hub_; }

    // A transient sheet is shown like the others but is no part of the project: saving skips
    // it with its instruments, and edit steps ignore it (the quick view's sheet).
    bool Transient() const { return transient_; }
    void SetTransient(bool transient) { transient_ = transient; }

    // Takes an instrument created elsewhere: makes it a child of the surface (keeping its
    // position), shows it unless it was hidden on purpose, and appends it to the element list,
    // followed by its sub-elements (GXElement::SubElements), which are only listed, never moved
    // out of their owner.
    void AddElement(GXElement* element);
    // Unregisters the instrument and its sub-elements from the hub, takes them out of the
    // element list and deletes the instrument (which deletes its sub-elements). Ignored for a
    // sub-element, which only its owner removes.
    void DeleteElement(GXElement* element);
    // Deletes every instrument, last to first.
    void Clear();
    bool Holds(const GXElement* element) const;
    // Stacking: puts the instrument (with its sub-elements) in front of or behind all others,
    // both on the surface and in the element list, so that a saved project keeps the order.
    // The overlay stays on top. Ignored for a sub-element or an instrument of another sheet.
    void BringToFront(GXElement* element);
    void SendToBack(GXElement* element);
    // The instrument's place among the sheet's instruments (sub-elements not counted), from
    // the back; -1 for a sub-element or an instrument of another sheet.
    int StackIndex(const GXElement* element) const;
    // Puts the instrument at that place (clamped), on the surface and in the element list.
    void MoveToStackIndex(GXElement* element, int index);

    // Puts `overlay` on top of the surface (nullptr removes the current one, which then stays
    // with its owner). Showing and hiding it is the caller's (edit mode). The sheet does not delete
    // an overlay it did not create, beyond the Qt parent rule: an overlay still set when the sheet
    // dies is deleted with the surface.
    void SetOverlay(QWidget* overlay);
    QWidget* Overlay() const { return overlay_; }

    // A block of an unknown kind to be saved after `after` (nullptr: right after the sheet's
    // own block), after the blocks already kept there. `after` must be a listed instrument
    // that is not a sub-element, or nullptr; anything else is kept after the sheet's block.
    void Keep(KeptBlock block, const GXElement* after);
    struct Kept {
        const GXElement* after;
        KeptBlock block;
    };
    const std::vector<Kept>& KeptBlocks() const { return kept_; }

  signals:
    // The background changed its look; an overlay painting the background repaints on it.
    void backgroundChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    void UpdateSurfaceSize();
    void GrowSurfaceFor(const QWidget& element);
    void ScheduleSurfaceUpdate();
    void BackgroundChanged();
    std::vector<GXElement*> WithSubElements(GXElement* element) const;

    Terminal& hub_;
    SheetBackground background_;
    // Built on first use.
    SheetScroller* scroller_ = nullptr;
    QWidget* surface_ = nullptr;
    QPointer<QWidget> overlay_;
    ElementList elements_;
    std::vector<Kept> kept_;
    bool surfaceUpdatePending_ = false;
    bool transient_ = false;
};

}  // namespace gaugix
