#pragma once

#include <QPoint>
#include <QTest>

#include <string>
#include <vector>

#include "editmode/editmode.h"
#include "editmode/editoverlay.h"
#include "editmode/editstandin.h"
#include "instruments/framework/gxelement.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix::testing {

// Works edit mode as the user does: places instruments and drives the edit overlay with the
// mouse and the keyboard. A fixture derives from it and says where edit mode, the sheets and
// the property editor are, and how an instrument menu adds an instrument.
class EditModeDriver {
  public:
    virtual ~EditModeDriver() = default;

    virtual EditMode& Edit() = 0;
    virtual SheetList& Sheets() = 0;
    virtual PropertyEditor& Editor() = 0;
    // A new instrument of the catalogue class on the current sheet, as the instrument menus
    // add it.
    virtual GXElement* Create(const char* className) = 0;

    Sheet& Current() { return Sheets().Current(); }
    EditOverlay& Overlay() { return Edit().PanelFor(Current()); }
    const std::vector<GXElement*>& Elements() { return Current().Elements().Elements(); }
    EditStandIn* Comp(GXElement* element) { return Overlay().ComponentFor(element); }

    // A numeric display (or another built kind) on the current sheet.
    GXElement* Add(QPoint position, const std::string& source = {},
                   const char* className = "GXNumericDisp") {
        GXElement* element = Create(className);
        element->SetPositionX(position.x());
        element->SetPositionY(position.y());
        element->SetSource(source);
        return element;
    }

    void Click(GXElement* element, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Comp(element), button, modifiers, QPoint(5, 5));
    }
    void CtrlClick(GXElement* element) { Click(element, Qt::ControlModifier); }

    // Presses on the instrument's image, moves in three steps by `by` (in sheet coordinates,
    // wherever the image has gone meanwhile) and, unless told otherwise, releases.
    void Drag(GXElement* element, QPoint by, Qt::KeyboardModifiers modifiers = {},
              bool release = true) {
        EditStandIn* comp = Comp(element);
        QWidget* overlay = comp->parentWidget();
        const QPoint start = comp->mapTo(overlay, QPoint(5, 5));
        QTest::mousePress(comp, Qt::LeftButton, modifiers, QPoint(5, 5));
        for (int step = 1; step <= 3; ++step) {
            const QPoint target = start + QPoint(by.x() * step / 3, by.y() * step / 3);
            QTest::mouseEvent(QTest::MouseMove, comp, Qt::NoButton, modifiers,
                              comp->mapFrom(overlay, target));
        }
        if (release) {
            QTest::mouseRelease(comp, Qt::LeftButton, modifiers,
                                comp->mapFrom(overlay, start + by));
        }
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Current(), static_cast<Qt::Key>(key), modifiers);
    }

    // Adds a sheet at the end and makes it current, as the tab strip's "new sheet" does.
    void NewSheet() {
        SheetTabStrip& strip = Sheets().Strip();
        strip.NewTab();
        strip.SelectIndex(strip.Count() - 1);
    }
};

}  // namespace gaugix::testing
