// The main window's modes: what each mode tab does, and the deferred start-up.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "editmode/editmode.h"
#include "editmode/history/edithistory.h"
#include "instruments/framework/elementwalks.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/modetabbar.h"
#include "mainwindow/projectrecovery.h"
#include "monitor/channeltable.h"
#include "monitor/consolesheet.h"
#include "monitor/interfacesheet.h"
#include "monitor/monitorpages.h"
#include "monitor/termsheet.h"
#include "ports/portlist.h"
#include "propertyeditor/propertyeditor.h"
#include "quickview/quickview.h"
#include "ribbon/ribbonpages.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

void MainForm::ShowPage(QWidget* page) {
    for (QWidget* candidate : MonitorAndSheetPages()) {
        candidate->setVisible(candidate == page);
    }
}

// The window's own background in the mode's colour. Painted by the window itself: a style
// sheet on the main window would put every instrument under the (slow) style-sheet style.
void MainForm::SetModeColor(const QColor& color) {
    modeColor_ = color;
    update();
}

void MainForm::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), modeColor_);
}

void MainForm::ModeChanged(int mode) {
    ribbon_->setCurrentIndex(mode);
    channelTable_->Hide();
    switch (mode) {
        case kRun:
            editor_->Close();
            ShowPage(sheetHost_);
            editMode_->SetEditMode(false);
            SetModeColor(QColor(0xD1, 0xDC, 0xE9));
            sheets_->SetRunColors();
            core_.Walks().SetHiddenVisible(false);
            core_.CompileAll();
            core_.Walks().ShowAllCompileStates(core_.General().showCompileState,
                                               core_.Hub().Connected.load(), false);
            sheets_->Strip().SetContextMenuEnabled(false);
            core_.Ports().HideIndicators();
            break;
        case kEdit:
            // The quick view shows a device, not the project: it ends where editing begins.
            quickView_->SetOn(false);
            core_.Hub().Disconnect();
            core_.Walks().HideAllCompileStates();
            ShowPage(sheetHost_);
            core_.Walks().SetHiddenVisible(true);
            editMode_->SetEditMode(true);
            sheets_->Current().setFocus();
            SetModeColor(QColor(0xEC, 0xEA, 0xD2));
            sheets_->SetEditColors();
            sheets_->Strip().SetContextMenuEnabled(true);
            core_.Ports().HideIndicators();
            break;
        case kConsole:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(&monitors_->ConsolePage());
            monitors_->ConsoleShown();
            core_.CompileAll();
            core_.Ports().HideIndicators();
            break;
        case kTerminal:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(&monitors_->TerminalPage());
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            core_.CompileAll();
            core_.Ports().HideIndicators();
            monitors_->TerminalShown();
            break;
        case kInterface:
            editor_->Close();
            editMode_->SetEditMode(false);
            monitors_->InterfaceShown();
            ShowPage(&monitors_->Interface());
            break;
        default:
            break;
    }
}

void MainForm::DeferredStartup(bool unattended, bool loadLastProject) {
    if (sheets_->Count() > 0) editMode_->RefreshSheet(sheets_->Current());
    core_.Settings().LoadSettings(settingsLocation_.File());
    ApplyDecimalSeparator();
    files_->SetUnattended(unattended);
    // The work an abnormal end left behind comes before the last project.
    restoredAtStart_ = recovery_->Start(unattended);
    if (restoredAtStart_) {
        // The restored project is named and shown; it stays modified.
    } else if ((core_.Global().autoLoadProject || loadLastProject) &&
               !core_.Project().ProjectFileName().empty()) {
        const std::string name = core_.Project().ProjectFileName();
        files_->NewProject();
        core_.Project().SetProjectFileName(name);
        if (core_.LoadProject()) {
            AfterProjectLoad();
            // As after "Öffnen": the first sheet, and the project's name in the title.
            sheets_->Strip().SelectIndex(0);
            files_->UpdateTitle(true);
        } else {
            core_.Project().SetProjectFileName({});
            files_->NewProject();
        }
    } else {
        // Nothing was loaded: the empty workspace is a new project, and "Speichern" must ask
        // for a name instead of writing over the last project.
        core_.Project().SetProjectFileName({});
    }
    // Whatever was loaded is the unchanged project.
    if (!restoredAtStart_) history_->Clear();
    if (core_.Global().startInRunMode) SelectMode(kRun);
}

}  // namespace gaugix
