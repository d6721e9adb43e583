// The main window's modes and its part in connecting: what each mode tab does, the status
// display, the blinker, the warning labels and the instrument walks the hub runs.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "dynafunctionmanager.h"
#include "editmode.h"
#include "elementwalks.h"
#include "filehandling.h"
#include "mainform.h"
#include "propertyeditor.h"
#include "ribbonpages.h"
#include "sheet.h"
#include "sheetlist.h"
#include "tabbar.h"
#include "tableiste.h"

namespace gaugix {

// Exactly one of the four pages stays visible, the one equal to page. A widget not among them
// hides all four, and every pointer must already be set.
void MainForm::ShowPage(QWidget* page) {
    for (QWidget* candidate : {sheetHost_, consolePage_, terminalPage_, interfacePage_}) {
        candidate->setVisible(candidate == page);
    }
}

// The window's own background in the mode's colour. Painted by the window itself: a style
// sheet on the main window would put every instrument under the (slow) style-sheet style.
void MainForm::SetModeColor(const QColor& color) {
    modeColor_ = color;
    // update() only schedules a repaint, and paintEvent then fills the window with the stored
    // colour.
    update();
}

void MainForm::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), modeColor_);
}

void MainForm::ModeChanged(int mode) {
    // The ribbon page index is the mode number, so the ribbon pages must keep the order of Mode
    // (run 0 to interface 4). An unknown mode only switches the ribbon.
    ribbon_->setCurrentIndex(mode);
    switch (mode) {
        case kRun:
            editor_->Close();
            ShowPage(sheetHost_);
            editMode_->SetEditMode(false);
            SetModeColor(QColor(0xD1, 0xDC, 0xE9));
            sheets_->SetRunColors();
            walks_->SetHiddenVisible(false);
            // Compiling comes before the compile states are shown, so they show this compile's
            // result.
            CompileAll();
            walks_->ShowAllCompileStates(generalSettings_.showCompileState, hub_->Connected.load(),
                                         false);
            sheets_->Strip().SetContextMenuEnabled(false);
            break;
        case kEdit:
            // Only edit mode disconnects the hub, and only it turns the sheet strip's context menu
            // on.
            hub_->Disconnect();
            walks_->HideAllCompileStates();
            ShowPage(sheetHost_);
            walks_->SetHiddenVisible(true);
            editMode_->SetEditMode(true);
            sheets_->Current().setFocus();
            SetModeColor(QColor(0xEC, 0xEA, 0xD2));
            sheets_->SetEditColors();
            sheets_->Strip().SetContextMenuEnabled(true);
            break;
        case kConsole:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(consolePage_);
            CompileAll();
            break;
        case kTerminal:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(terminalPage_);
            // Pending non-input events, such as painting the page just shown, run before the
            // compile; clicks and keys wait.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            CompileAll();
            break;
        case kInterface:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(interfacePage_);
            break;
        default:
            break;
    }
}

void MainForm::DeferredStartup() {
    if (sheets_->Count() > 0) editMode_->RefreshSheet(sheets_->Current());
    settingLoad_.LoadSettings();
    // The hub gets the decimal choice only after the settings file has been read.
    hub_->SetDecimalSetting(static_cast<DecimalSetting>(globalSettings_.DecimalChoice()));
    if (globalSettings_.autoLoadProject && !fileLoad_.ProjectFileName().empty()) {
        // The name is copied because NewProject clears it, and it is set again for the load.
        const std::string name = fileLoad_.ProjectFileName();
        files_->NewProject();
        fileLoad_.SetProjectFileName(name);
        if (fileLoad_.LoadProject()) {
            ribbon_->compileState->setChecked(generalSettings_.showCompileState);
            editMode_->RefreshAll();
        } else {
            // After a failed load the workspace is a fresh empty project with no name.
            fileLoad_.SetProjectFileName({});
            files_->NewProject();
        }
    }
    // Run mode comes last, after any load, so its compile covers the loaded project.
    if (globalSettings_.startInRunMode) SelectMode(kRun);
}

void MainForm::ShowConnectionState(ConnectionState state) {
    struct Look {
        const char* text;
        const char* color;
    };
    static constexpr Look kLooks[] = {{QT_TR_NOOP("Getrennt"), "#C0C0C0"},
                                      {QT_TR_NOOP("Verbinden..."), "#FFFF00"},
                                      {QT_TR_NOOP("Verbunden"), "#00FF00"}};
    // The state's integer value indexes the table, so the three entries must keep the order of
    // ConnectionState. The text is translated at each call.
    const Look& look = kLooks[static_cast<int>(state)];
    statusLabel_->setText(tr(look.text));
    statusLabel_->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid #808080; border-radius: 3px; }")
            .arg(QLatin1String(look.color)));
    // The alive blinker shows only while connected.
    alive_->setVisible(state == ConnectionState::Connected);
}

void MainForm::ShowAlive(bool phase) {
    QPalette palette = alive_->palette();
    // Alternating phases turn the blinker's background white and black.
    palette.setColor(QPalette::Window, phase ? Qt::white : Qt::black);
    alive_->setPalette(palette);
}

void MainForm::EnableWarningLabel(Warning warning, bool enabled) {
    ribbon_->warnings[static_cast<std::size_t>(warning)]->setEnabled(enabled);
}

void MainForm::SetTimersRunning(bool running) {
    // Both timers always start and stop together.
    if (running) {
        displayTimer_.start();
        supervisionTimer_.start();
    } else {
        displayTimer_.stop();
        supervisionTimer_.stop();
    }
}

void MainForm::ProcessPendingEvents() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainForm::RefreshChanged() {
    // These hub requests go straight to the element walks.
    walks_->RefreshChanged();
}
void MainForm::StreamStartAll() {
    walks_->StreamStartAll();
}
void MainForm::StreamStopAll() {
    walks_->StreamStopAll();
}
void MainForm::HideAllCompileStates() {
    walks_->HideAllCompileStates();
}

}  // namespace gaugix
