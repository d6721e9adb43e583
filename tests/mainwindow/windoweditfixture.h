// The program's main window in edit mode, driven as the user does (see EditModeDriver), for
// tests of what the window wires around edit mode.
#pragma once

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "editmode/editmode.h"
#include "editmode/editmodedriver.h"
#include "instruments/framework/gxelement.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/quietquestions.h"
#include "propertyeditor/propertyeditor.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "support/findpart.h"
#include "support/scratchworkdir.h"

namespace gaugix {

using testing::FindPart;

class WindowEditFixture : public ::testing::Test, public testing::EditModeDriver {
  protected:
    WindowEditFixture() {
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        testing::AnswerQuestionsQuietly(*window);
        window->resize(1280, 800);
        window->show();
        window->DeferredStartup();
        FindPart<FileHandling>(*window).showError = [this](const QString& text) { errors << text; };
        // Context menus are recorded instead of popped up; tests trigger their entries.
        FindPart<EditMode>(*window).openMenu = [this](QMenu& menu, const QPoint&) {
            openedMenu = &menu;
        };
    }
    ~WindowEditFixture() override {
        window.reset();
        core.reset();
    }

    EditMode& Edit() override { return FindPart<EditMode>(*window); }
    SheetList& Sheets() override { return FindPart<SheetList>(*window); }
    PropertyEditor& Editor() override { return FindPart<PropertyEditor>(*window); }
    GXElement* Create(const char* className) override { return window->AddInstrument(className); }

    std::unique_ptr<AppCore> core;
    std::unique_ptr<MainForm> window;
    QStringList errors;
    QMenu* openedMenu = nullptr;

  private:
    QTemporaryDir dir_;
    test::ScratchWorkDir scratch_{dir_.path()};
};

}  // namespace gaugix
