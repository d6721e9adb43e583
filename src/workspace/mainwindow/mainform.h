#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <memory>
#include <string>

#include "fileloader.h"
#include "formulaengine.h"
#include "globalsettings.h"
#include "hubinterfaces.h"
#include "portlist.h"
#include "settingloader.h"
#include "settings.h"
#include "settingslocation.h"
#include "terminal.h"

namespace gaugix {

class About;
class ChannelTable;
class CopyPaste;
class DynaFunctionManager;
class EditMode;
class EmbeddedModalFormItem;
class EmbeddedModalFormManager;
class ElementWalks;
class FileHandling;
class GlobalSettingsForm;
class GXElement;
class IconButton;
class InstrumentFactory;
class Language;
class PortFileSets;
class PropertyEditor;
class RibbonPages;
class SheetList;
class SheetSwitcher;
class TabBar;
class ViewMode;
class Cons;
class ConsoleSheet;
class InterfaceSheet;
class Term;
class TerminalSheet;

// The main window: menu area with the file buttons, the mode tabs and the ribbon; the work
// area with the sheets (run and edit mode) and the console, terminal and interface pages; the
// property panel; the connection status, the alive blinker and the warning labels.
//
// It is also the program's composition root: it creates, in start-up order, the hub, the
// formula engine, the ports, the sheets, the property editor, the file sets and the settings,
// and hands them to each other by reference. Everything runs on the user-interface thread;
// the hub's port threads never touch it (the hub is polled by the two timers).
class MainForm : public QMainWindow, public ConnectionView, public DisplayClients {
    Q_OBJECT
  public:
    enum Mode { kRun = 0, kEdit = 1, kConsole = 2, kTerminal = 3, kInterface = 4 };

    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The deferred start-up, run once after the window is shown: settings file, automatic
    // project load, start in run mode.
    void DeferredStartup();

    int CurrentMode() const;
    void SelectMode(int mode);
    // "Verbinden" of the full-window and full-screen bars: to run mode first, then connect.
    void ConnectFromBar();
    // A new instrument of a catalogue class on the current sheet (the instrument menus).
    GXElement* AddInstrument(const char* className);
    // "Werte löschen".
    void ResetValues();
    void SimulateReceive();
    void SimulateSend();
    // The language menu: keeps the choice in the settings file at once.
    void SwitchLanguage(const char* code);
    // Switches the language as the menu does, without writing the settings file (the command
    // line: the choice is stored at exit).
    // Switches the interface to the language `code` ("de", "en", "zh"; its first two
    // characters are kept as the global setting): closes the property editor, installs the
    // catalogues and sets every text again. An unknown code is stored all the same and the
    // texts stay in the language in effect; then false is returned.
    bool ApplyLanguage(const std::string& code);
    // The code of the catalogue in effect, "" while the designed German texts are shown.
    QString LanguageInEffect() const;
    // "Einstellungen" and "Über Gaugix" of the Extras menu; both do nothing while connected.
    void ShowSettings();
    void ShowAbout();

    // The parts, for the command line and for tests.
    Terminal& Hub() { return *hub_; }
    PortList& Ports() { return *ports_; }
    SheetList& Sheets() { return *sheets_; }
    PropertyEditor& Editor() { return *editor_; }
    EditMode& Edit() { return *editMode_; }
    ChannelTable& Channels() { return *channelTable_; }
    ElementWalks& Walks() { return *walks_; }
    FileHandling& Files() { return *files_; }
    FileLoad& Loader() { return fileLoad_; }
    GlobalSettings& Global() { return globalSettings_; }
    SettingLoad& Settings() { return settingLoad_; }
    TabBar& ModeTabs() { return *modeTabs_; }
    ViewMode& View() { return *view_; }
    QMenu& ExtrasMenu() { return *extrasMenu_; }
    EmbeddedModalFormManager& DialogFrame() { return *dialogFrame_; }
    GlobalSettingsForm& SettingsForm() { return *settingsForm_; }
    About& AboutBox() { return *about_; }
    RibbonPages& Ribbon() { return *ribbon_; }
    QMenu& InstrumentMenu(int group) {
        return *instrumentMenus_.at(static_cast<std::size_t>(group));
    }
    QLabel& StatusLabel() { return *statusLabel_; }
    QWidget& AliveBlinker() { return *alive_; }
    QWidget& PropertyPanel() { return *propertyPanel_; }
    QWidget& WorkArea() { return *workArea_; }
    // The monitor pages and their monitors.
    InterfaceSheet& Interface() { return *interfaceSheet_; }
    TerminalSheet& TerminalPage() { return *terminalSheet_; }
    ConsoleSheet& ConsolePage() { return *consoleSheet_; }
    Term& TermMonitor() { return *term_; }
    Cons& Console() { return *cons_; }

