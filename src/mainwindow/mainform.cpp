/*
 * Builds the main window, in this order: the menu area (file buttons, mode tabs, ribbon, extras),
 * the work area (sheet host, monitor pages, property panel), then the objects working on those
 * widgets: the sheet list attached to the core, editing, the hub's display adapters, the project
 * commands, the view modes, the dialogs and the menus. Each step uses members made by the ones
 * before it, so the order of the constructor's calls must be kept. The destructor stops the ports
 * before removing the monitors and instruments their threads reach. A language switch goes through
 * ApplyLanguage, whose LanguageChange event reaches changeEvent and RetranslateAll.
 */
#include "mainwindow/mainform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>

#include "appcore/appcore.h"
#include "appcore/instrumentfactory.h"
#include "comm/terminal.h"
#include "editmode/copypaste.h"
#include "editmode/editmenus.h"
#include "editmode/editmode.h"
#include "editmode/history/edithistory.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/instrumentcatalogue.h"
#include "mainwindow/about.h"
#include "mainwindow/capturecontrol.h"
#include "mainwindow/connectiondisplay.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/globalsettingsform.h"
#include "mainwindow/hubdisplays.h"
#include "mainwindow/language.h"
#include "mainwindow/modetabbar.h"
#include "mainwindow/projectrecovery.h"
#include "mainwindow/replaycontrol.h"
#include "mainwindow/screenshottour.h"
#include "mainwindow/viewmode.h"
#include "monitor/channeltable.h"
#include "monitor/consolesheet.h"
#include "monitor/interfacesheet.h"
#include "monitor/monitorpages.h"
#include "monitor/termsheet.h"
#include "ports/portlist.h"
#include "propertyeditor/propertyeditor.h"
#include "quickview/quickview.h"
#include "ribbon/iconbutton.h"
#include "ribbon/icons.h"
#include "ribbon/ribbonpages.h"
#include "sheets/backgroundlisting.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "widgets/inwindowdialog.h"
#include "widgets/inwindowdialoghost.h"

