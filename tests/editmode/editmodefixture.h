// Edit mode on the program's core without the main window: a shown window holding the sheets
// and the property panel, the sheets attached to the core, the editor with every kind's page,
// copy and paste, and edit mode switched on. Shared by the edit-mode and copy-and-paste tests.
#pragma once

#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "appcore/instrumentfactory.h"
#include "comm/terminal.h"
#include "editmode/copypaste.h"
#include "editmode/editmodedriver.h"
#include "editmode/history/edithistory.h"
#include "instruments/framework/elementwalks.h"
#include "project/filenames.h"
#include "propertyeditor/propertyeditor.h"
#include "support/scratchworkdir.h"

namespace gaugix {

class EditModeFixture : public ::testing::Test, public testing::EditModeDriver {
  protected:
    EditModeFixture() {
        window.resize(1280, 800);
        host->setGeometry(0, 120, 880, 680);
        panel->setGeometry(880, 120, 400, 680);
        core.AttachSheets(sheets);
        InstrumentFactory::BuildListings(editor);
        window.show();
        // Context menus are recorded instead of popped up; tests trigger their entries.
        edit.openMenu = [this](QMenu& menu, const QPoint&) { openedMenu = &menu; };
        EnterEditMode();
    }
    ~EditModeFixture() override { editor.Close(); }

    EditMode& Edit() override { return edit; }
    SheetList& Sheets() override { return sheets; }
    PropertyEditor& Editor() override { return editor; }
    GXElement* Create(const char* className) override {
        GXElement* element = core.Factory().Create(className);
        if (element != nullptr && edit.IsOn()) edit.AddNewComponents(sheets.Current());
        return element;
    }

    // Run mode as far as the sheets see it: the overlay goes, the formulas are compiled.
    void EnterRunMode() {
        editor.Close();
        edit.SetEditMode(false);
        core.Walks().SetHiddenVisible(false);
        core.CompileAll();
        sheets.Strip().SetContextMenuEnabled(false);
    }
    // Back to edit mode: disconnected, the overlay over every instrument.
    void EnterEditMode() {
        core.Hub().Disconnect();
        core.Walks().HideAllCompileStates();
        core.Walks().SetHiddenVisible(true);
        edit.SetEditMode(true);
        sheets.Current().setFocus();
        sheets.Strip().SetContextMenuEnabled(true);
    }
    // Saves the project into the scratch folder, empties the workspace and reads it again.
    bool SaveAndReload(const std::string& name) {
        const std::string file = Path(QString::fromStdString(name)).toStdString();
        core.Project().SetProjectFileName(file);
        core.Project().SetProjectPath(ExtractPath(file));
        if (!core.SaveProject()) return false;
        edit.ClearSelection();
        editor.Close();
        core.ClearProject();
        core.Project().SetProjectFileName(file);
        core.Project().SetProjectPath(ExtractPath(file));
        const bool loaded = core.LoadProject();
        sheets.Strip().SelectIndex(0);
        edit.RefreshAll();
        return loaded;
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
    test::ScratchWorkDir scratch_{dir_.path()};

  protected:
    AppCore core;
    QWidget window;
    QWidget* host = new QWidget(&window);
    QWidget* panel = new QWidget(&window);
    SheetList sheets{core.Hub(), *host};
    PropertyEditor editor{panel};
    CopyPaste copyPaste{sheets, core.Project()};
    EditHistory history;
    EditMode edit{sheets, editor, copyPaste, history, core.Project()};
    QMenu* openedMenu = nullptr;
};

}  // namespace gaugix
