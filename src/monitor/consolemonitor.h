#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QString>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "comm/buffers.h"
#include "comm/hubinterfaces.h"
#include "monitor/consolerecorder.h"

namespace gaugix {

class ConsoleSheet;
class ProjectGeneralSettings;
class Terminal;

// The console: shows the texts and numbers that arrive on channel 0 and records them to a
// file. A text starts with its type letter ("F" or "S"); the two characters backslash and n,
// a CR or an LF start a new line, nothing else does. Recording opens the file when the hub
// connects (or when switched on while connected) and closes it at disconnect; the first
// opening in a program run, or after another file was chosen, starts the file afresh, later
// ones append. The record file is flushed once per tick.
//
// Its options ("Konsole aktiv", "Dateiaufzeichnung", file name, font and colours) are kept in
// the project's general settings, so a project brings its console set-up along.
//
// Threads: AddText runs in port threads (inside the hub's receive lock) and only writes into
// the buffer; everything else runs on the user-interface thread. An overflowing buffer drops
// texts and raises the receive-loss warning.
// Ownership: the console owns its buffer and record file; hub, page, settings and the
// ribbon's controls are owned elsewhere and outlive it.
// Design name: ConsoleMonitor.
class ConsoleMonitor : public ConsoleSink {
  public:
    // The ribbon's controls it drives: the two check boxes (their outlines are the status
    // frames) and the two colour swatches.
    struct Controls {
        QCheckBox* active;
        QCheckBox* record;
        QToolButton* fontColor;
        QToolButton* backColor;
    };

    ConsoleMonitor(Terminal& hub, ConsoleSheet& sheet, ProjectGeneralSettings& settings,
                   Controls controls, std::function<std::string()> projectPath);
    ~ConsoleMonitor() override;

    // ConsoleSink: takes the text while shown or recording.
    bool AddText(std::string_view text) override;

    void SetActive(bool active);
    void SetRecording(bool recording);
    bool Active() const { return active_.load(); }
    bool Recording() const { return recording_.load(); }

    // Supervision tick (while shown or recording): shows and records everything buffered.
    void Refresh();
    // "Anzeige Löschen": a single empty line, nothing buffered.
    void Clear();
    void StartRecording();
    void StopRecording();
    // Outlines of "Konsole aktiv" and "Dateiaufzeichnung".
    void UpdateStatus();

    // Toolbar buttons. The file can be changed only while no recording is open.
    void ChooseFile();
    void ChooseFont();
    void ChooseTextColour();
    void ChooseBackColour();

    // Takes every option from the project's general settings (after a project was loaded).
    void ApplySettings();

    const std::string& FileName() const { return fileName_; }
    // A new record file: the next recording starts it afresh.
    void SetFileName(std::string name);
    // The file recording writes to: a relative name lies in the project's directory.
    std::string RecordPath() const;
    bool FileOpen() const { return recorder_.IsOpen(); }
    bool Appending() const { return openedThisRun_.contains(RecordPath()); }
    QColor ActiveStatusColor() const { return activeStatus_; }
    QColor RecordStatusColor() const { return recordStatus_; }

    // The dialogs; replaceable so that tests can answer them. Each returns false when
    // cancelled.
    std::function<bool(QString& fileName)> chooseFileDialog;
    std::function<bool(QFont& font)> chooseFontDialog;
    std::function<bool(QColor& color)> chooseColourDialog;

    static constexpr int kBufferStep = 32;
    static constexpr int kBufferLimit = 64;
    static constexpr const char* kDefaultFile = "ConsoleLog.txt";
    static constexpr const char* kEmptyNameFile = "record.dat";

  private:
    void Show(std::string_view text);
    void AppendToLine(std::string_view part);
    void NewLine();
    void ApplyLook();

    Terminal& hub_;
    ConsoleSheet& sheet_;
    ProjectGeneralSettings& settings_;
    Controls controls_;
    std::function<std::string()> projectPath_;

    std::atomic<bool> active_{false};
    std::atomic<bool> recording_{false};
    StringExtendBuffer buffer_{kBufferStep};
    ConsoleRecorder recorder_;
    std::string fileName_ = kDefaultFile;
    // Record files opened in this run: the first opening of a file starts it afresh, later
    // ones append.
    std::set<std::string> openedThisRun_;
    bool wroteThisTick_ = false;
    QColor activeStatus_;
    QColor recordStatus_;
    std::string text_;  // reused by every refresh
};

}  // namespace gaugix
