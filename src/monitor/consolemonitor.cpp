/*
 * Carries the hub's console text to the console sheet and to an optional recording file. AddText
 * buffers text only while display or recording is on; an overflow of the limited buffer raises the
 * hub's receive-loss warning. Refresh drains the buffer, and Show splits each entry into line
 * pieces. Each piece goes to the sheet when display is active and to the recorder when it is open.
 * The recorder opens only while recording is on and the hub is connected. Font and colour choices
 * go through the dialog members into the settings and are applied to the sheet and swatches by
 * ApplyLook.
 */
#include "monitor/consolemonitor.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFontDialog>
#include <QLocale>
#include <QSignalBlocker>
#include <QTime>

#include "comm/terminal.h"
#include "monitor/consolesheet.h"
#include "monitor/statusframe.h"
#include "project/filenames.h"
#include "project/settings.h"
#include "widgets/colors.h"
#include "widgets/savefiledialog.h"

namespace gaugix {

namespace {

void ShowSwatch(QToolButton* swatch, const QColor& color) {
    if (swatch == nullptr) return;
    // color.name() gives the #rrggbb form the style sheet expects.
    swatch->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid #B4B4B4; }"
                       "QToolButton:hover { border: 1px solid #86A8D0; }")
            .arg(color.name()));
}

// The line written when a recording file opens: the system's short date, then 24-hour time.
std::string Header() {
    const QLocale locale = QLocale::system();
    const QString stamp = locale.toString(QDate::currentDate(), QLocale::ShortFormat) +
                          QLatin1Char(' ') +
                          QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    return "--- " + stamp.toStdString() + " ---";
}

}  // namespace

ConsoleMonitor::ConsoleMonitor(Terminal& hub, ConsoleSheet& sheet, ProjectGeneralSettings& settings,
                               Controls controls, std::function<std::string()> projectPath)
    : hub_(hub),
      sheet_(sheet),
      settings_(settings),
      controls_(controls),
      projectPath_(std::move(projectPath)) {
    buffer_.SetLimit(kBufferLimit);
    buffer_.SetOnOverflow([&hub](BufferBase&) { hub.SetWarning(Warning::ReceiveLoss); });
    // The dialogs are replaceable members. Each returns false on cancel and writes the choice
    // through its argument. The file dialog starts in the current file's folder when its name is
    // absolute, otherwise in the project path.
    chooseFileDialog = [this](QString& fileName) {
        const QFileInfo current(fileName);
        const QString chosen = AskSaveFile(
            sheet_.window(),
            {QCoreApplication::translate("gaugix::ConsoleMonitor", "Datei"), QString(),
             current.fileName(),
             current.isAbsolute() ? current.absolutePath()
                                  : QString::fromStdString(projectPath_ ? projectPath_() : "")});
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    chooseFontDialog = [this](QFont& font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, sheet_.window());
        if (ok) font = chosen;
        return ok;
    };
    chooseColourDialog = [this](QColor& color) {
        const QColor chosen = QColorDialog::getColor(color, sheet_.window());
        if (!chosen.isValid()) return false;
        color = chosen;
        return true;
    };
    // Pushes the stored state into the flags, the controls and the sheet's look.
    ApplySettings();
}

ConsoleMonitor::~ConsoleMonitor() {
    recorder_.Close();
}

bool ConsoleMonitor::AddText(std::string_view text) {
    // With display and recording both off, the text is not buffered and false is returned.
    if (!active_.load(std::memory_order_relaxed) && !recording_.load(std::memory_order_relaxed)) {
        return false;
    }
    buffer_.Write(text);
    return true;
}

void ConsoleMonitor::SetActive(bool active) {
    active_.store(active);
    settings_.consoleActive = active;
    if (controls_.active != nullptr) {
        // The blocker keeps setChecked from emitting the control's signals while the state is
        // mirrored.
        const QSignalBlocker quiet(controls_.active);
        controls_.active->setChecked(active);
    }
    UpdateStatus();
}

void ConsoleMonitor::SetRecording(bool recording) {
    if (controls_.record != nullptr) {
        const QSignalBlocker quiet(controls_.record);
        controls_.record->setChecked(recording);
    }
    settings_.consoleRecActive = recording;
    if (recording) {
        recording_.store(true);
        // While disconnected, only the flag is set; the file opens on a later StartRecording.
        if (hub_.Connected.load()) StartRecording();
    } else {
        // What is buffered still goes to the file before it closes.
        if (recorder_.IsOpen()) StopRecording();
        // The flag is cleared only after StopRecording, so its Refresh still drains the buffer
        // when display is off.
        recording_.store(false);
    }
    UpdateStatus();
}

void ConsoleMonitor::Refresh() {
    if (!active_.load() && !recording_.load()) return;
    // Nothing to read means nothing to show, flush or scroll.
    if (!buffer_.BeginRead()) return;
    // With this flag, the recorder is flushed at most once per refresh, and only when something
    // was written.
    wroteThisTick_ = false;
    while (buffer_.Read(text_))
        Show(text_);
    if (wroteThisTick_) recorder_.Flush();
    if (active_.load()) sheet_.ScrollToEnd();
}