namespace gaugix {

MainForm::MainForm(AppCore& core, QWidget* parent)
    : QMainWindow(parent), core_(core), language_(std::make_unique<Language>()) {
    setWindowTitle(tr("Gaugix"));
    resize(1180, 720);
    central_ = new QWidget(this);
    setCentralWidget(central_);
    BuildMenuArea();
    BuildWorkArea();

    // SheetList needs sheetHost_ from BuildWorkArea, and BuildEditing below needs sheets_.
    sheets_ = std::make_unique<SheetList>(core_.Hub(), *sheetHost_);
    core_.AttachSheets(*sheets_);
    BuildEditing();
    // The global settings can switch the language through this window; the destructor clears the
    // hook because it captures this.
    core_.Global().switchLanguage = [this](const std::string& code) { ApplyLanguage(code); };
    BuildBackgroundListing(*editor_, core_.Project());
    InstrumentFactory::BuildListings(*editor_);
    // ConnectHub uses monitors_, ribbon_, statusLabel_ and alive_ from the two Build...Area calls
    // and quickView_ from BuildEditing.
    ConnectHub();
    // Needs history_ from BuildEditing and busyOverlay_ from BuildWorkArea.
    BuildProjectCommands();
    // Made once the bars exist; until then LayoutPanels finds view_ null and lays out as the
    // normal view.
    view_ = std::make_unique<ViewMode>(ViewMode::Parts{
        this, menuArea_, fullWindowBar_, fullScreenBar_, alive_, [this] { LayoutPanels(); }});
    BuildDialogs();
    BuildMenus();
    WireRibbon();

    // No project yet, so the title is set without one.
    files_->UpdateTitle(false);
    connection_->ShowConnectionState(ConnectionState::Disconnected);
    modeTabs_->SelectIndex(kEdit);
    LayoutPanels();
    // Qt's German catalogue went in before the window was built: nothing to set again.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    // From here changeEvent reacts to LanguageChange, because RetranslateAll needs every part
    // built above.
    built_ = true;
}

MainForm::~MainForm() {
    // A window that goes without being closed keeps its recovery copy, as after a crash.
    recovery_.reset();
    // Port threads call into the hub and the instruments: stop them first.
    Terminal& hub = core_.Hub();
    hub.Disconnect();
    core_.Ports().FreeAll();
    // The monitors are the hub's until here; the interface page observes the port list.
    delete monitors_;
    monitors_ = nullptr;
    // The hub keeps raw pointers to connection_ and displays_, so they are taken away before those
    // objects go with the window's members.
    hub.SetView(nullptr);
    hub.SetDisplayClients(nullptr);
    capture_.reset();
    replay_.reset();
    // The callback captures this and would reach connection_ after the window is gone.
    core_.Ports().SetOnRestored({});
    core_.Global().switchLanguage = nullptr;
    // Closed before the sheets and instruments its rows may show are destroyed.
    editor_->Close();
    channelTable_.reset();
    quickView_.reset();
    editMode_.reset();
    // Steps name sheets and instruments: they go before them.
    history_->Clear();
    // Goes last, after every object above that holds a reference to the sheet list.
    sheets_.reset();
}

// The property editor, edit mode with copy and paste, and the channel table.
void MainForm::BuildEditing() {
    editor_ = std::make_unique<PropertyEditor>(propertyPanel_, this);
    // File rows start their dialogs in the project directory and store files there bare.
    editor_->Dialogs().projectPath = [this] { return core_.Project().ProjectPath(); };
    history_ = std::make_unique<EditHistory>();
    copyPaste_ = std::make_unique<CopyPaste>(*sheets_, core_.Project());
    // EditMode takes the sheets, the editor, copy and paste and the history, so those are made
    // first.
    editMode_ =
        std::make_unique<EditMode>(*sheets_, *editor_, *copyPaste_, *history_, core_.Project());
    // Children of the window besides being owned here, so that they are found in its tree.
    sheets_->setParent(this);
    editMode_->setParent(this);
    // The callbacks let the table compile all formulas, clear the edit selection and add an
    // element to it.
    channelTable_ = std::make_unique<ChannelTable>(
        central_, ChannelTable::Parts{core_.Hub(), *sheets_, [this] { core_.CompileAll(); },
                                      [this] { editMode_->ClearSelection(); },
                                      [this](GXElement* e) { editMode_->AddToSelection(e); }});
    channelTable_->setParent(this);
    // Edit mode asks for the table to be hidden; the table itself does not watch edit mode.
    connect(editMode_.get(), &EditMode::closeChannelTable, this, [this] { channelTable_->Hide(); });
    quickView_ = std::make_unique<QuickView>(core_, *sheets_);
    quickView_->setParent(this);
}

// The hub's two display adapters and the shortcuts' hooks into the window.
void MainForm::ConnectHub() {
    Terminal& hub = core_.Hub();
    // The last part lets the connection display switch to the interface tab.
    connection_ = std::make_unique<ConnectionDisplay>(
        ConnectionDisplay::Parts{hub, *statusLabel_, *alive_, ribbon_->warnings, *ribbon_->notice,
                                 [this] { SelectMode(kInterface); }});
    displays_ = std::make_unique<HubDisplays>(core_.Walks(), monitors_->PortMonitor(),
                                              monitors_->Console());
    // Every retried port is back: "Verbindungsabbruch" goes out again.
    core_.Ports().SetOnRestored(
        [this] { connection_->EnableWarningLabel(Warning::ConnectionLost, false); });
    replay_ = std::make_unique<ReplayControl>(core_.Ports(), *ribbon_, monitors_->Interface());
    replay_->setParent(this);
    // Each state the connection display shows is passed on to the replay control.
    connect(connection_.get(), &ConnectionDisplay::stateShown, replay_.get(),
            &ReplayControl::StateShown);
    // Runs on every RefreshChanged of the hub, before the changed instruments are refreshed.
    displays_->SetBeforeRefresh([this] {
        quickView_->Tick();
        replay_->Tick();
    });
    capture_ = std::make_unique<CaptureControl>(core_, *ribbon_->capture, this);
    capture_->setParent(this);
    // Replay ports added on the interface page find their files in the project's folder.
    monitors_->Interface().SetProjectPath([this] { return core_.Project().ProjectPath(); });
    // From here the hub reports to these two adapters; the destructor clears both before they are
    // destroyed.
    hub.SetView(connection_.get());
    hub.SetDisplayClients(displays_.get());
}

// "Neu", "Öffnen", "Speichern" with their shortcuts, and what a load does to the window.
void MainForm::BuildProjectCommands() {
    files_ = std::make_unique<FileHandling>(this, core_, *history_, busyOverlay_);
    files_->setParent(this);
    // ProjectRecovery takes files_, so it is made after it.
    recovery_ =
        std::make_unique<ProjectRecovery>(this, core_, *history_, *files_, settingsLocation_);
    recovery_->setParent(this);
    // The file handling has no access to edit mode or the editor; these signals reach them through
    // the window.
    connect(files_.get(), &FileHandling::aboutToClearWorkspace, this, [this] {
        editMode_->ClearSelection();
        editor_->Close();
    });
    connect(files_.get(), &FileHandling::switchToEditMode, this, [this] { SelectMode(kEdit); });
    connect(files_.get(), &FileHandling::closePropertyEditor, this, [this] { editor_->Close(); });
    connect(files_.get(), &FileHandling::projectLoaded, this, [this] { AfterProjectLoad(); });
    // Not while a dialog is open in the window.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] {
        if (!dialogFrame_->IsOpen()) files_->SaveProjectFile();
    });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
        if (!dialogFrame_->IsOpen()) files_->OpenProject();
    });
    // Undo and redo act on the project, so only while it is edited.
    const auto undo = [this] {
        if (!dialogFrame_->IsOpen() && CurrentMode() == kEdit) editMode_->Undo();
    };
    const auto redo = [this] {
        if (!dialogFrame_->IsOpen() && CurrentMode() == kEdit) editMode_->Redo();
    };
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, undo);
    // Both redo shortcuts share one handler, so they act alike.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, redo);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this, redo);
    // Every change of the history updates the ribbon's undo and redo buttons.
    connect(editMode_.get(), &EditMode::historyChanged, this, &MainForm::UpdateHistoryButtons);
    // The interface page's edits have no undo steps, but they change the project.
    connect(&monitors_->Interface(), &InterfaceSheet::projectChanged, history_.get(),
            &EditHistory::MarkModified);
}

