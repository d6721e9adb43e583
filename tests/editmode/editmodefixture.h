// The program's main window in edit mode, with helpers that place instruments and drive the
// edit overlay with the mouse and the keyboard. Shared by the edit-mode, copy-and-paste and
// channel-table tests.
#pragma once

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editmode/editstandin.h"
#include "editmode/editmode.h"
#include "editmode/editoverlay.h"
#include "mainwindow/filehandling.h"
#include "instruments/framework/gxelement.h"
#include "mainwindow/mainform.h"
#include "support/scratchworkdir.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

class EditModeFixture : public ::testing::Test {
  protected:
    EditModeFixture() {
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        window->resize(1280, 800);
        window->show();
        window->DeferredStartup();
        window->Files().showError = [this](const QString& text) { errors << text; };
        // Context menus are recorded instead of popped up; tests trigger their entries.
        window->Edit().openMenu = [this](QMenu& menu, const QPoint&) { openedMenu = &menu; };
    }
    ~EditModeFixture() override { window.reset();
        core.reset(); }

    EditMode& Edit() { return window->Edit(); }
    Sheet& Current() { return window->Sheets().Current(); }
    EditOverlay& Overlay() { return Edit().PanelFor(Current()); }
    const std::vector<GXElement*>& Elements() { return Current().Elements().Elements(); }
    EditStandIn* Comp(GXElement* element) { return Overlay().ComponentFor(element); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A numeric display (or another built kind) on the current sheet.
    GXElement* Add(QPoint position, const std::string& source = {},
                   const char* className = "GXNumericDisp") {
        GXElement* element = window->AddInstrument(className);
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
        SheetTabStrip& strip = window->Sheets().Strip();
        strip.NewTab();
        strip.SelectIndex(strip.Count() - 1);
    }

    std::unique_ptr<AppCore> core;

    std::unique_ptr<MainForm> window;
    QStringList errors;
    QMenu* openedMenu = nullptr;

  private:
    QTemporaryDir dir_;
    test::ScratchWorkDir scratch_{dir_.path()};
};

}  // namespace gaugix
