// The main window's modes and its part in connecting: what each mode tab does, the status
// display, the blinker, the warning labels and the instrument walks the hub runs.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "channeltable.h"
#include "cons.h"
#include "consolesheet.h"
#include "dynafunctionmanager.h"
#include "editmode.h"
#include "elementwalks.h"
#include "filehandling.h"
#include "interfacesheet.h"
#include "mainform.h"
#include "propertyeditor.h"
#include "ribbonpages.h"
#include "sheet.h"
#include "sheetlist.h"
#include "tabbar.h"
#include "tableiste.h"
#include "term.h"
#include "termsheet.h"

namespace gaugix {

void MainForm::ShowPage(QWidget* page) {
    // Exactly one of the four pages stays visible. A widget not among them hides all four.
    for (QWidget* candidate : {sheetHost_, consolePage_, terminalPage_, interfacePage_}) {
        candidate->setVisible(candidate == page);
    }
}

// The window's own background in the mode's colour. Painted by the window itself: a style
// sheet on the main window would put every instrument under the (slow) style-sheet style.
void MainForm::SetModeColor(const QColor& color) {
    modeColor_ = color;
    // The stored colour is painted on the next paint event, which update() schedules.
    update();
}

void MainForm::paintEvent(QPaintEvent* event) {
    // Only the exposed rectangle is filled.
    QPainter(this).fillRect(event->rect(), modeColor_);
}

void MainForm::ModeChanged(int mode) {
    // The ribbon page index is the mode number, so the ribbon pages must keep the order of Mode.
    // The channel table is hidden on every change, even for an unknown mode.
    ribbon_->setCurrentIndex(mode);
    channelTable_->Hide();
    switch (mode) {
        case kRun:
            editor_->Close();
            ShowPage(sheetHost_);
            editMode_->SetEditMode(false);
            SetModeColor(QColor(0xD1, 0xDC, 0xE9));
            sheets_->SetRunColors();
            walks_->SetHiddenVisible(false);
            // Compiling comes before the compile states are shown, so they show this compile's
            // result. The connected flag is read once from the hub.
            CompileAll();
            walks_->ShowAllCompileStates(generalSettings_.showCompileState, hub_->Connected.load(),
                                         false);
            sheets_->Strip().SetContextMenuEnabled(false);
            // Every mode but interface hides the port indicators.
            ports_->HideIndicators();
            break;
        case kEdit:
            // Only edit mode disconnects the hub, and only it turns the sheet strip's context menu
            // on. Compile states are hidden before the sheets change.
            hub_->Disconnect();
            walks_->HideAllCompileStates();
            ShowPage(sheetHost_);
            walks_->SetHiddenVisible(true);
            editMode_->SetEditMode(true);
            sheets_->Current().setFocus();
            SetModeColor(QColor(0xEC, 0xEA, 0xD2));
            sheets_->SetEditColors();
            sheets_->Strip().SetContextMenuEnabled(true);
            ports_->HideIndicators();
            break;
        case kConsole:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(consolePage_);
            consoleSheet_->ScrollToEnd();
            CompileAll();
            ports_->HideIndicators();
            break;
        case kTerminal:
            editor_->Close();
            editMode_->SetEditMode(false);
            ShowPage(terminalPage_);
            // Pending non-input events, such as painting the page just shown, run before the
            // compile. Clicks and keys wait until the switch ends.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            CompileAll();
            ports_->HideIndicators();
            // The port choice is filled again on each entry to this mode, after the compile.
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
    // The settings file is read from the place found at start-up, and only then does its decimal
    // choice reach the hub.
    settingLoad_.LoadSettings(settingsLocation_.File());
    ApplyDecimalSeparator();
    if (globalSettings_.autoLoadProject && !fileLoad_.ProjectFileName().empty()) {
        // The name is copied because NewProject clears it, then set again so LoadProject reads
        // that file. LoadProject here tells the sheet list when the load begins and ends.
        const std::string name = fileLoad_.ProjectFileName();
        files_->NewProject();
        fileLoad_.SetProjectFileName(name);
        if (files_->LoadProject()) {
            ribbon_->compileState->setChecked(generalSettings_.showCompileState);
            // The console applies its settings again now that the project is loaded.
            cons_->ApplySettings();
            editMode_->RefreshAll();
            // As after "Öffnen": the first sheet, and the project's name in the title.
            sheets_->Strip().SelectIndex(0);
            files_->UpdateTitle(true);
        } else {
            // A failed load leaves a fresh empty project with no name.
            fileLoad_.SetProjectFileName({});
            files_->NewProject();
        }
    } else {
        // Nothing was loaded: the empty workspace is a new project, and "Speichern" must ask
        // for a name instead of writing over the last project.
        fileLoad_.SetProjectFileName({});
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
    connectionState_ = state;
    // The state's integer value indexes the table, so the entries must keep the order of
    // ConnectionState. The state is kept in connectionState_ first.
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
    // The warning's integer value indexes the ribbon's warning labels.
    ribbon_->warnings[static_cast<std::size_t>(warning)]->setEnabled(enabled);
}

void MainForm::SetTimersRunning(bool running) {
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

void MainForm::BuildMonitorPages() {
    // The three pages are children of workArea_, so Qt deletes them. The page pointers are the
    // same widgets, which lets ShowPage treat all pages alike, and each page starts hidden with an
    // object name.
    interfaceSheet_ = new InterfaceSheet(*hub_, *ports_, workArea_);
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
    // The monitors need hub_, ports_ and the ribbon's controls, so this runs after those exist.
    // The hub gets plain pointers to the monitors, which stay owned here.
    term_ = std::make_unique<Term>(*hub_, *ports_, *terminalSheet_,
                                   Term::Controls{ribbon_->terminalActive, ribbon_->terminalPort});
    cons_ =
        std::make_unique<Cons>(*hub_, *consoleSheet_, generalSettings_,
                               Cons::Controls{ribbon_->consoleActive, ribbon_->consoleRecord,
                                              ribbon_->consoleFontColor, ribbon_->consoleBackColor},
                               [this] { return fileLoad_.ProjectPath(); });
    hub_->SetMonitor(term_.get());
    hub_->SetConsole(cons_.get());
}

void MainForm::WireMonitors() {
    RibbonPages& r = *ribbon_;
    // Each handler reaches term_, cons_ or interfaceSheet_ only when triggered, so
    // BuildMonitorPages must have run before any of these controls is used. Connecting with this
    // as context drops the handlers when the window is destroyed.
    connect(r.terminalActive, &QCheckBox::toggled, this, [this] { term_->ApplyChoice(); });
    connect(r.terminalClear, &RibbonButton::clicked, this, [this] { term_->Clear(); });
    // activated is sent only for a user's choice, so refilling the port list in code does not call
    // ChoiceChanged.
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

void MainForm::TerminalUpdateStatus() {
    term_->UpdateStatus();
}

void MainForm::TerminalRefresh() {
    // The terminal is refreshed only while it is active; the console refresh below has no such
    // check.
    if (term_->Active()) term_->Refresh();
}

void MainForm::ConsoleStartRecording() {
    cons_->StartRecording();
}

void MainForm::ConsoleStopRecording() {
    cons_->StopRecording();
}

void MainForm::ConsoleRefresh() {
    cons_->Refresh();
}

}  // namespace gaugix