void MainForm::AfterProjectLoad() {
    // The check box follows the loaded project; its toggled signal reaches SetCompileStateShown,
    // which finds the flag already equal and so does not mark the project modified.
    ribbon_->compileState->setChecked(core_.General().showCompileState);
    monitors_->ProjectLoaded();
    editMode_->RefreshAll();
}

void MainForm::BuildMenuArea() {
    menuArea_ = new QWidget(central_);
    menuArea_->setObjectName(QStringLiteral("menuArea"));
    menuArea_->setAutoFillBackground(true);
    // The click handler picks the command by the index i, so this order must match the switch
    // below. Button i sits at x = i·30, 29 pixels wide: 0, 30, 60 and 90.
    const std::array<std::pair<Icon, const char*>, 4> fileButtons = {
        {{Icon::New, QT_TR_NOOP("Neu")},
         {Icon::Open, QT_TR_NOOP("Öffnen")},
         {Icon::SaveAs, QT_TR_NOOP("Speichern unter...")},
         {Icon::Save, QT_TR_NOOP("Speichern")}}};
    for (std::size_t i = 0; i < fileButtons.size(); ++i) {
        auto* button = new IconButton(menuArea_);
        button->setGeometry(static_cast<int>(i) * 30, 0, 29, 29);
        button->SetPicture(DrawIcon(fileButtons[i].first, 64));
        // hints_ keeps the untranslated text; RetranslateAll passes it through tr on every
        // language switch.
        hints_.emplace_back(button, fileButtons[i].second);
        connect(button, &IconButton::clicked, this, [this, i] {
            switch (i) {
                case 0:
                    files_->NewProject();
                    break;
                case 1:
                    files_->OpenProject();
                    break;
                case 2:
                    files_->SaveProjectFileAs();
                    break;
                default:
                    files_->SaveProjectFile();
                    break;
            }
        });
    }
    // The mode tabs start at x = 120, right of the four file buttons.
    modeTabs_ = new ModeTabBar(menuArea_);
    RetranslateModeTabs();
    connect(modeTabs_, &ModeTabBar::selectionChanged, this, &MainForm::ModeChanged);
    ribbon_ = new RibbonPages(menuArea_);
    statusLabel_ = new QLabel(menuArea_);
    statusLabel_->setAlignment(Qt::AlignCenter);
    statusLabel_->setObjectName(QStringLiteral("connectStatus"));
    extrasButton_ = new IconButton(menuArea_);
    extrasButton_->SetPicture(DrawIcon(Icon::Extras, 64));
    hints_.emplace_back(extrasButton_, QT_TR_NOOP("Extras"));
    // The 4×4 blinker starts hidden; ConnectionDisplay and ViewMode both receive it.
    alive_ = new QWidget(menuArea_);
    alive_->setObjectName(QStringLiteral("aliveBlinker"));
    alive_->setFixedSize(4, 4);
    alive_->setAutoFillBackground(true);
    alive_->hide();
}