    // ConnectionView
    void ShowConnectionState(ConnectionState state) override;
    void ShowAlive(bool phase) override;
    void EnableWarningLabel(Warning warning, bool enabled) override;
    void SetTimersRunning(bool running) override;
    void ProcessPendingEvents() override;
    void ShowInterfacePage() override { SelectMode(kInterface); }

    // DisplayClients
    void RefreshChanged() override;
    void StreamStartAll() override;
    void StreamStopAll() override;
    void HideAllCompileStates() override;
    void TerminalUpdateStatus() override;
    void TerminalRefresh() override;
    void ConsoleStartRecording() override;
    void ConsoleStopRecording() override;
    void ConsoleRefresh() override;

    static constexpr int kMenuHeight = 120;
    static constexpr int kPanelWidth = 400;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenuArea();
    void BuildWorkArea();
    void BuildMenus();
    void WireRibbon();
    void ModeChanged(int mode);
    void LayoutPanels();
    void ShowPage(QWidget* page);
    void SetModeColor(const QColor& color);
    void CompileAll();
    // Writes the settings file where it was found at start-up (nothing is shown on failure).
    void SaveSettings();
    // The dialog frame with the about box and the settings dialog.
    void BuildDialogs();
    // The decimal separator of the global settings into the hub; the displays and the
    // pictures of edit mode show it at once.
    void ApplyDecimalSeparator();
    // "Kompilierstatus": the compile-state display switch.
    void SetCompileStateShown(bool on);
    // The console, terminal and interface pages with their monitors, and their ribbon controls.
    void BuildMonitorPages();
    void WireMonitors();
    void RetranslateAll();
    void RetranslateModeTabs();
    void RetranslateMenus();
    void RetranslateDialogs();

    // Core objects, in start-up order.
    std::unique_ptr<Terminal> hub_;
    FormulaEngine engine_;
    std::unique_ptr<PortList> ports_;
    FileLoad fileLoad_;
    SettingLoad settingLoad_;
    SettingsLocation settingsLocation_;
    GlobalSettings globalSettings_;
    ProjectGeneralSettings generalSettings_;
    FLSet* generalSet_ = nullptr;
    std::unique_ptr<PortFileSets> portSets_;
    std::unique_ptr<Language> language_;
    bool built_ = false;
    ConnectionState connectionState_ = ConnectionState::Disconnected;

    // Widgets (owned by Qt parents) and the workspace objects built on them.
    QWidget* central_ = nullptr;
    QWidget* menuArea_ = nullptr;
    TabBar* modeTabs_ = nullptr;
    RibbonPages* ribbon_ = nullptr;
    QWidget* workArea_ = nullptr;
    QWidget* sheetHost_ = nullptr;
    QWidget* consolePage_ = nullptr;
    QWidget* terminalPage_ = nullptr;
    QWidget* interfacePage_ = nullptr;
    ConsoleSheet* consoleSheet_ = nullptr;
    TerminalSheet* terminalSheet_ = nullptr;
    InterfaceSheet* interfaceSheet_ = nullptr;
    QWidget* propertyPanel_ = nullptr;
    QWidget* busyOverlay_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QWidget* alive_ = nullptr;
    QWidget* fullWindowBar_ = nullptr;
    QWidget* fullScreenBar_ = nullptr;
    IconButton* extrasButton_ = nullptr;
    QMenu* extrasMenu_ = nullptr;
    std::vector<QMenu*> instrumentMenus_;
    // Texts set again after a language switch: tooltips, instrument menu entries.
    std::vector<std::pair<QWidget*, const char*>> hints_;
    std::vector<std::pair<QAction*, const char*>> menuEntries_;
    QMenu* languageMenu_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;

    std::unique_ptr<SheetList> sheets_;
    std::unique_ptr<SheetSwitcher> sheetSwitcher_;
    std::unique_ptr<ElementWalks> walks_;
    std::unique_ptr<DynaFunctionManager> functions_;
    std::unique_ptr<PropertyEditor> editor_;
    std::unique_ptr<CopyPaste> copyPaste_;
    std::unique_ptr<EditMode> editMode_;
    std::unique_ptr<ChannelTable> channelTable_;
    std::unique_ptr<InstrumentFactory> factory_;
    std::unique_ptr<FileHandling> files_;
    std::unique_ptr<ViewMode> view_;
    EmbeddedModalFormManager* dialogFrame_ = nullptr;
    About* about_ = nullptr;
    GlobalSettingsForm* settingsForm_ = nullptr;
    std::unique_ptr<EmbeddedModalFormItem> aboutItem_;
    std::unique_ptr<EmbeddedModalFormItem> settingsItem_;
    QColor modeColor_{0xEC, 0xEA, 0xD2};
    QTimer displayTimer_;
    QTimer supervisionTimer_;
    // The monitors; port threads reach them through the hub until the ports are freed.
    std::unique_ptr<Term> term_;
    std::unique_ptr<Cons> cons_;
};

}  // namespace gaugix