// Line ends are the two characters backslash and n, a CR or an LF, whichever comes first.
void ConsoleMonitor::Show(std::string_view text) {
    if (text.empty()) return;
    const char type = text.front();
    // Entries of any other type are dropped, and the type byte itself is never shown.
    if (type != 'F' && type != 'S' && type != 'f' && type != 's') return;
    std::string_view rest = text.substr(1);
    for (;;) {
        const std::size_t escape = rest.find("\\n");
        const std::size_t control = rest.find_first_of("\r\n");
        if (escape == std::string_view::npos && control == std::string_view::npos) {
            AppendToLine(rest);
            return;
        }
        // npos is larger than any position, so whichever separator was found first wins. A CR LF
        // pair gives two line ends: "a", CR, LF, "b" becomes "a", a new line, an empty piece,
        // another new line, then "b".
        const bool isEscape = escape < control;
        const std::size_t end = isEscape ? escape : control;
        AppendToLine(rest.substr(0, end));
        NewLine();
        rest.remove_prefix(end + (isEscape ? 2 : 1));
    }
}

void ConsoleMonitor::AppendToLine(std::string_view part) {
    if (part.empty()) return;
    if (active_.load()) {
        // The bytes are decoded as UTF-8 for the sheet, but written to the file as they are.
        sheet_.AppendToLine(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
    }
    if (recorder_.IsOpen()) {
        recorder_.Write(part);
        wroteThisTick_ = true;
    }
}

void ConsoleMonitor::NewLine() {
    if (recorder_.IsOpen()) {
        recorder_.EndLine();
        wroteThisTick_ = true;
    }
    if (active_.load()) sheet_.NewLine();
}

void ConsoleMonitor::Clear() {
    sheet_.Clear();
    // Empties the sheet and the pending buffer; the recording file and its state are left alone.
    buffer_.Clear();
}

std::string ConsoleMonitor::RecordPath() const {
    const std::string path = projectPath_ ? projectPath_() : std::string();
    // Without a chosen name, kEmptyNameFile is used; either name is resolved against the project
    // path.
    return AbsoluteName(fileName_.empty() ? kEmptyNameFile : fileName_, path);
}

void ConsoleMonitor::StartRecording() {
    if (recording_.load() && !recorder_.IsOpen()) {
        // An open error leaves recording off for this connection.
        const std::string file = RecordPath();
        // The second argument is whether this path was already opened in this run. Only a
        // successful open records the path.
        if (recorder_.Open(file, openedThisRun_.contains(file), Header())) {
            openedThisRun_.insert(file);
        }
    }
    UpdateStatus();
}

void ConsoleMonitor::StopRecording() {
    // Draining first puts whatever the buffer still holds into the file before it closes.
    Refresh();
    recorder_.Close();
    UpdateStatus();
}

void ConsoleMonitor::UpdateStatus() {
    const bool connected = hub_.Connected.load();
    activeStatus_ = StatusFrameColor(active_.load(), connected);
    recordStatus_ = StatusFrameColor(recording_.load(), connected);
    if (controls_.active != nullptr) ShowStatusFrame(*controls_.active, activeStatus_);
    if (controls_.record != nullptr) ShowStatusFrame(*controls_.record, recordStatus_);
}

void ConsoleMonitor::SetFileName(std::string name) {
    fileName_ = std::move(name);
    settings_.consoleRecFile = fileName_;
    // The path is forgotten, so the next recording opens it as a newly chosen file.
    openedThisRun_.erase(RecordPath());
}

void ConsoleMonitor::ChooseFile() {
    // The file cannot be changed while a recording is open.
    if (recorder_.IsOpen() || !chooseFileDialog) return;
    QString chosen = QString::fromStdString(RecordPath());
    if (!chooseFileDialog(chosen) || chosen.isEmpty()) return;
    const std::string path = projectPath_ ? projectPath_() : std::string();
    // Stored relative to the project path.
    SetFileName(RelativeName(chosen.toStdString(), path));
}

void ConsoleMonitor::ChooseFont() {
    if (!chooseFontDialog) return;
    QFont font = ToQFont(settings_.consoleFont, sheet_.font());
    if (!chooseFontDialog(font)) return;
    // The font dialog chooses no colour, so the stored text colour is kept.
    settings_.consoleFont = ToFontSpec(font, settings_.consoleFont.color);
    ApplyLook();
}

void ConsoleMonitor::ChooseTextColour() {
    if (!chooseColourDialog) return;
    QColor color = ToQColor(settings_.consoleFont.color);
    if (!chooseColourDialog(color)) return;
    // Stored in the settings' form, converted with ToBgr.
    settings_.consoleFont.color = ToBgr(color);
    ApplyLook();
}

void ConsoleMonitor::ChooseBackColour() {
    if (!chooseColourDialog) return;
    QColor color = ToQColor(settings_.consoleBackColor);
    if (!chooseColourDialog(color)) return;
    settings_.consoleBackColor = ToBgr(color);
    ApplyLook();
}

void ConsoleMonitor::ApplyLook() {
    const QColor text = ToQColor(settings_.consoleFont.color);
    const QColor back = ToQColor(settings_.consoleBackColor);
    sheet_.SetTextFont(ToQFont(settings_.consoleFont, sheet_.font()), text);
    sheet_.SetBackColor(back);
    ShowSwatch(controls_.fontColor, text);
    ShowSwatch(controls_.backColor, back);
}

void ConsoleMonitor::ApplySettings() {
    // A project's file is not a newly chosen one: if it was recorded earlier in this run, the
    // next recording appends to it.
    fileName_ = settings_.consoleRecFile;
    SetActive(settings_.consoleActive);
    // The file opens here only if the hub is already connected.
    SetRecording(settings_.consoleRecActive);
    ApplyLook();
}

}  // namespace gaugix