void MainForm::BuildWorkArea() {
    workArea_ = new QWidget(central_);
    workArea_->setObjectName(QStringLiteral("workArea"));
    sheetHost_ = new QWidget(workArea_);
    sheetHost_->setObjectName(QStringLiteral("sheetHost"));
    // Needs ribbon_, so BuildMenuArea runs first; ConnectHub later takes its monitors.
    monitors_ = new MonitorPages(
        MonitorPages::Parts{core_.Hub(), core_.Ports(), core_.General(),
                            [this] { return core_.Project().ProjectPath(); }, *ribbon_},
        workArea_);
    propertyPanel_ = new QWidget(central_);
    propertyPanel_->setObjectName(QStringLiteral("propertyPanel"));
    // A child of the sheet host; LayoutPanels stretches it over the host's whole rect.
    busyOverlay_ = new QLabel(QStringLiteral("..."), sheetHost_);
    busyOverlay_->setAutoFillBackground(true);
    busyOverlay_->setStyleSheet(QStringLiteral("background: #ECEAD2;"));
    // The static_cast holds because the overlay was made as a QLabel just above.
    static_cast<QLabel*>(busyOverlay_)->setAlignment(Qt::AlignCenter);
    busyOverlay_->hide();

    // The buttons are right-aligned: x starts at width − 30·count, e.g. a bar 90 wide with three
    // buttons puts them at 0, 30 and 60. Each bar starts hidden.
    auto bar = [this](int width, std::initializer_list<std::pair<Icon, const char*>> buttons) {
        auto* widget = new QWidget(central_);
        widget->setAutoFillBackground(true);
        widget->resize(width, 29);
        int x = width - 30 * static_cast<int>(buttons.size());
        std::vector<IconButton*> made;
        for (const auto& [icon, hint] : buttons) {
            auto* button = new IconButton(widget);
            button->setGeometry(x, 0, 29, 29);
            button->SetPicture(DrawIcon(icon, 64));
            hints_.emplace_back(button, hint);
            x += 30;
            made.push_back(button);
        }
        widget->hide();
        return std::make_pair(widget, made);
    };
    auto [fw, fwButtons] = bar(90, {{Icon::Connect, QT_TR_NOOP("Verbinden")},
                                    {Icon::Disconnect, QT_TR_NOOP("Trennen")},
                                    {Icon::LeaveView, QT_TR_NOOP("Vollfenster beenden")}});
    fullWindowBar_ = fw;
    // The buttons are taken by index, in the order of the list above.
    connect(fwButtons[0], &IconButton::clicked, this, &MainForm::ConnectFromBar);
    connect(fwButtons[1], &IconButton::clicked, this, [this] { core_.Hub().Disconnect(); });
    connect(fwButtons[2], &IconButton::clicked, this, [this] { view_->Leave(); });
    auto [fs, fsButtons] = bar(119, {{Icon::Connect, QT_TR_NOOP("Verbinden")},
                                     {Icon::Disconnect, QT_TR_NOOP("Trennen")},
                                     {Icon::LeaveView, QT_TR_NOOP("Vollbild beenden")},
                                     {Icon::Close, QT_TR_NOOP("Schließen")}});
    fullScreenBar_ = fs;
    connect(fsButtons[0], &IconButton::clicked, this, &MainForm::ConnectFromBar);
    connect(fsButtons[1], &IconButton::clicked, this, [this] { core_.Hub().Disconnect(); });
    connect(fsButtons[2], &IconButton::clicked, this, [this] { view_->Leave(); });
    // close() goes through closeEvent, where the question about a changed project can still cancel
    // it.
    connect(fsButtons[3], &IconButton::clicked, this, &QWidget::close);
}

