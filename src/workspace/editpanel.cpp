/*
 * Overlays one sheet for edit mode: it paints the background in the edit colour and reports clicks
 * on free space. Sync keeps one EditComp per top-level instrument and stacks them in the order of
 * the sheet's instruments.
 */
#include "editpanel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "editcomp.h"
#include "gxelement.h"
#include "sheet.h"
#include "sheetbckgnd.h"

namespace gaugix {

// The panel is a child of the sheet's surface and is registered as its overlay. It repaints on
// every background change and stays hidden until edit mode shows it.
EditPanel::EditPanel(Sheet& sheet) : QWidget(sheet.Surface()), sheet_(sheet) {
    setObjectName(QStringLiteral("editPanel"));
    setFocusPolicy(Qt::ClickFocus);
    sheet.SetOverlay(this);
    connect(&sheet, &Sheet::backgroundChanged, this, qOverload<>(&QWidget::update));
    hide();
}

// A linear search over comps_, returning null when no component shows that instrument.
EditComp* EditPanel::ComponentFor(const GXElement* element) const {
    const auto it = std::find_if(comps_.begin(), comps_.end(),
                                 [element](const EditComp* c) { return c->Element() == element; });
    return it == comps_.end() ? nullptr : *it;
}

void EditPanel::Sync(bool refreshAll) {
    // Components whose instrument is gone.
    for (auto it = comps_.begin(); it != comps_.end();) {
        // Components are removed before new ones are added, so a component of a deleted instrument
        // is never refreshed or raised.
        if ((*it)->Element() == nullptr || !sheet_.Holds((*it)->Element())) {
            delete *it;
            it = comps_.erase(it);
        } else {
            ++it;
        }
    }
    for (GXElement* element : sheet_.Elements().Elements()) {
        // Sub-elements get no component of their own.
        if (element->IsSubElement) continue;
        EditComp* comp = ComponentFor(element);
        if (comp == nullptr) {
            comp = new EditComp(*element, this);  // takes its first snapshot
            comps_.push_back(comp);
            // EditMode connects the new component's mouse and change signals in response to this
            // signal.
            emit componentCreated(comp);
        } else if (refreshAll) {
            comp->Refresh();
        }
    }
    // Keep the stacking of the instruments.
    for (GXElement* element : sheet_.Elements().Elements()) {
        if (EditComp* comp = ComponentFor(element)) comp->raise();
    }
}

void EditPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SheetBckgnd& background = sheet_.Background();
    background.Paint(painter, rect(), background.EditColor());
}

void EditPanel::mousePressEvent(QMouseEvent* event) {
    emit emptySpotPressed(event);
}
void EditPanel::mouseReleaseEvent(QMouseEvent* event) {
    emit emptySpotReleased(event);
}

}  // namespace gaugix
