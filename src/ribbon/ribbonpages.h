#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <array>

#include "comm/warnings.h"
#include "ribbon/replaytransport.h"
#include "ribbon/resultstrip.h"
#include "ribbon/ribbonbutton.h"

namespace gaugix {

// The ribbon: one page per mode ("Ausführen", "Bearbeiten", "Konsole", "Terminal",
// "Schnittstelle") with its groups and controls. It only builds and lays out the controls and
// sets their texts; the main window connects their commands. Controls of pages whose
// functions come later are present and inert.
class RibbonPages : public QStackedWidget {
    Q_OBJECT
  public:
    explicit RibbonPages(QWidget* parent = nullptr);

    // Sets every text again (construction and language switch).
    void Retranslate();

    // Run page.
    RibbonButton* connect = nullptr;
    RibbonButton* disconnect = nullptr;
    RibbonButton* resetValues = nullptr;
    // "Mitschnitt": every received command into a capture file.
    QCheckBox* capture = nullptr;
    QLineEdit* simulateRecv = nullptr;
    QToolButton* simulateRecvButton = nullptr;
    ResultStrip* simulateRecvResult = nullptr;
    QLineEdit* simulateSend = nullptr;
    QToolButton* simulateSendButton = nullptr;
    ResultStrip* simulateSendResult = nullptr;
    QCheckBox* compileState = nullptr;
    QCheckBox* quickView = nullptr;
    RibbonButton* takeOver = nullptr;
    RibbonButton* fullWindow = nullptr;
    RibbonButton* fullScreen = nullptr;
    std::array<QLabel*, kWarningCount> warnings{};  // indexed by Warning
    // A passing notice beside the warnings ("Nicht verbunden – nicht gesendet").
    QLabel* notice = nullptr;
    // In place of the manual commands while a replay plays.
    ReplayTransport* transport = nullptr;
    void ShowTransport(bool shown);
    bool TransportShown() const;

    // Edit page.
    RibbonButton* deleteSelection = nullptr;
    RibbonButton* undo = nullptr;
    RibbonButton* redo = nullptr;
    std::array<RibbonButton*, 7> instrumentGroups{};  // in catalogue group order
    RibbonButton* channelList = nullptr;
    RibbonButton* background = nullptr;

    // Console, terminal and interface pages.
    QCheckBox* consoleActive = nullptr;
    RibbonButton* consoleClear = nullptr;
    QCheckBox* consoleRecord = nullptr;
    // The console's text and background colour swatches, its font button and the record
    // file button.
    QToolButton* consoleFontColor = nullptr;
    QToolButton* consoleBackColor = nullptr;
    QToolButton* consoleFont = nullptr;
    QToolButton* consoleFile = nullptr;
    QCheckBox* terminalActive = nullptr;
    RibbonButton* terminalClear = nullptr;
    QComboBox* terminalPort = nullptr;
    RibbonButton* interfaceDelete = nullptr;
    RibbonButton* addSerial = nullptr;
    RibbonButton* addUdp = nullptr;
    RibbonButton* addUrl = nullptr;
    RibbonButton* addTcp = nullptr;
    RibbonButton* addMqtt = nullptr;
    RibbonButton* addReplay = nullptr;
    RibbonButton* connectionTest = nullptr;
    // The connect and disconnect buttons of the console, terminal and interface pages.
    std::array<RibbonButton*, 3> pageConnect{};
    std::array<RibbonButton*, 3> pageDisconnect{};

    // The ribbon button names of the instrument groups, as the catalogue names them.
    static const std::array<const char*, 7> kInstrumentGroups;

  private:
    QWidget* AddPage();
    // A group whose title Retranslate sets; `title` is marked for translation by the caller.
    QWidget* AddGroup(QWidget* page, int x, int width, const char* title);
    void BuildRunPage();
    void BuildManualCommands(QWidget* group);
    void BuildWarnings(QWidget* group);
    void BuildEditPage();
    void BuildConsolePage();
    void BuildTerminalPage();
    void BuildInterfacePage();

    QLabel* helpConsole_ = nullptr;
    QLabel* helpTerminal_ = nullptr;
    QLabel* helpInterface_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> groupTitles_;
    QLabel* recvLabel_ = nullptr;
    QLabel* sendLabel_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QLabel* fontLabel_ = nullptr;
    QWidget* manualGroup_ = nullptr;
    QWidget* transportGroup_ = nullptr;
};

}  // namespace gaugix