void MainForm::BuildMenus() {
    const auto catalogue = InstrumentCatalogue();
    // One menu per ribbon instrument group, holding the catalogue entries whose ribbonGroup equals
    // that group's name; the same menu is also added to the sheet context menu's "add" entry.
    for (std::size_t group = 0; group < RibbonPages::kInstrumentGroups.size(); ++group) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("instrumentMenu%1").arg(group));
        for (const InstrumentKindInfo& info : catalogue) {
            if (std::string_view(info.ribbonGroup) != RibbonPages::kInstrumentGroups[group]) {
                continue;
            }
            // Made without text; RetranslateMenus sets it from the entry stored in menuEntries_.
            QAction* action = menu->addAction(QString());
            menuEntries_.emplace_back(action, info.menuEntry);
            // Kinds that are not built still appear, disabled.
            action->setEnabled(info.Built());
            const char* className = info.className;
            connect(action, &QAction::triggered, this,
                    [this, className] { AddInstrument(className); });
        }
        instrumentMenus_.push_back(menu);
        editMode_->Menus().sheetAdd->addMenu(menu);
        RibbonButton* button = ribbon_->instrumentGroups[group];
        connect(button, &RibbonButton::clicked, this,
                [menu, button] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    }
    extrasMenu_ = new QMenu(this);
    extrasMenu_->setObjectName(QStringLiteral("extrasMenu"));
    languageMenu_ = extrasMenu_->addMenu(QString());
    const std::array<std::pair<const char*, QString>, 3> languages = {
        {{"de", QStringLiteral("Deutsch")},
         {"en", QStringLiteral("English")},
         {"zh", QStringLiteral("中文")}}};
    // The language in use carries the menu's check mark.
    auto* languageGroup = new QActionGroup(languageMenu_);
    for (const auto& [code, name] : languages) {
        QAction* action = languageMenu_->addAction(name);
        action->setCheckable(true);
        action->setData(QString::fromLatin1(code));
        languageGroup->addAction(action);
        // The init-capture copies the structured binding's code, which a lambda cannot capture
        // directly before C++20.
        connect(action, &QAction::triggered, this, [this, code = code] { SwitchLanguage(code); });
    }
    settingsAction_ = extrasMenu_->addAction(QString());
    aboutAction_ = extrasMenu_->addAction(QString());
    connect(settingsAction_, &QAction::triggered, this, &MainForm::ShowSettings);
    connect(aboutAction_, &QAction::triggered, this, &MainForm::ShowAbout);
    RetranslateMenus();
    connect(extrasButton_, &IconButton::clicked, this, [this] {
        const QPoint below =
            extrasButton_->mapToGlobal(QPoint(extrasButton_->width(), extrasButton_->height()));
        // The menu's right edge lines up with the button's right edge: the popup point is the
        // button's lower right corner minus the menu's width.
        extrasMenu_->popup(below - QPoint(extrasMenu_->sizeHint().width(), 0));
    });
}

void MainForm::WireRibbon() {
    RibbonPages& r = *ribbon_;
    auto connectHub = [this] { core_.Hub().Connect(); };
    auto disconnectHub = [this] { core_.Hub().Disconnect(); };
    connect(r.connect, &RibbonButton::clicked, this, connectHub);
    connect(r.disconnect, &RibbonButton::clicked, this, disconnectHub);
    // The interface page does not compile when shown (the console and terminal pages do), so
    // its "Verbinden" compiles formulas edited since before it connects.
    auto compileAndConnect = [this] {
        // Connected is read with load(); an already connected hub is not compiled again.
        if (!core_.Hub().Connected.load()) core_.CompileAll();
        core_.Hub().Connect();
    };
    for (std::size_t i = 0; i < r.pageConnect.size(); ++i) {
        // Compared by pointer with the list's last entry, so only that button gets the
        // compile-first handler.
        if (r.pageConnect[i] == r.pageConnect.back()) {
            connect(r.pageConnect[i], &RibbonButton::clicked, this, compileAndConnect);
        } else {
            connect(r.pageConnect[i], &RibbonButton::clicked, this, connectHub);
        }
        connect(r.pageDisconnect[i], &RibbonButton::clicked, this, disconnectHub);
    }
    connect(r.resetValues, &RibbonButton::clicked, this, &MainForm::ResetValues);
    connect(r.simulateRecv, &QLineEdit::returnPressed, this, &MainForm::SimulateReceive);
    connect(r.simulateRecvButton, &QToolButton::clicked, this, &MainForm::SimulateReceive);
    connect(r.simulateSend, &QLineEdit::returnPressed, this, &MainForm::SimulateSend);
    connect(r.simulateSendButton, &QToolButton::clicked, this, &MainForm::SimulateSend);
    connect(r.compileState, &QCheckBox::toggled, this, &MainForm::SetCompileStateShown);
    connect(r.quickView, &QCheckBox::toggled, this, &MainForm::SetQuickView);
    connect(r.takeOver, &RibbonButton::clicked, this, &MainForm::TakeOverQuickView);
    connect(quickView_.get(), &QuickView::switched, this, [&r](bool on) {
        // Blocks toggled while the box follows the quick view, so SetQuickView is not called back
        // with the same state.
        const QSignalBlocker quiet(r.quickView);
        r.quickView->setChecked(on);
        r.takeOver->setEnabled(on);
    });
    connect(r.fullWindow, &RibbonButton::clicked, this, [this] { view_->EnterFullWindow(); });
    connect(r.fullScreen, &RibbonButton::clicked, this, [this] { view_->EnterFullScreen(); });
    connect(r.background, &RibbonButton::clicked, this, [this] {
        channelTable_->Hide();
        editor_->Close();
        // The background listing takes the property panel, so the channel table and any open
        // editor page go first.
        OpenBackgroundListing(*editor_, sheets_->Current());
    });
    connect(r.channelList, &RibbonButton::clicked, this, [this] {
        editor_->Close();
        channelTable_->Show();
    });
    connect(r.deleteSelection, &RibbonButton::clicked, this,
            [this] { editMode_->DeleteSelection(); });
    connect(r.undo, &RibbonButton::clicked, this, [this] { editMode_->Undo(); });
    connect(r.redo, &RibbonButton::clicked, this, [this] { editMode_->Redo(); });
    // Sets the buttons' starting state before any history change signal.
    UpdateHistoryButtons();
}

