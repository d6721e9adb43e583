#pragma once

#include <QFile>
#include <QRect>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comm/buffers.h"
#include "instruments/framework/gxelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;
class RecorderColumn;

// "Dateirekorder": writes one line into a text file for every value its own input (column 1)
// receives, with the latest values of up to nine further columns beside it, optionally led by
// a running line number and the seconds since recording started. With source "#5", "#5F1,5;"
// and "#5SHallo;" give the lines "1 1,5" and "2 Hallo" (decimal mark of the system).
//
// The file is created anew by the first connect after the project was loaded or after "Werte
// löschen", and appended to by every later connect, so one run that connects several times
// gives one file whose line numbers and time stamps go on. Rows go to the file whole: a write
// that fails half way (a full disk) takes back the part of a row it wrote. A file that cannot
// be opened or written stops the recording: the frame turns orange (a compile error is red),
// the tool tip names the file and the reason, and the main window's "Aufzeichnung gestoppt"
// lights. The next row that arrives tries again, and once the cause is gone (space freed, the
// folder back) recording goes on without a reconnect. A file is never emptied except by that
// creation.
//
// Threads: SetValue and SetText run in the port thread that delivered the value, inside the
// hub's receive lock; they only put a row into the row buffer (its own lock, never blocking).
// The file is opened, written and closed on the user-interface thread only: at connect
// (StreamStart), at each display tick (UpdateDisplay) and at disconnect (StreamStop).
// Ownership: the recorder owns its column sub-elements (children), its buffer and its file.
class GXFileRec : public GXElement {
    Q_OBJECT
  public:
    GXFileRec(Terminal& hub, QWidget* parent);
    ~GXFileRec() override;

    static constexpr const char* kFileSection = "GXFILEREC";
    static constexpr int kKind = 10;
    static constexpr int kMaxChannels = 10;
    static constexpr int kBufferStep = 10;
    static constexpr int kBufferLimit = 100;
    static constexpr const char* kDefaultFile = "record.dat";
    // The frame of a recorder whose file cannot be written: orange.
    static constexpr Color kStoppedColor = 0x00008CFF;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new instrument on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Columns 2 to 10, in order.
    std::vector<GXElement*> SubElements() const override;
    // The first column and the further ones up to the channel count: columns beyond it keep
    // their sources but record nothing.
    std::vector<const GXElement*> FormulasInUse() const override;
    // The element of column `number` (1 is the recorder itself, 2..10 its sub-elements).
    const GXElement& Column(int number) const;

    // 1..10 columns take part; the rest keep their sources but get no values.
    int ChannelCount() const { return channelCount_.load(std::memory_order_relaxed); }
    void SetChannelCount(int count);
    // The source of column `number` (1..10; other numbers read "" and write nothing).
    std::string ColumnSource(int number) const;
    void SetColumnSource(int number, std::string_view source);
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string_view name);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool Csv() const { return csv_; }
    void SetCsv(bool csv);
    bool Ordinal() const { return ordinal_; }
    void SetOrdinal(bool ordinal);
    bool Timestamp() const { return timestamp_; }
    void SetTimestamp(bool timestamp);
    bool HidesInRun() const { return HideInRun; }
    void SetHideInRun(bool hide);

    // The file recording goes to: an absolute name as it is, a relative one in the project's
    // directory (ProjectFilePath); "record.dat" there for an empty name.
    std::string RecordPath() const;
    // Writes to `path` instead of the file named in the project (the check's --record);
    // empty: the project's file again.
    void SetRecordPathOverride(std::string path) { pathOverride_ = std::move(path); }
    bool FileOpen() const { return fileOpen_.load(std::memory_order_acquire); }
    // Between connect and disconnect, whether or not the file can be written.
    bool Recording() const { return recording_.load(std::memory_order_acquire); }
    // The file was created since the project was loaded or the values were reset.
    bool Started() const { return started_; }
    std::int64_t LineCounter() const { return lineCounter_; }
    // Why the file could not be opened or written (empty when it could), as the tool tip
    // shows it.
    const QString& FileProblem() const { return fileProblem_; }

    // Store, then record a row (column 1 only).
    void SetValue(double value) override;
    void SetText(std::string_view text) override;
    // Writes the rows waiting in the buffer. Leaves the changed flag set, so the display tick
    // calls it again at every refresh.
    void UpdateDisplay() override;
    // "Werte löschen": the next connect creates the file anew; nothing else changes.
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;
    void HideCompileState() override;

    // What is painted: a text in its place.
    struct Label {
        QString text;
        QRect rect;
    };
    const Label& CaptionLabel() const { return caption_; }
    const Label& FileLabel() const { return fileLabel_; }
    static QRect IconRect() { return {4, 4, 20, 24}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void RecordRow();
    bool EnsureOpen();
    void AppendRow();
    // Writes `text` (the date line, or `rows` of the file) or, when the file cannot take it
    // all, as many whole lines of it as it took, and stops the recording.
    bool WriteWhole(std::string_view text, bool rows);
    void Fail(const QString& reason);
    void ShowProblem();
    void ApplyChannelCount();

    std::array<RecorderColumn*, kMaxChannels - 1> columns_{};
    std::atomic<int> channelCount_{1};
    std::string fileName_ = kDefaultFile;
    std::string pathOverride_;
    bool showSource_ = true;
    bool showName_ = true;
    bool csv_ = false;
    bool ordinal_ = true;
    bool timestamp_ = false;

    // Filled in port threads, emptied by the user-interface thread.
    MixedRowBuffer buffer_;
    QFile file_;
    // Set after a successful open, cleared before closing and on a failure.
    std::atomic<bool> fileOpen_{false};
    // From connect to disconnect. Rows are buffered all this time; while the file is not
    // open, the display tick tries it again when rows came.
    std::atomic<bool> recording_{false};
    bool headWritten_ = false;  // the date line of this connection is in the file
    qint64 committed_ = 0;      // the file's size after the last whole row
    bool started_ = false;
    std::int64_t lineCounter_ = 0;
    std::int64_t elapsed_ = 0;  // milliseconds recorded before the last disconnect
    std::atomic<std::uint64_t> startTick_{0};
    char decimalMark_ = '.';
    std::string lines_;  // the lines of one refresh, reused
    QString fileProblem_;

    Label caption_;
    Label fileLabel_;
};

}  // namespace gaugix
