// The main window's modes: what each mode tab does, the deferred start-up, and the monitor
// pages.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "appcore/appcore.h"
#include "comm/terminal.h"
#include "editmode/editmode.h"
#include "instruments/framework/elementwalks.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/modetabbar.h"
#include "monitor/channeltable.h"
#include "monitor/consolemonitor.h"
#include "monitor/consolesheet.h"
#include "monitor/interfacesheet.h"
#include "monitor/porttrafficmonitor.h"
#include "monitor/termsheet.h"
#include "ports/portlist.h"
#include "propertyeditor/propertyeditor.h"
#include "ribbon/ribbonpages.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

void MainForm::ShowPage(QWidget* page) {
    for (QWidget* candidate : {sheetHost_, consolePage_, terminalPage_, interfacePage_}) {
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
            ShowPage(consolePage_);
            consoleSheet_->ScrollToEnd();
            core_.CompileAll();
            core_.Ports().HideIndicators();
            break;
        case kTerminal:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(terminalPage_);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            core_.CompileAll();
            core_.Ports().HideIndicators();
            term_->FillPortChoice();
            break;
        case kInterface:
            editor_->Close();
            editMode_->SetEditMode(false);
            interfaceSheet_->ClearMarking();
            ShowPage(interfacePage_);
            break;
        default:
            break;
    }
}

void MainForm::DeferredStartup() {
    if (sheets_->Count() > 0) editMode_->RefreshSheet(sheets_->Current());
    core_.Settings().LoadSettings(settingsLocation_.File());
    ApplyDecimalSeparator();
    if (core_.Global().autoLoadProject && !core_.Project().ProjectFileName().empty()) {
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
    if (core_.Global().startInRunMode) SelectMode(kRun);
}

void MainForm::BuildMonitorPages() {
    interfaceSheet_ = new InterfaceSheet(core_.Hub(), core_.Ports(), workArea_);
    terminalSheet_ = new TerminalSheet(workArea_);
    consoleSheet_ = new ConsoleSheet(workArea_);
    interfacePage_ = interfaceSheet_;
    terminalPage_ = terminalSheet_;
    consolePage_ = consoleSheet_;
    const std::pair<QWidget*, const char*> pages[] = {{consolePage_, "consolePage"},
                                                      {terminalPage_, "terminalPage"},
                                                      {interfacePage_, "interfacePage"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(QLatin1String(name));
        page->hide();
    }
    term_ = std::make_unique<PortTrafficMonitor>(
        core_.Hub(), core_.Ports(), *terminalSheet_,
        PortTrafficMonitor::Controls{ribbon_->terminalActive, ribbon_->terminalPort});
    cons_ = std::make_unique<ConsoleMonitor>(
        core_.Hub(), *consoleSheet_, core_.General(),
        ConsoleMonitor::Controls{ribbon_->consoleActive, ribbon_->consoleRecord,
                                 ribbon_->consoleFontColor, ribbon_->consoleBackColor},
        [this] { return core_.Project().ProjectPath(); });
    core_.Hub().SetMonitor(term_.get());
    core_.Hub().SetConsole(cons_.get());
}

void MainForm::WireMonitors() {
    RibbonPages& r = *ribbon_;
    connect(r.terminalActive, &QCheckBox::toggled, this, [this] { term_->ApplyChoice(); });
    connect(r.terminalClear, &RibbonButton::clicked, this, [this] { term_->Clear(); });
    connect(r.terminalPort, &QComboBox::activated, this,
            [this](int index) { term_->ChoiceChanged(index); });
    connect(r.consoleActive, &QCheckBox::toggled, this, [this](bool on) { cons_->SetActive(on); });
    connect(r.consoleRecord, &QCheckBox::toggled, this,
            [this](bool on) { cons_->SetRecording(on); });
    connect(r.consoleClear, &RibbonButton::clicked, this, [this] { cons_->Clear(); });
    connect(r.consoleFile, &QToolButton::clicked, this, [this] { cons_->ChooseFile(); });
    connect(r.consoleFont, &QToolButton::clicked, this, [this] { cons_->ChooseFont(); });
    connect(r.consoleFontColor, &QToolButton::clicked, this, [this] { cons_->ChooseTextColour(); });
    connect(r.consoleBackColor, &QToolButton::clicked, this, [this] { cons_->ChooseBackColour(); });
    connect(r.addSerial, &RibbonButton::clicked, this, [this] { interfaceSheet_->AddComPort(); });
    connect(r.addUdp, &RibbonButton::clicked, this, [this] { interfaceSheet_->AddUdpPort(); });
    connect(r.addUrl, &RibbonButton::clicked, this, [this] { interfaceSheet_->AddUrlPort(); });
    connect(r.addTcp, &RibbonButton::clicked, this, [this] { interfaceSheet_->AddTcpPort(); });
    connect(r.addMqtt, &RibbonButton::clicked, this, [this] { interfaceSheet_->AddMqttPort(); });
    connect(r.interfaceDelete, &RibbonButton::clicked, this,
            [this] { interfaceSheet_->RemoveSelected(); });
    connect(r.connectionTest, &RibbonButton::clicked, this,
            [this] { interfaceSheet_->ConnectionTest(); });
}

}  // namespace gaugix