void MainForm::EnterFullScreen() {
    view_->EnterFullScreen();
}

void MainForm::EnterFullWindow() {
    view_->EnterFullWindow();
}

void MainForm::LeaveView() {
    view_->Leave();
}

ViewMode::View MainForm::CurrentView() const {
    return view_->Current();
}

bool MainForm::OpenFromCommandLine(const std::string& fileName, const std::string& projectPath) {
    return files_->OpenFromCommandLine(fileName, projectPath);
}

void MainForm::StartScreenshotTour(const QString& folder, int settleMs) {
    (new ScreenshotTour(*this, *sheets_, *editor_, folder))->Start(settleMs);
}

int MainForm::CurrentMode() const {
    return modeTabs_->SelectedIndex();
}

void MainForm::SelectMode(int mode) {
    modeTabs_->SelectIndex(mode);
}

void MainForm::ConnectFromBar() {
    // Connecting from a full-window or full-screen bar always shows run mode.
    if (CurrentMode() != kRun) SelectMode(kRun);
    core_.Hub().Connect();
}

void MainForm::SetQuickView(bool on) {
    quickView_->SetOn(on);
}

void MainForm::StartQuickView() {
    if (CurrentMode() != kRun) SelectMode(kRun);
    quickView_->SetOn(true);
    core_.Hub().Connect();
}

void MainForm::TakeOverQuickView() {
    // A null result records nothing; a taken sheet becomes an undo step of adding a sheet.
    if (Sheet* sheet = quickView_->TakeOver()) {
        editMode_->RecordAddedSheet(*sheet, tr("Als Blatt übernehmen"));
    }
}

GXElement* MainForm::AddInstrument(const char* className) {
    // Create can return null; then nothing changes and null is returned.
    GXElement* element = core_.Factory().Create(className);
    if (element != nullptr) {
        channelTable_->Hide();
        editMode_->TakeNew(*element);
    }
    return element;
}

// The ribbon's undo and redo buttons name what they act on, as the context menus' entries
// do, with their shortcuts.
void MainForm::UpdateHistoryButtons() {
    const QUndoStack& stack = history_->Stack();
    const EditMenus& menus = editMode_->Menus();
    const auto shortcut = [](const QKeySequence& keys) {
        // NativeText writes the keys in the platform's style, so the tooltips match the platform's
        // menus.
        return keys.toString(QKeySequence::NativeText);
    };
    ribbon_->undo->setEnabled(stack.canUndo());
    ribbon_->redo->setEnabled(stack.canRedo());
    ribbon_->undo->setToolTip(menus.undo->text() + QStringLiteral(" (%1)").arg(shortcut(
                                                       QKeySequence(Qt::CTRL | Qt::Key_Z))));
    ribbon_->redo->setToolTip(menus.redo->text() +
                              QStringLiteral(" (%1, %2)")
                                  .arg(shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y)),
                                       shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))));
    ribbon_->deleteSelection->setToolTip(
        tr("Markierte Instrumente entfernen") +
        QStringLiteral(" (%1)").arg(shortcut(QKeySequence(Qt::Key_Delete))));
}

void MainForm::ResetValues() {
    core_.ResetValues();
}

bool MainForm::StartCapture(const std::string& file) {
    return capture_->StartTo(QString::fromStdString(file));
}

void MainForm::SimulateReceive() {
    const QString text = ribbon_->simulateRecv->text();
    // Only the text from the first '#' on is parsed. A '/' right before it makes the command
    // silent: in "x/#a" the hash is at 2, the character at 1 is '/', and "#a" is parsed with the
    // last argument false. Text without '#' is reported invalid without parsing.
    const int hash = text.indexOf(u'#');
    bool forwarded = false;
    if (hash >= 0) {
        const bool silent = hash > 0 && text.at(hash - 1) == u'/';
        forwarded = core_.Hub().ParseCommand(text.mid(hash).toStdString(), nullptr, !silent);
    }
    ribbon_->simulateRecvResult->Show(forwarded ? SendResult::Accepted : SendResult::Invalid);
    // While connected the hub's own ticks update the displays; otherwise one tick is run here so
    // the parsed values show.
    if (!core_.Hub().Connected.load()) core_.Hub().DisplayTick();
}

