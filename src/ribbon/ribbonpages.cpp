/*
 * Builds the ribbon's five pages into a stacked widget, one page for each AddPage call, so a
 * page's index follows the order of the build calls in the constructor. Each page is split into
 * groups at fixed x positions. AddGroup keeps each group's title label together with its
 * untranslated text so that Retranslate can set it again later. Controls are created with fixed
 * geometry in group coordinates through small helpers. Their texts stay empty until Retranslate
 * runs at the end of construction, and Retranslate uses every control pointer, so it must run only
 * after all Build steps.
 */
#include "ribbon/ribbonpages.h"

#include <QFrame>

#include "ribbon/icons.h"

namespace gaugix {

namespace {

// The stacked widget, every page and every group share this height. Titles take the bottom
// kTitleHeight pixels, which leaves 74 pixels (90 - 16) for controls: a button at y 39 with height
// 32 ends at 71.
constexpr int kPageHeight = 90;
constexpr int kTitleHeight = 16;

// A group of the ribbon: a small grey title above its controls and a thin line at its right.
QWidget* Group(QWidget* page, int x, int width, QLabel** title) {
    // The group spans the full page height, and its title label covers y 74 to 90 of it.
    auto* group = new QWidget(page);
    group->setGeometry(x, 0, width, kPageHeight);
    *title = new QLabel(group);
    (*title)->setGeometry(0, kPageHeight - kTitleHeight, width, kTitleHeight);
    (*title)->setAlignment(Qt::AlignCenter);
    QFont font = (*title)->font();
    // Titles use 85 percent of the label's default point size.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    (*title)->setFont(font);
    (*title)->setStyleSheet(QStringLiteral("color: #7a7a7a;"));
    // The separator is a child of the page, not the group, because it lies 2 pixels past the
    // group's right edge. A group at x 4 with width 120 puts its line at x 126 to 128, inside the
    // gap before the next group at 130.
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    // Inset 6 pixels at top and bottom, so the line runs from y 6 to 84.
    line->setGeometry(x + width + 2, 6, 2, kPageHeight - 12);
    return group;
}

RibbonButton* Button(QWidget* group, QRect bounds, Icon icon, bool tall = false) {
    auto* button = new RibbonButton(group);
    button->setGeometry(bounds);
    // Side-by-side buttons get a picture of at most 24 pixels, or the button height less 6 when
    // that is smaller: a button 24 pixels high gets 18. Tall buttons always get 32.
    const int picture = tall ? 32 : std::min(24, bounds.height() - 6);
    button->SetPicture(DrawIcon(icon, picture));
    if (tall) {
        button->SetAlignHorz(false);
        button->SetPicPosition(0, 8);
        button->SetTextTop(44);
    } else {
        // The picture is centred vertically: in a 32-pixel button with a 24-pixel picture its top
        // is at 4. The caption then starts 10 pixels past the picture's width, at x 34.
        button->SetPicPosition(4, (bounds.height() - picture) / 2);
        button->SetTextLeft(picture + 10);
    }
    return button;
}

// The connect and disconnect buttons that four pages show alike.
void ConnectPair(QWidget* group, RibbonButton*& on, RibbonButton*& off) {
    // The two 32-pixel buttons at y 4 and y 39 fill y 4 to 71, just above the title. The results
    // are written back through the reference parameters.
    on = Button(group, QRect(4, 4, 112, 32), Icon::Connect);
    off = Button(group, QRect(4, 39, 112, 32), Icon::Disconnect);
}

// Returns the pointer it was given with its own type, so a control can be created, placed and
// stored in one expression.
template <typename T>
T* Place(T* control, QRect bounds) {
    control->setGeometry(bounds);
    return control;
}

QToolButton* SendButton(QWidget* group, int top) {
    // At x 178, just right of the 110-wide line edit that starts at x 64 and ends at 174.
    auto* button = Place(new QToolButton(group), QRect(178, top, 26, 26));
    button->setIcon(QIcon(DrawIcon(Icon::Send, 20)));
    return button;
}

QLabel* HelpText(QWidget* group, int width) {
    auto* help = new QLabel(group);
    help->setWordWrap(true);
    // Fills the space above the title with a 4-pixel margin: the height is 90 - 16 - 4 = 70.
    help->setGeometry(4, 2, width - 8, kPageHeight - kTitleHeight - 4);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont font = help->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    help->setFont(font);
    return help;
}

}  // namespace

// Seven names, one for each entry of instrumentGroups; nothing in this file reads them.
const std::array<const char*, 7> RibbonPages::kInstrumentGroups = {
    "Analog/Digital",    "Diagramme",         "Textinstrumente", "Schaltinstrumente",
    "Optisch/Akustisch", "Erweiterte Instr.", "Bitmap-Instr."};

QWidget* RibbonPages::AddPage() {
    // Pages fill their own background so nothing behind shows through. addWidget appends each
    // page, so Run is index 0, Edit 1, Console 2, Terminal 3 and Interface 4.
    auto* page = new QWidget(this);
    page->setAutoFillBackground(true);
    addWidget(page);
    return page;
}

QWidget* RibbonPages::AddGroup(QWidget* page, int x, int width, const char* title) {
    QLabel* label = nullptr;
    // Group fills in the label pointer. The stored title pointer is kept beyond this call, so it
    // must point to a string that lives as long as the ribbon, such as the literals marked by the
    // callers.
    QWidget* group = Group(page, x, width, &label);
    groupTitles_.emplace_back(label, title);
    return group;
}

// The pages are built in the order of the modes; the creation order of the controls is their
// tab order.
RibbonPages::RibbonPages(QWidget* parent) : QStackedWidget(parent) {
    setFixedHeight(kPageHeight);
    BuildRunPage();
    BuildEditPage();
    BuildConsolePage();
    BuildTerminalPage();
    BuildInterfacePage();
    // Done last, because every caption and label is still empty until now.
    Retranslate();
}

// "Ausführen"
void RibbonPages::BuildRunPage() {
    QWidget* page = AddPage();
    ConnectPair(AddGroup(page, 4, 120, QT_TR_NOOP("Schnittstelle")), connect, disconnect);
    QWidget* g = AddGroup(page, 130, 150, QT_TR_NOOP("Instrumente"));
    resetValues = Button(g, QRect(4, 4, 142, 32), Icon::ResetValues);
    capture = Place(new QCheckBox(g), QRect(8, 43, 138, 22));
    capture->setObjectName(QStringLiteral("capture"));
    // The manual commands group and the transport group share x 286 and width 210. ShowTransport
    // keeps only one of them visible. Both are listed in groupTitles_, and each draws its own
    // separator at the same place.
    manualGroup_ = AddGroup(page, 286, 210, QT_TR_NOOP("Manuelle Befehle"));
    BuildManualCommands(manualGroup_);
    // The transport takes the manual commands' place while a replay plays.
    transportGroup_ = AddGroup(page, 286, 210, QT_TR_NOOP("Wiedergabe"));
    transport = Place(new ReplayTransport(transportGroup_), QRect(0, 0, 210, 75));
    // The manual commands are what shows at start.
    transportGroup_->hide();
    g = AddGroup(page, 502, 196, QT_TR_NOOP("Anzeige"));
    compileState = Place(new QCheckBox(g), QRect(6, 2, 184, 22));
    // Checked at start; the quick view box starts unchecked.
    compileState->setChecked(true);
    quickView = Place(new QCheckBox(g), QRect(6, 25, 184, 22));
    takeOver = Button(g, QRect(4, 49, 188, 24), Icon::TakeOver);
    // Starts disabled, and nothing in this file enables it.
    takeOver->setEnabled(false);
    g = AddGroup(page, 704, 126, QT_TR_NOOP("Ansicht"));
    fullWindow = Button(g, QRect(4, 4, 118, 32), Icon::FullWindow);
    fullScreen = Button(g, QRect(4, 39, 118, 32), Icon::FullScreen);
    // Width 340 holds two 170-wide warning columns.
    BuildWarnings(AddGroup(page, 836, 340, QT_TR_NOOP("Meldungen")));
}

void RibbonPages::ShowTransport(bool shown) {
    transportGroup_->setVisible(shown);
    manualGroup_->setVisible(!shown);
}

bool RibbonPages::TransportShown() const {
    // Uses isHidden rather than isVisible, so it reports the state set by ShowTransport even while
    // the page or the ribbon is not on screen.
    return !transportGroup_->isHidden();
}

void RibbonPages::BuildManualCommands(QWidget* g) {
    recvLabel_ = Place(new QLabel(g), QRect(4, 8, 60, 24));
    // A strip 4 pixels high at y 4, just above the line edit at y 8; the send side repeats this at
    // y 40 over y 44.
    simulateRecvResult = Place(new ResultStrip(g), QRect(64, 4, 110, 4));
    // Starts with preset text that the user can overwrite.
    simulateRecv = Place(new QLineEdit(QStringLiteral("#1F10;"), g), QRect(64, 8, 110, 26));
    simulateRecvButton = SendButton(g, 8);
    sendLabel_ = Place(new QLabel(g), QRect(4, 44, 60, 24));
    simulateSendResult = Place(new ResultStrip(g), QRect(64, 40, 110, 4));
    simulateSend = Place(new QLineEdit(QStringLiteral("#25STest;"), g), QRect(64, 44, 110, 26));
    simulateSendButton = SendButton(g, 44);
}

void RibbonPages::BuildWarnings(QWidget* g) {
    // Shown in this order, in columns of three: receive loss, send loss, connection lost; the
    // recording stopped.
    const std::array<Warning, kWarningCount> order = {Warning::ReceiveLoss, Warning::SendLoss,
                                                      Warning::ConnectionLost,
                                                      Warning::RecordingStopped};
    for (int n = 0; n < kWarningCount; ++n) {
        // Position n on screen picks the array slot i through order, so warnings stays indexed by
        // Warning while placement follows order. With n = 3 the slot is RecordingStopped, in
        // column 1, row 0, which is at x 176, y 3.
        const auto i = static_cast<std::size_t>(order[static_cast<std::size_t>(n)]);
        const int column = n / 3;
        const int row = n % 3;
        warnings[i] = Place(new QLabel(g), QRect(6 + column * 170, 3 + row * 23, 160, 22));
        warnings[i]->setStyleSheet(
            QStringLiteral("QLabel { color: #d01010; font-weight: bold; }"
                           "QLabel:disabled { color: #e8b4b4; }"));
        // Starts disabled, which the :disabled rule draws in pale red; enabling the label turns it
        // bold red.
        warnings[i]->setEnabled(false);
    }
    // Under the last warning of the second column.
    notice = Place(new QLabel(g), QRect(176, 26, 160, 45));
    // Its 45-pixel height reaches y 71, inside the 74 pixels above the group title.
    notice->setObjectName(QStringLiteral("sendNotice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setStyleSheet(QStringLiteral("QLabel { color: #8a5a00; font-weight: bold; }"));
    // Hidden at start; nothing in this file shows it.
    notice->hide();
}

// "Bearbeiten"
void RibbonPages::BuildEditPage() {
    QWidget* page = AddPage();
    QWidget* g = AddGroup(page, 4, 226, QT_TR_NOOP("Bearbeiten"));
    // The tall button is 67 pixels high and spans both rows of side-by-side buttons.
    deleteSelection = Button(g, QRect(4, 4, 82, 67), Icon::Delete, true);
    undo = Button(g, QRect(90, 4, 132, 32), Icon::Undo);
    redo = Button(g, QRect(90, 39, 132, 32), Icon::Redo);
    // Four 154-pixel columns plus margin: 624 wide, ending at x 860, with the separator at 862
    // before the next group at 866.
    g = AddGroup(page, 236, 4 * 154 + 8, QT_TR_NOOP("Instrumente Hinzufügen"));
    const std::array<Icon, 7> groupIcons = {
        Icon::AnalogDigital, Icon::Charts,   Icon::TextInstruments, Icon::Switches,
        Icon::Optical,       Icon::Extended, Icon::Bitmap};
    // Seven buttons in two rows, filled column by column, so i = 6 lands alone in column 3, row 0,
    // at x 466. groupIcons has the same size, so indexing it with i stays in range.
    for (std::size_t i = 0; i < instrumentGroups.size(); ++i) {
        const int column = static_cast<int>(i / 2);
        const int row = static_cast<int>(i % 2);
        instrumentGroups[i] =
            Button(g, QRect(4 + column * 154, 4 + row * 35, 150, 32), groupIcons[i]);
    }
    g = AddGroup(page, 866, 130, QT_TR_NOOP("Hilfsmittel"));
    channelList = Button(g, QRect(4, 4, 122, 32), Icon::ChannelList);
    background = Button(g, QRect(4, 39, 122, 32), Icon::Background);
}

// "Konsole"
void RibbonPages::BuildConsolePage() {
    QWidget* page = AddPage();
    QWidget* g = AddGroup(page, 4, 150, QT_TR_NOOP("Aktion"));
    consoleActive = Place(new QCheckBox(g), QRect(6, 6, 140, 24));
    consoleClear = Button(g, QRect(4, 39, 142, 32), Icon::Clear);
    g = AddGroup(page, 160, 120, QT_TR_NOOP("Schnittstelle"));
    // The pageConnect and pageDisconnect slots are 0 for the console page, 1 for the terminal page
    // and 2 for the interface page.
    ConnectPair(g, pageConnect[0], pageDisconnect[0]);
    g = AddGroup(page, 286, 190, QT_TR_NOOP("Optionen"));
    consoleRecord = Place(new QCheckBox(g), QRect(4, 40, 158, 24));
    fontLabel_ = Place(new QLabel(g), QRect(6, 6, 74, 24));
    // The colour swatches get no text; Retranslate gives them tooltips only.
    consoleFontColor = Place(new QToolButton(g), QRect(84, 8, 20, 20));
    consoleBackColor = Place(new QToolButton(g), QRect(108, 8, 20, 20));
    consoleFont = Place(new QToolButton(g), QRect(134, 6, 30, 24));
    consoleFont->setText(QStringLiteral("A"));
    consoleFile = Place(new QToolButton(g), QRect(164, 40, 22, 24));
    consoleFile->setText(QStringLiteral("..."));
    helpConsole_ = HelpText(AddGroup(page, 482, 420, QT_TR_NOOP("Hilfe")), 420);
}

// "Terminal"
void RibbonPages::BuildTerminalPage() {
    QWidget* page = AddPage();
    QWidget* g = AddGroup(page, 4, 150, QT_TR_NOOP("Aktion"));
    terminalActive = Place(new QCheckBox(g), QRect(6, 6, 140, 24));
    terminalClear = Button(g, QRect(4, 39, 142, 32), Icon::Clear);
    g = AddGroup(page, 160, 120, QT_TR_NOOP("Schnittstelle"));
    ConnectPair(g, pageConnect[1], pageDisconnect[1]);
    g = AddGroup(page, 286, 200, QT_TR_NOOP("Auswahl"));
    portLabel_ = Place(new QLabel(g), QRect(6, 6, 190, 22));
    terminalPort = Place(new QComboBox(g), QRect(6, 34, 188, 28));
    helpTerminal_ = HelpText(AddGroup(page, 492, 420, QT_TR_NOOP("Hilfe")), 420);
}

// "Schnittstelle"
void RibbonPages::BuildInterfacePage() {
    QWidget* page = AddPage();
    QWidget* g = AddGroup(page, 4, 90, QT_TR_NOOP("Bearbeiten"));
    interfaceDelete = Button(g, QRect(4, 4, 82, 67), Icon::Delete, true);
    g = AddGroup(page, 100, 432, QT_TR_NOOP("Schnittstelle Hinzufügen"));
    // Six buttons in three columns 142 pixels apart and two rows.
    addSerial = Button(g, QRect(4, 4, 136, 32), Icon::SerialPort);
    addUdp = Button(g, QRect(4, 39, 136, 32), Icon::UdpPort);
    addUrl = Button(g, QRect(146, 4, 136, 32), Icon::UrlPort);
    addTcp = Button(g, QRect(146, 39, 136, 32), Icon::TcpPort);
    addMqtt = Button(g, QRect(288, 4, 136, 32), Icon::MqttPort);
    addReplay = Button(g, QRect(288, 39, 136, 32), Icon::ReplayPort);
    g = AddGroup(page, 538, 150, QT_TR_NOOP("Hilfsmittel"));
    connectionTest = Button(g, QRect(4, 4, 142, 32), Icon::ConnectionTest);
    g = AddGroup(page, 694, 120, QT_TR_NOOP("Schnittstelle"));
    ConnectPair(g, pageConnect[2], pageDisconnect[2]);
    // Up to the right edge of the window at its default width (1180).
    helpInterface_ = HelpText(AddGroup(page, 820, 352, QT_TR_NOOP("Hilfe")), 352);
}

void RibbonPages::Retranslate() {
    for (const auto& [label, text] : groupTitles_)
        label->setText(tr(text));
    // Looked up once and shared by the run page pair and the three page pairs.
    const QString connectText = tr("Verbinden");
    const QString disconnectText = tr("Trennen");
    connect->SetCaption(connectText);
    disconnect->SetCaption(disconnectText);
    // Both arrays have three entries, so one index walks them together.
    for (std::size_t i = 0; i < pageConnect.size(); ++i) {
        pageConnect[i]->SetCaption(connectText);
        pageDisconnect[i]->SetCaption(disconnectText);
    }
    resetValues->SetCaption(tr("Werte löschen"));
    capture->setText(tr("Mitschnitt"));
    // The transport sets its own texts.
    transport->Retranslate();
    recvLabel_->setText(tr("Eingang"));
    sendLabel_->setText(tr("Ausgang"));
    compileState->setText(tr("Kompilierstatus"));
    quickView->setText(tr("Schnellansicht"));
    takeOver->SetCaption(tr("Als Blatt übernehmen"));
    fullWindow->SetCaption(tr("Vollfenster"));
    fullScreen->SetCaption(tr("Vollbild"));
    // Indexed by the Warning value, not by the display order used in BuildWarnings.
    warnings[static_cast<std::size_t>(Warning::ReceiveLoss)]->setText(tr("Paketverlust (Empfang)"));
    warnings[static_cast<std::size_t>(Warning::SendLoss)]->setText(tr("Paketverlust (Senden)"));
    warnings[static_cast<std::size_t>(Warning::ConnectionLost)]->setText(tr("Verbindungsabbruch"));
    warnings[static_cast<std::size_t>(Warning::RecordingStopped)]->setText(
        tr("Aufzeichnung gestoppt"));
    deleteSelection->SetCaption(tr("Entfernen"));
    undo->SetCaption(tr("Rückgängig"));
    redo->SetCaption(tr("Wiederholen"));
    instrumentGroups[0]->SetCaption(tr("Analog/Digital"));
    instrumentGroups[1]->SetCaption(tr("Diagramme"));
    instrumentGroups[2]->SetCaption(tr("Textinstrumente"));
    instrumentGroups[3]->SetCaption(tr("Schaltinstrumente"));
    instrumentGroups[4]->SetCaption(tr("Optische Instr."));
    instrumentGroups[5]->SetCaption(tr("Erweiterte Instr."));
    instrumentGroups[6]->SetCaption(tr("Bitmap-Instr."));
    channelList->SetCaption(tr("Kanalliste"));
    background->SetCaption(tr("Hintergrund"));
    consoleActive->setText(tr("Konsole aktiv"));
    consoleClear->SetCaption(tr("Anzeige Löschen"));
    consoleRecord->setText(tr("Dateiaufzeichnung"));
    fontLabel_->setText(tr("Schriftart"));
    consoleFont->setToolTip(tr("Schriftart"));
    consoleFontColor->setToolTip(tr("Schriftfarbe"));
    consoleBackColor->setToolTip(tr("Hintergrundfarbe"));
    consoleFile->setToolTip(tr("Datei"));
    terminalActive->setText(tr("Terminal aktiv"));
    terminalClear->SetCaption(tr("Anzeige Löschen"));
    portLabel_->setText(tr("Terminalschnittstelle:"));
    interfaceDelete->SetCaption(tr("Entfernen"));
    addSerial->SetCaption(tr("Serielle"));
    addUdp->SetCaption(tr("UDP-Verbindung"));
    addUrl->SetCaption(tr("URL-Anfrage"));
    addTcp->SetCaption(tr("TCP-Verbindung"));
    addMqtt->SetCaption(tr("MQTT-Broker"));
    addReplay->SetCaption(tr("Wiedergabe"));
    connectionTest->SetCaption(tr("Verbindungstest"));
    // Joined from several translated pieces with a space and a line break. The escaped backslash
    // makes the text show the two characters backslash and n literally.
    helpConsole_->setText(
        tr("Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 "
           "eingehen. Kanal 0 ist reserviert für die Konsole.") +
        QLatin1Char(' ') + tr("Zeilenumbrüche werden mit den beiden Zeichen \\n erzeugt.") +
        QLatin1Char('\n') +
        tr("Beispiele: #0F12,3; zeigt 12,3 und #0SEins\\n; zeigt Eins mit Zeilenumbruch."));
    helpTerminal_->setText(
        tr("Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen der in") +
        QStringLiteral(" \"") + tr("Terminalschnittstelle") + QStringLiteral("\" ") +
        tr("ausgewählten Schnittstelle an. Gültige Befehle dieser Schnittstelle werden im rechten "
           "Fenster aufgelistet.") +
        QLatin1Char('\n') +
        tr("Ein x markiert einen Befehl, der an ein Instrument weitergegeben wurde."));
    helpInterface_->setText(
        tr("Es können mehrere Schnittstellen eingerichtet werden. Bei aktiviertem Kanalfilter "
           "werden nur Befehle mit Kanälen innerhalb der angegebenen Bereiche entgegengenommen "
           "(Eingang) und gesendet (Ausgang). Kanal #0 bis #49 sind Broadcast-Kanäle (nicht "
           "filterbar)."));
}

}  // namespace gaugix
