/*
 * Builds the three monitor pages (console, terminal, interface) and the two monitors that drive
 * the console and terminal pages. It then registers the monitors with the hub and connects the
 * ribbon's controls to the monitors and the interface page. The pages get the given parent but
 * start hidden. ConsoleShown, TerminalShown and InterfaceShown are the hooks for when a page is
 * shown: they scroll the console, refill the terminal's port choice and clear the interface's
 * marking. The hub holds plain pointers to the monitors, so the destructor clears them before the
 * unique pointers free the monitors.
 */
#include "monitor/monitorpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QWidget>

#include <utility>

#include "comm/terminal.h"
#include "monitor/consolemonitor.h"
#include "monitor/consolesheet.h"
#include "monitor/interfacesheet.h"
#include "monitor/porttrafficmonitor.h"
#include "monitor/termsheet.h"
#include "ribbon/ribbonbutton.h"
#include "ribbon/ribbonpages.h"

namespace gaugix {

MonitorPages::MonitorPages(Parts parts, QWidget* parent)
    : QObject(parent),
      parts_(std::move(parts)),
      interface_(new InterfaceSheet(parts_.hub, parts_.ports, parent)),
      terminalPage_(new TerminalSheet(parent)),
      consolePage_(new ConsoleSheet(parent)) {
    // Each page gets a fixed object name and starts hidden.
    const std::pair<QWidget*, const char*> pages[] = {{consolePage_, "consolePage"},
                                                      {terminalPage_, "terminalPage"},
                                                      {interface_, "interfacePage"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(QLatin1String(name));
        page->hide();
    }
    RibbonPages& r = parts_.ribbon;
    // The monitors are built after the pages because each one takes a reference to its page.
    portMonitor_ = std::make_unique<PortTrafficMonitor>(
        parts_.hub, parts_.ports, *terminalPage_,
        PortTrafficMonitor::Controls{r.terminalActive, r.terminalPort});
    console_ = std::make_unique<ConsoleMonitor>(
        parts_.hub, *consolePage_, parts_.general,
        ConsoleMonitor::Controls{r.consoleActive, r.consoleRecord, r.consoleFontColor,
                                 r.consoleBackColor},
        parts_.projectPath);
    // The monitors are registered only after both exist.
    parts_.hub.SetMonitor(portMonitor_.get());
    parts_.hub.SetConsole(console_.get());
    Wire();
}

MonitorPages::~MonitorPages() {
    // The pointers are cleared first, so the hub holds no pointer to a monitor while the unique
    // pointers free it.
    parts_.hub.SetMonitor(nullptr);
    parts_.hub.SetConsole(nullptr);
    // The interface page observes the port list, which may go before the other widgets do.
    delete interface_;
}

void MonitorPages::Wire() {
    RibbonPages& r = parts_.ribbon;
    PortTrafficMonitor* traffic = portMonitor_.get();
    ConsoleMonitor* console = console_.get();
    InterfaceSheet* ports = interface_;
    // Each lambda captures a plain pointer owned by this object and uses this as its context, so
    // the connections end when this object is destroyed.
    connect(r.terminalActive, &QCheckBox::toggled, this, [traffic] { traffic->ApplyChoice(); });
    connect(r.terminalClear, &RibbonButton::clicked, this, [traffic] { traffic->Clear(); });
    connect(r.terminalPort, &QComboBox::activated, this,
            [traffic](int index) { traffic->ChoiceChanged(index); });
    connect(r.consoleActive, &QCheckBox::toggled, this,
            [console](bool on) { console->SetActive(on); });
    connect(r.consoleRecord, &QCheckBox::toggled, this,
            [console](bool on) { console->SetRecording(on); });
    connect(r.consoleClear, &RibbonButton::clicked, this, [console] { console->Clear(); });
    connect(r.consoleFile, &QToolButton::clicked, this, [console] { console->ChooseFile(); });
    connect(r.consoleFont, &QToolButton::clicked, this, [console] { console->ChooseFont(); });
    connect(r.consoleFontColor, &QToolButton::clicked, this,
            [console] { console->ChooseTextColour(); });
    connect(r.consoleBackColor, &QToolButton::clicked, this,
            [console] { console->ChooseBackColour(); });
    connect(r.addSerial, &RibbonButton::clicked, this, [ports] { ports->AddSerialPort(); });
    connect(r.addUdp, &RibbonButton::clicked, this, [ports] { ports->AddUdpPort(); });
    connect(r.addUrl, &RibbonButton::clicked, this, [ports] { ports->AddUrlPort(); });
    connect(r.addTcp, &RibbonButton::clicked, this, [ports] { ports->AddTcpPort(); });
    connect(r.addMqtt, &RibbonButton::clicked, this, [ports] { ports->AddMqttPort(); });
    connect(r.addReplay, &RibbonButton::clicked, this, [ports] { ports->AddReplayPort(); });
    connect(r.interfaceDelete, &RibbonButton::clicked, this, [ports] { ports->RemoveSelected(); });
    connect(r.connectionTest, &RibbonButton::clicked, this, [ports] { ports->ConnectionTest(); });
}

void MonitorPages::ConsoleShown() {
    consolePage_->ScrollToEnd();
}

void MonitorPages::TerminalShown() {
    portMonitor_->FillPortChoice();
}

void MonitorPages::InterfaceShown() {
    interface_->ClearMarking();
}

void MonitorPages::ProjectLoaded() {
    // Only the console takes options from the loaded project's general settings here.
    console_->ApplySettings();
}

void MonitorPages::Retranslate() {
    // Only the interface and terminal pages are retranslated here.
    interface_->Retranslate();
    terminalPage_->Retranslate();
}

}  // namespace gaugix