void MainForm::SimulateSend() {
    const bool accepted = core_.Hub().Send(1, ribbon_->simulateSend->text().toStdString());
    ribbon_->simulateSendResult->Show(accepted ? SendResult::Accepted : SendResult::NotAccepted);
}

void MainForm::SwitchLanguage(const char* code) {
    // The catalogues come with the translations; the choice is kept at once.
    ApplyLanguage(code);
    // The chosen language is written to the settings file at once, not only at exit.
    SaveSettings();
}

bool MainForm::ApplyLanguage(const std::string& code) {
    core_.Global().SetLanguage(code);
    // The code is read back from the settings, so the catalogue applied is the one the settings
    // keep.
    const QString current = QString::fromStdString(core_.Global().Language());
    // Its rows are captioned anew; an open page would show a mix of both languages.
    editor_->Close();
    const bool applied = language_->Apply(current);
    if (applied) {
        // Installing posted the change to every window: take it now, so that the texts are
        // set again before this returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    } else {
        // Without a new catalogue, RetranslateMenus still has to put the language menu's check
        // mark back on the language in effect, since the clicked entry has just become checked.
        RetranslateAll();
    }
    return applied;
}

QString MainForm::LanguageInEffect() const {
    return language_->Current();
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // LanguageChange events before the window is built are ignored, because RetranslateAll needs
    // every part.
    if (event->type() == QEvent::LanguageChange && built_) RetranslateAll();
}

void MainForm::RetranslateModeTabs() {
    modeTabs_->SetCaptions(
        {tr("Ausführen"), tr("Bearbeiten"), tr("Konsole"), tr("Terminal"), tr("Schnittstelle")});
}

void MainForm::RetranslateMenus() {
    for (const auto& [action, entry] : menuEntries_)
        action->setText(tr(entry));
    for (std::size_t group = 0; group < instrumentMenus_.size(); ++group)
        instrumentMenus_[group]->setTitle(ribbon_->instrumentGroups[group]->Caption());
    languageMenu_->setTitle(tr("Sprache"));
    // Before any Apply found a catalogue Current() is empty while the German texts are in effect,
    // so "de" gets the check mark.
    const QString inUse =
        language_->Current().isEmpty() ? QStringLiteral("de") : language_->Current();
    for (QAction* action : languageMenu_->actions())
        action->setChecked(action->data().toString() == inUse);
    settingsAction_->setText(tr("Einstellungen"));
    aboutAction_->setText(tr("Über Gaugix"));
}

// Sets every text that code assigned again from the catalogue in effect, in the order in which
// they depend on each other: the window's own, the property listings, the pages, the
// dialogs, the title.
void MainForm::RetranslateAll() {
    RetranslateModeTabs();
    ribbon_->Retranslate();
    for (const auto& [widget, hint] : hints_)
        widget->setToolTip(tr(hint));
    RetranslateMenus();
    RetranslateDialogs();
    connection_->Retranslate();
    capture_->Retranslate();
    sheets_->Retranslate();
    editMode_->Menus().Retranslate();
    // After the edit menus, because the tooltips are made from their undo and redo texts.
    UpdateHistoryButtons();
    InstrumentFactory::BuildListings(*editor_);
    monitors_->Retranslate();
    editor_->Retranslate();
    channelTable_->LangUpdate();
    quickView_->Retranslate();
    BuildBackgroundListing(*editor_, core_.Project());
    about_->Retranslate();
    files_->UpdateTitle(true);
    update();
    settingsForm_->Retranslate();
}

void MainForm::BuildDialogs() {
    dialogFrame_ = new InWindowDialogHost(this);
    about_ = new About;
    aboutItem_ = std::make_unique<InWindowDialog>(*dialogFrame_, about_);
    aboutItem_->okText = tr("OK");
    aboutItem_->caption = tr("Über Gaugix");
    settingsForm_ = new GlobalSettingsForm;
    settingsItem_ = std::make_unique<InWindowDialog>(*dialogFrame_, settingsForm_);
    settingsItem_->showCancel = true;
    // Runs while built_ is false, so the about box keeps "OK".
    RetranslateDialogs();
}

// The about box's button says "OK" until the first language switch, "Schließen" after it.
void MainForm::RetranslateDialogs() {
    if (built_) aboutItem_->okText = tr("Schließen");
    aboutItem_->caption = tr("Über Gaugix");
    settingsItem_->okText = tr("OK");
    settingsItem_->cancelText = tr("Abbrechen");
    settingsItem_->caption = tr("Globale Einstellungen");
}

