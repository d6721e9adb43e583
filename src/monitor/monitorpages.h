#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace gaugix {

class ConsoleMonitor;
class ConsoleSheet;
class InterfaceSheet;
class PortList;
class PortTrafficMonitor;
class ProjectGeneralSettings;
class RibbonPages;
class Terminal;
class TerminalSheet;

// The three monitor pages (console, terminal, interface) with the two monitors the hub feeds
// (the console and the terminal port's traffic), wired to the ribbon's controls for them. The
// pages are children of `parent`, hidden until the window shows one; the monitors are handed
// to the hub at construction and taken back at destruction.
//
// User-interface thread only; port threads reach the monitors through the hub until the ports
// are freed, which must happen before this object goes. The hub, the port list, the general
// settings and the ribbon outlive it.
class MonitorPages : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        Terminal& hub;
        PortList& ports;
        ProjectGeneralSettings& general;
        std::function<std::string()> projectPath;
        RibbonPages& ribbon;
    };
    MonitorPages(Parts parts, QWidget* parent);
    ~MonitorPages() override;

    InterfaceSheet& Interface() const { return *interface_; }
    TerminalSheet& TerminalPage() const { return *terminalPage_; }
    ConsoleSheet& ConsolePage() const { return *consolePage_; }
    PortTrafficMonitor& PortMonitor() const { return *portMonitor_; }
    ConsoleMonitor& Console() const { return *console_; }

    // What showing each page does beyond showing it.
    void ConsoleShown();
    void TerminalShown();
    void InterfaceShown();
    // A project was read: the console follows its settings.
    void ProjectLoaded();
    void Retranslate();

  private:
    void Wire();

    Parts parts_;
    InterfaceSheet* interface_ = nullptr;
    TerminalSheet* terminalPage_ = nullptr;
    ConsoleSheet* consolePage_ = nullptr;
    std::unique_ptr<PortTrafficMonitor> portMonitor_;
    std::unique_ptr<ConsoleMonitor> console_;
};

}  // namespace gaugix
