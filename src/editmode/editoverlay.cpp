#include "editmode/editoverlay.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "editmode/editstandin.h"
#include "instruments/framework/gxelement.h"
#include "sheets/background/sheetbackground.h"
#include "sheets/sheet.h"

namespace gaugix {

// A child of the sheet's surface, registered with the sheet, repainted when the background
// changes, and hidden until edit mode shows it.
EditOverlay::EditOverlay(Sheet& sheet) : QWidget(sheet.Surface()), sheet_(sheet) {
    setObjectName(QStringLiteral("editPanel"));
    setFocusPolicy(Qt::ClickFocus);
    sheet.SetOverlay(this);
    connect(&sheet, &Sheet::backgroundChanged, this, qOverload<>(&QWidget::update));
    hide();
}

EditStandIn* EditOverlay::ComponentFor(const GXElement* element) const {
    const auto it = byElement_.find(element);
    return it == byElement_.end() ? nullptr : it->second;
}

void EditOverlay::Sync(bool refreshAll) {
    // Components whose instrument is gone.
    for (auto it = comps_.begin(); it != comps_.end();) {
        EditStandIn* comp = *it;
        if (comp->Element() == nullptr || !sheet_.Holds(comp->Element())) {
            // The entry is found by searching for the component, since its instrument may already
            // be gone.
            for (auto entry = byElement_.begin(); entry != byElement_.end(); ++entry) {
                if (entry->second == comp) {
                    byElement_.erase(entry);
                    break;
                }
            }
            delete comp;
            it = comps_.erase(it);
        } else {
            ++it;
        }
    }
    // New components are created in the instruments' order, so they stack like them.
    for (GXElement* element : sheet_.Elements().Elements()) {
        if (element->IsSubElement) continue;
        EditStandIn* comp = ComponentFor(element);
        if (comp == nullptr) {
            comp = new EditStandIn(*element, this);  // takes its first snapshot when painted
            comps_.push_back(comp);
            byElement_[element] = comp;
            // The component goes with its instrument, however the instrument is deleted.
            connect(element, &QObject::destroyed, this, [this, element] { Remove(element); });
            // Emitted right after creation, so the receiver can connect to the component before
            // any mouse event reaches it.
            emit componentCreated(comp);
        } else if (refreshAll) {
            comp->Refresh();
        }
    }
}

// Raising each component in instrument order leaves the last instrument's component on top.
void EditOverlay::Restack() {
    for (GXElement* element : sheet_.Elements().Elements()) {
        if (EditStandIn* comp = ComponentFor(element)) comp->raise();
    }
}

void EditOverlay::Remove(const GXElement* element) {
    const auto it = byElement_.find(element);
    // Nothing happens if Sync already removed the component.
    if (it == byElement_.end()) return;
    EditStandIn* comp = it->second;
    byElement_.erase(it);
    comps_.erase(std::remove(comps_.begin(), comps_.end(), comp), comps_.end());
    delete comp;
}

void EditOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SheetBackground& background = sheet_.Background();
    background.Paint(painter, rect(), background.EditColor());
}

// Reaches the overlay only where no component lies under the mouse.
void EditOverlay::mousePressEvent(QMouseEvent* event) {
    emit emptySpotPressed(event);
}
void EditOverlay::mouseReleaseEvent(QMouseEvent* event) {
    emit emptySpotReleased(event);
}

}  // namespace gaugix