void MainForm::ShowSettings() {
    // Neither dialog opens while the hub is connected.
    if (core_.Hub().Connected.load()) return;
    // Changes reach the settings file at exit.
    if (settingsForm_->Edit(core_.Global(), *settingsItem_)) ApplyDecimalSeparator();
}

void MainForm::ShowAbout() {
    if (!core_.Hub().Connected.load()) aboutItem_->Show();
}

void MainForm::ApplyDecimalSeparator() {
    // The cast relies on the separator list's index order matching DecimalSetting.
    core_.Hub().SetDecimalSetting(static_cast<DecimalSetting>(core_.Global().DecimalChoice()));
    // Only elements in a display list are redrawn with the new separator.
    sheets_->ForEach([](GXElement& element) {
        if (element.InDisplayList) element.UpdateDisplay();
    });
    // The pictures of edit mode were taken with the old separator.
    if (editMode_->IsOn()) editMode_->RefreshAll();
}

// The frames change at once; outside run mode the next entry into it shows them.
void MainForm::SetCompileStateShown(bool on) {
    // Saved with the project: switched by the user, it changes the project.
    if (core_.General().showCompileState != on) history_->MarkModified();
    core_.General().showCompileState = on;
    if (!on) {
        core_.Walks().HideAllCompileStates();
    } else if (CurrentMode() == kRun) {
        // Shown at once only in run mode; the other modes wait for the next entry into run mode.
        core_.Walks().ShowAllCompileStates(true, core_.Hub().Connected.load(), editMode_->IsOn());
    }
}

void MainForm::closeEvent(QCloseEvent* event) {
    // A changed project is saved or dropped first; "Abbrechen" keeps the window as it is.
    if (!files_->SaveChangesFirst(FileHandling::Leaving::kClose)) {
        event->ignore();
        return;
    }
    // Runs only once the close goes ahead; a window destroyed without closing keeps its recovery
    // copy.
    recovery_->Finish();
    core_.Hub().Disconnect();
    dialogFrame_->Close();
    // The settings are saved after the dialog is closed, as the last step before the window goes.
    SaveSettings();
    event->accept();
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutPanels();
}

std::array<QWidget*, 4> MainForm::MonitorAndSheetPages() const {
    return {sheetHost_, &monitors_->ConsolePage(), &monitors_->TerminalPage(),
            &monitors_->Interface()};
}

void MainForm::LayoutPanels() {
    const int w = central_->width();
    const int h = central_->height();
    // view_, editor_ and channelTable_ are checked for null, so the layout also works before those
    // parts are built.
    const bool normal = view_ == nullptr || view_->Current() == ViewMode::View::Normal;
    // Outside the normal view the work area starts at the top and covers the whole window.
    const int top = normal ? kMenuHeight : 0;
    menuArea_->setGeometry(0, 0, w, kMenuHeight);
    // The tabs start at 120 and take w − 255, e.g. 925 pixels in a 1180 wide window; the width
    // never goes below 0.
    modeTabs_->setGeometry(120, 0, std::max(0, w - 255), 30);
    ribbon_->setGeometry(0, 30, w, 90);
    statusLabel_->setGeometry(w - 140, 4, 100, 22);
    extrasButton_->setGeometry(w - 32, 0, 29, 29);
    workArea_->setGeometry(0, top, w, std::max(0, h - top));
    for (QWidget* page : MonitorAndSheetPages()) {
        page->setGeometry(0, 0, workArea_->width(), workArea_->height());
    }
    busyOverlay_->setGeometry(sheetHost_->rect());
    const bool left = editor_ != nullptr && editor_->Side() == PanelSide::Left;
    // The property panel sits on the editor's side; the channel table below always takes the right
    // edge.
    propertyPanel_->setGeometry(left ? 0 : w - kPanelWidth, top, kPanelWidth, std::max(0, h - top));
    // Raised so the panel lies above the work area's pages.
    propertyPanel_->raise();
    if (channelTable_ != nullptr) {
        channelTable_->Area().setGeometry(w - kPanelWidth, top, kPanelWidth, std::max(0, h - top));
        channelTable_->Area().raise();
    }
    if (view_ != nullptr) view_->PlaceBars();
}

void MainForm::SaveSettings() {
    // When the settings folder cannot be prepared, nothing is saved and no error is shown.
    if (settingsLocation_.PrepareFolder()) core_.Settings().SaveSettings(settingsLocation_.File());
}

}  // namespace gaugix
