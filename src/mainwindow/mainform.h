#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include <array>
#include <memory>
#include <string>

#include "comm/hubinterfaces.h"
#include "mainwindow/settingslocation.h"
#include "mainwindow/viewmode.h"

namespace gaugix {

class About;
class AppCore;
class CaptureControl;
class ConnectionDisplay;
class HubDisplays;
class ChannelTable;
class CopyPaste;
class EditHistory;
class EditMode;
class InWindowDialog;
class InWindowDialogHost;
class FileHandling;
class GlobalSettingsForm;
class GXElement;
class IconButton;
class Language;
class ProjectRecovery;
class ReplayControl;
class PropertyEditor;
class QuickView;
class RibbonPages;
class SheetList;
class ModeTabBar;
class MonitorPages;
class ViewMode;

// The main window: menu area with the file buttons, the mode tabs and the ribbon; the work
// area with the sheets (run and edit mode) and the console, terminal and interface pages; the
// property panel; the connection status, the alive blinker and the warning labels.
//
// It offers what a user does, never its parts: tests find the parts in its object tree, as a
// user finds them on the screen. It shows the program's core, which it is given: it builds the
// sheets on the core's hub and attaches them to the core, then the property editor, edit mode, the
// monitor pages and the dialogs, and hands the hub its two display adapters. Everything runs on the
// user-interface thread; the hub's port threads never touch it (the hub is polled by the two
// timers). The core outlives the window.
class MainForm : public QMainWindow {
    Q_OBJECT
  public:
    enum Mode { kRun = 0, kEdit = 1, kConsole = 2, kTerminal = 3, kInterface = 4 };

    explicit MainForm(AppCore& core, QWidget* parent = nullptr);
    ~MainForm() override;

    // The deferred start-up, run once after the window is shown: settings file, the offer of
    // a recovery copy left by an abnormal end, automatic project load, start in run mode.
    // `unattended` (a panel started with "-connect"): nothing is asked, now or later.
    // `loadLastProject`: the last used project is loaded even when the settings do not ask
    // for it.
    void DeferredStartup(bool unattended = false, bool loadLastProject = false);
    // Whether the start-up restored a recovery copy (the command line's project then stays
    // closed, see ApplyStartOptions).
    bool RestoredAtStart() const { return restoredAtStart_; }

    int CurrentMode() const;
    void SelectMode(int mode);
    // "Verbinden" of the full-window and full-screen bars: to run mode first, then connect.
    void ConnectFromBar();
    // A new instrument of a catalogue class on the current sheet (the instrument menus).
    GXElement* AddInstrument(const char* className);
    // "Werte löschen".
    void ResetValues();
    // "Schnellansicht" on or off; "-quickview" also goes to run mode and connects.
    void SetQuickView(bool on);
    void StartQuickView();
    // "Als Blatt übernehmen": the quick view's sheet joins the project as one edit step.
    void TakeOverQuickView();
    // "-capture=FILE": a capture into `file` from now on; false (shown at "Mitschnitt") when
    // the file cannot be written.
    bool StartCapture(const std::string& file);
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

    // The view buttons and the "-fullscreen", "-fullwindow" start options.
    void EnterFullScreen();
    void EnterFullWindow();
    void LeaveView();
    ViewMode::View CurrentView() const;
    // A project named on the command line, lying in `projectPath` (see LocateProject).
    bool OpenFromCommandLine(const std::string& fileName, const std::string& projectPath);
    // "--screenshots=FOLDER": the README's pictures, then the program quits.
    void StartScreenshotTour(const QString& folder, int settleMs);

    static constexpr int kMenuHeight = 120;
    static constexpr int kPanelWidth = 400;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenuArea();
    void BuildEditing();
    void ConnectHub();
    void BuildProjectCommands();
    // What the window does after a project was read: the compile-state switch, the console's
    // settings and the edit pictures follow the project.
    void AfterProjectLoad();
    void BuildWorkArea();
    void BuildMenus();
    void WireRibbon();
    void ModeChanged(int mode);
    void LayoutPanels();
    void ShowPage(QWidget* page);
    void SetModeColor(const QColor& color);
    // Writes the settings file where it was found at start-up (nothing is shown on failure).
    void SaveSettings();
    // The dialog frame with the about box and the settings dialog.
    void BuildDialogs();
    // The decimal separator of the global settings into the hub; the displays and the
    // pictures of edit mode show it at once.
    void ApplyDecimalSeparator();
    // "Kompilierstatus": the compile-state display switch.
    void SetCompileStateShown(bool on);
    // The sheet host and the three monitor pages, which share the work area.
    std::array<QWidget*, 4> MonitorAndSheetPages() const;
    void UpdateHistoryButtons();
    void RetranslateAll();
    void RetranslateModeTabs();
    void RetranslateMenus();
    void RetranslateDialogs();

    AppCore& core_;
    SettingsLocation settingsLocation_;
    std::unique_ptr<Language> language_;
    bool built_ = false;

    // Widgets (owned by Qt parents) and the workspace objects built on them.
    QWidget* central_ = nullptr;
    QWidget* menuArea_ = nullptr;
    ModeTabBar* modeTabs_ = nullptr;
    RibbonPages* ribbon_ = nullptr;
    QWidget* workArea_ = nullptr;
    QWidget* sheetHost_ = nullptr;
    MonitorPages* monitors_ = nullptr;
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
    std::unique_ptr<PropertyEditor> editor_;
    std::unique_ptr<EditHistory> history_;
    std::unique_ptr<CopyPaste> copyPaste_;
    std::unique_ptr<EditMode> editMode_;
    std::unique_ptr<ChannelTable> channelTable_;
    std::unique_ptr<QuickView> quickView_;
    std::unique_ptr<FileHandling> files_;
    std::unique_ptr<ProjectRecovery> recovery_;
    bool restoredAtStart_ = false;
    std::unique_ptr<ViewMode> view_;
    InWindowDialogHost* dialogFrame_ = nullptr;
    About* about_ = nullptr;
    GlobalSettingsForm* settingsForm_ = nullptr;
    std::unique_ptr<InWindowDialog> aboutItem_;
    std::unique_ptr<InWindowDialog> settingsItem_;
    QColor modeColor_{0xEC, 0xEA, 0xD2};
    // What the hub calls on the window.
    std::unique_ptr<ConnectionDisplay> connection_;
    std::unique_ptr<HubDisplays> displays_;
    std::unique_ptr<CaptureControl> capture_;
    std::unique_ptr<ReplayControl> replay_;
};

}  // namespace gaugix
