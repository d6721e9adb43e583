/*
 * Implements the file recorder element. Values arriving on port threads become rows in a buffer,
 * and the user-interface thread drains that buffer into a text file. Column 1 is the element
 * itself; columns 2 to kMaxChannels are RecorderColumn sub-elements whose latest values are
 * sampled each time the input fires. recording_, fileOpen_, startTick_ and channelCount_ are
 * atomics shared by both threads. StreamStart arms recording and opens the file, UpdateDisplay
 * writes, StreamStop flushes and closes, and Fail closes the file until a later UpdateDisplay
 * reopens it. ResetValue makes the next open truncate instead of append.
 */
#include "instruments/filerec/gxfilerec.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <charconv>

#include "comm/numberformat.h"
#include "comm/runclock.h"
#include "comm/terminal.h"
#include "instruments/filerec/recordercolumn.h"
#include "project/filenames.h"

namespace gaugix {

namespace {

// Caption and file name start at this x, and PanelResize takes it off their width.
constexpr int kRecorderTextLeft = 27;  // right of the icon

// The system's long time format without its time zone: "HH:mm:ss" for German.
QString LongTimeFormat(const QLocale& locale) {
    // Every unquoted 't' (the time-zone field of a Qt format) is dropped, while quoted literal
    // text and the quote characters themselves are kept. For example, "HH:mm:ss t" becomes
    // "HH:mm:ss " and trims to "HH:mm:ss".
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        kept += c;
    }
    return kept.trimmed();
}

// "--- 17.12.26 14:03:12 ---" in the system's short date and long time format.
std::string DateLine() {
    const QLocale locale = QLocale::system();
    // The run's date and time: a replay's lines carry the recording's.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(RunClock::EpochMs());
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), LongTimeFormat(locale));
    return "--- " + stamp.toStdString() + " ---\n";
}

// The recorder's picture: a sheet with a folded corner and lines of writing, and a red
// recording dot, drawn into `box`; a stopped recording shows two orange bars for the dot.
void DrawRecorderIcon(QPainter& painter, const QRectF& box, bool stopped) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The folded corner is 30% of the box width: a 20-pixel box gives a 6-pixel fold.
    const double fold = box.width() * 0.3;
    const QPolygonF sheet{{box.left() + 1, box.top() + 1},
                          {box.right() - 1 - fold, box.top() + 1},
                          {box.right() - 1, box.top() + 1 + fold},
                          {box.right() - 1, box.bottom() - 1},
                          {box.left() + 1, box.bottom() - 1}};
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    // The crease: down from the cut edge, then across to the right side.
    painter.drawPolyline(QPolygonF{{box.right() - 1 - fold, box.top() + 1},
                                   {box.right() - 1 - fold, box.top() + 1 + fold},
                                   {box.right() - 1, box.top() + 1 + fold}});
    painter.setPen(QPen(QColor(0x40, 0x60, 0xA0), 1));
    for (int line = 0; line < 4; ++line) {
        // The four writing lines start 3 pixels below the fold and are 3.5 pixels apart.
        const double y = box.top() + 1 + fold + 3 + line * 3.5;
        painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.right() - 4, y));
    }
    painter.setPen(Qt::NoPen);
    // Whether the bars or the dot show follows `stopped`, which paintEvent sets from a pending
    // file problem.
    if (stopped) {
        painter.setBrush(QColor(0xFF, 0x8C, 0x00));
        painter.drawRect(QRectF(box.right() - 8, box.bottom() - 8, 2.5, 7));
        painter.drawRect(QRectF(box.right() - 4.5, box.bottom() - 8, 2.5, 7));
    } else {
        painter.setBrush(QColor(0xD0, 0x20, 0x20));
        painter.drawEllipse(QPointF(box.right() - 4.5, box.bottom() - 4.5), 3.0, 3.0);
    }
    painter.restore();
}

}  // namespace

GXFileRec::GXFileRec(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent), buffer_(kBufferStep, 2) {
    Kind = kKind;
    Mode = InputMode::Any;
    InDisplayList = true;
    HasStream = true;
    Denom = tr("Rekorder").toStdString();
    // One RecorderColumn per column from 2 to kMaxChannels, created whatever the channel count;
    // SubElements hands out all of them.
    for (RecorderColumn*& column : columns_)
        column = new RecorderColumn(*this);
    buffer_.SetLimit(kBufferLimit);
    // Rows lost while the file cannot be written are not a loss of reception.
    buffer_.SetOnOverflow([this, &hub](BufferBase&) {
        // The warning is raised only while fileOpen_ is set.
        if (fileOpen_.load(std::memory_order_acquire)) hub.SetWarning(Warning::ReceiveLoss);
    });
    // Sets each column's RegisterChannels and the buffer width, replacing the initial width of 2,
    // before any row can be taken.
    ApplyChannelCount();
    SetBackColor(kSilver);
    SetFrameColor(kSilver);
    SetFrameWidth(4);
    resize(120, 40);
    fileLabel_.text = QString::fromStdString(fileName_);
    DenomChanged();
}

GXFileRec::~GXFileRec() = default;

// All column sub-elements, whatever the channel count.
std::vector<GXElement*> GXFileRec::SubElements() const {
    return {columns_.begin(), columns_.end()};
}

// Column(1) is the recorder itself, so the list starts with this element. With a count of 3 it
// holds this element, column 2 and column 3.
std::vector<const GXElement*> GXFileRec::FormulasInUse() const {
    std::vector<const GXElement*> formulas;
    for (int number = 1; number <= ChannelCount(); ++number)
        formulas.push_back(&Column(number));
    return formulas;
}

// Any number outside 2 to kMaxChannels, including 1, yields the recorder itself.
const GXElement& GXFileRec::Column(int number) const {
    if (number >= 2 && number <= kMaxChannels) return *columns_[number - 2];
    return *this;
}

// --- Recording (port threads) ---

void GXFileRec::SetValue(double value) {
    // The base stores the value first, because RecordRow samples column 1, which is this element,
    // through Column.
    GXElement::SetValue(value);
    RecordRow();
}

void GXFileRec::SetText(std::string_view text) {
    GXElement::SetText(text);
    RecordRow();
}

void GXFileRec::RecordRow() {
    // Rows are taken only while recording and compiled. ShowCompileState folds the columns'
    // compile state into Compiled, so one failing column stops rows too.
    if (!Compiled || !recording_.load(std::memory_order_acquire)) return;
    const int count = ChannelCount();
    const std::uint64_t now = RunClock::NowMs();
    const std::uint64_t start = startTick_.load(std::memory_order_relaxed);
    RowWriter row(buffer_);
    // Slot 0 holds the milliseconds since the start. A clock reading below startTick_ gives 0
    // instead of a wrapped unsigned difference.
    row.SetNumber(0, static_cast<double>(now >= start ? now - start : 0));
    // Each further slot samples that column's latest value, as a number or as text; an empty
    // source gives an empty text.
    for (int number = 1; number <= count; ++number) {
        const GXElement& column = Column(number);
        if (column.SourceEmpty) {
            row.SetText(number, {});
        } else if (column.ValueIsNumber()) {
            row.SetNumber(number, column.GetValue());
        } else {
            row.SetText(number, column.GetText());
        }
    }
}

// --- Writing (user-interface thread) ---

void GXFileRec::UpdateDisplay() {
    if (!Recording() || !buffer_.BeginRead()) return;
    // After a failure the rows that came since try the file again.
    if (!EnsureOpen()) {
        // Lost with the file; the numbers go on with the rows that reach it.
        while (buffer_.NextRow()) {
        }
        return;
    }
    // The whole batch is built into lines_ and goes out in one WriteWhole call.
    lines_.clear();
    while (buffer_.NextRow())
        AppendRow();
    // rows=true lets a partial write take the lost rows back off lineCounter_.
    WriteWhole(lines_, true);
}

void GXFileRec::AppendRow() {
    // The counter is raised before it is printed, so the first row is numbered 1.
    ++lineCounter_;
    const char separator = csv_ ? ';' : ' ';
    char number[64];
    if (ordinal_) {
        const auto end = std::to_chars(number, number + sizeof number, lineCounter_).ptr;
        lines_.append(number, end);
        lines_ += separator;
    }
    if (timestamp_) {
        // Slot 0 is in milliseconds: 1234 gives "1.23", and with a comma decimal mark "1,23".
        const double seconds = buffer_.Number(0) / 1000.0;
        const auto result =
            std::to_chars(number, number + sizeof number, seconds, std::chars_format::fixed, 2);
        std::replace(number, result.ptr, '.', decimalMark_);
        lines_.append(number, result.ptr);
        lines_ += separator;
    }
    const int width = buffer_.Width();
    // Starts at 1 because slot 0 is the time, which only the timestamp option prints.
    for (int column = 1; column < width; ++column) {
        if (buffer_.IsNumber(column)) {
            // FormatNumberTo fills `number` and returns the end of what it wrote.
            lines_.append(number, FormatNumberTo(number, buffer_.Number(column), decimalMark_));
        } else {
            // One line per value: a line break inside a text would start a false row.
            const std::string& text = buffer_.Text(column);
            const std::size_t from = lines_.size();
            lines_ += text;
            std::replace_if(
                lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end(),
                [](char c) { return c == '\r' || c == '\n'; }, ' ');
        }
        lines_ += separator;
    }
    // Every column is followed by a separator, so the last one becomes the line break. The width
    // is channel count + 1, at least 2, so at least one column was appended.
    lines_.back() = '\n';
}

bool GXFileRec::WriteWhole(std::string_view text, bool rows) {
    const auto size = static_cast<qint64>(text.size());
    qint64 written = 0;
    while (written < size) {
        // A short write is followed by one that fails and says why.
        const qint64 n = file_.write(text.data() + written, size - written);
        if (n <= 0) break;
        written += n;
    }
    // committed_ tracks how much of the file is known to hold whole lines; it is the base that a
    // later partial write is cut back to.
    if (written == size) {
        committed_ += size;
        if (!fileProblem_.isEmpty()) {
            // The cause is gone: recording goes on.
            fileProblem_.clear();
            ShowProblem();
        }
        return true;
    }
    const QString reason = file_.errorString();
    // Whole rows stay; the part of a row that went out is taken back.
    const std::size_t lastEnd = text.substr(0, static_cast<std::size_t>(written)).rfind('\n');
    const qint64 kept = lastEnd == std::string_view::npos ? 0 : static_cast<qint64>(lastEnd) + 1;
    file_.resize(committed_ + kept);
    // The head (rows=false) holds no numbered rows, so the counter stays.
    if (rows) {
        // The numbers count the rows in the file.
        lineCounter_ -= std::count(text.begin() + kept, text.end(), '\n');
    }
    // Fail closes the file and drops the buffered rows.
    Fail(reason);
    return false;
}

// --- Connect and disconnect ---

std::string GXFileRec::RecordPath() const {
    // A file that is written is never looked for elsewhere: it goes where the project keeps it.
    if (!pathOverride_.empty()) return pathOverride_;
    // An empty name falls back to kDefaultFile; ProjectFilePath resolves the name against the
    // project path.
    return ProjectFilePath(fileName_.empty() ? std::string_view(kDefaultFile) : fileName_,
                           ProjectPath());
}

// Returns at once when the file is already open. Otherwise it opens the file, writes the head once
// per connect and then sets fileOpen_.
bool GXFileRec::EnsureOpen() {
    if (file_.isOpen()) return true;
    file_.setFileName(QString::fromStdString(RecordPath()));
    // Appending must never empty the file: only a new recording truncates. Unbuffered, so
    // that what a write could not take is known at once and no row goes out in parts.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered |
                                     (started_ ? QIODevice::Append : QIODevice::Truncate);
    if (!file_.open(mode)) {
        Fail(file_.errorString());
        return false;
    }
    // started_ stays set until ResetValue, so every later open appends.
    started_ = true;
    // When appending, counting starts from the file's existing length.
    committed_ = file_.size();
    // headWritten_ is cleared by each StreamStart, so each connect writes one date line. A reopen
    // after a failure within the same connect does not repeat it, unless writing the head itself
    // failed.
    if (!headWritten_) {
        // A csv file names its separator in its first line, also when appending starts it.
        std::string head = csv_ && committed_ == 0 ? "sep=;\n" : "";
        head += DateLine();
        if (!WriteWhole(head, false)) return false;
        headWritten_ = true;
    }
    // Set last, so the overflow warning applies only once the file actually takes rows.
    fileOpen_.store(true, std::memory_order_release);
    return true;
}

void GXFileRec::StreamStart() {
    // A disabled recorder never starts recording.
    if (Disabled) return;
    // Recording is switched off first, so port threads add no rows while the buffer is cleared and
    // the state is reset.
    recording_.store(false, std::memory_order_release);
    fileOpen_.store(false, std::memory_order_release);
    if (file_.isOpen()) file_.close();
    buffer_.Clear();
    // The decimal mark is read again at each connect.
    decimalMark_ = SystemDecimalSeparator();
    fileProblem_.clear();
    ShowProblem();
    const std::uint64_t now = RunClock::NowMs();
    // When continuing, the start is moved back by the time already recorded. With elapsed_ 5000
    // and now 100000, startTick_ becomes 95000, so the first new row reads 5.00 s.
    if (started_) {
        startTick_.store(now - static_cast<std::uint64_t>(elapsed_), std::memory_order_relaxed);
    } else {
        // A new recording restarts the numbering and the time.
        lineCounter_ = 0;
        elapsed_ = 0;
        startTick_.store(now, std::memory_order_relaxed);
    }
    headWritten_ = false;
    recording_.store(true, std::memory_order_release);
    // The result is ignored: a failure shows through Fail, and UpdateDisplay tries the file again.
    EnsureOpen();
}

void GXFileRec::StreamStop() {
    // Rows still in the buffer are written before recording stops.
    UpdateDisplay();
    if (!Recording()) return;
    recording_.store(false, std::memory_order_release);
    fileOpen_.store(false, std::memory_order_release);
    // What was recorded counts for the time stamps of the next connect.
    elapsed_ =
        static_cast<std::int64_t>(RunClock::NowMs() - startTick_.load(std::memory_order_relaxed));
    // Closed only after elapsed_ is stored; the buffer is emptied so the next connect starts
    // clean.
    if (file_.isOpen()) file_.close();
    buffer_.Clear();
}

void GXFileRec::ResetValue() {
    // The next EnsureOpen truncates, and the next StreamStart restarts the counter and the time.
    started_ = false;
}

void GXFileRec::Fail(const QString& reason) {
    // Cleared before closing, so the overflow warning stops while rows cannot reach the file.
    fileOpen_.store(false, std::memory_order_release);
    const QString path = QDir::toNativeSeparators(file_.fileName());
    if (file_.isOpen()) file_.close();
    buffer_.Clear();
    fileProblem_ = tr("Datei „%1“: %2").arg(path, reason);
    // The reason is reported to the hub as well as shown in the tooltip.
    Hub().ReportWarning(Warning::RecordingStopped, fileProblem_.toStdString());
    ShowProblem();
}

void GXFileRec::ShowProblem() {
    if (fileProblem_.isEmpty()) {
        // Without a problem, the pen goes back to the frame colour and the tooltip is cleared.
        SetPenColor(FrameColor());
        setToolTip(QString());
    } else {
        SetPenColor(kStoppedColor);
        setToolTip(fileProblem_);
    }
    // The icon switches between the dot and the bars.
    update();  // the icon's mark
}

// --- Compile state ---

void GXFileRec::ShowCompileState() {
    // Columns have no frame of their own; their state is folded into the recorder's.
    if (IsSubElement) return;
    if (Disabled) {
        SetPenColor(kDefaultFrameColor);
        setToolTip(QString());
        return;
    }
    // allEmpty stays true only if the input and every column in use have no source.
    bool allEmpty = SourceEmpty;
    bool combined = Compiled;
    QString hint = !Compiled && !SourceEmpty ? QString::fromStdString(CompileError) : QString();
    // Only columns within the channel count take part.
    for (int number = 2; number <= ChannelCount(); ++number) {
        const GXElement& column = Column(number);
        allEmpty = allEmpty && column.SourceEmpty;
        if (column.Compiled || column.SourceEmpty) continue;
        combined = false;
        // The first error wins, and the recorder's own input comes first: a failing column 3 gives
        // "Spalte 3: …" only if the input compiled.
        if (hint.isEmpty()) {
            hint = tr("Spalte %1: %2").arg(number).arg(QString::fromStdString(column.CompileError));
        }
    }
    // A failing column stops the recording as a failing input does.
    Compiled = combined;
    // With no sources at all, the frame takes the default colour and no hint is shown.
    if (allEmpty) {
        SetPenColor(kDefaultFrameColor);
        hint.clear();
    } else {
        SetPenColor(combined ? kCompiledColor : kErrorColor);
    }
    setToolTip(hint);
}

void GXFileRec::HideCompileState() {
    GXElement::HideCompileState();
    // The base resets the frame, so a pending file problem is shown again.
    if (!fileProblem_.isEmpty()) ShowProblem();
}

// --- Captions and layout ---

void GXFileRec::DenomChanged() {
    const QString denom = QString::fromStdString(Denom);
    const QString source = QString::fromStdString(Source);
    // With Denom "Rekorder" and Source "#5" the caption is "Rekorder=#5". With the name hidden it
    // is "=#5". With both flags off or both texts empty it is empty.
    if (showName_ && showSource_ && !denom.isEmpty() && !source.isEmpty()) {
        caption_.text = denom + QLatin1Char('=') + source;
    } else if (showName_ && !denom.isEmpty()) {
        caption_.text = denom;
    } else if (showSource_ && !source.isEmpty()) {
        caption_.text = QLatin1Char('=') + source;
    } else {
        caption_.text.clear();
    }
    update();
}

void GXFileRec::PanelResize() {
    // Caption and file name are one font line each, stacked from y = 4. The width is clamped at 0
    // for a narrow element.
    const int line = QFontMetrics(font()).height();
    const int labelWidth = std::max(0, width() - 3 - kRecorderTextLeft);
    caption_.rect = QRect(kRecorderTextLeft, 4, labelWidth, line);
    fileLabel_.rect = QRect(kRecorderTextLeft, 4 + line, labelWidth, line);
    update();
}

void GXFileRec::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    DrawRecorderIcon(painter, IconRect(), !fileProblem_.isEmpty());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int single = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;
    painter.drawText(caption_.rect, single, caption_.text);
    painter.drawText(fileLabel_.rect, single, fileLabel_.text);
}

// --- Properties ---

void GXFileRec::SetChannelCount(int count) {
    // 0 becomes 1, and anything above kMaxChannels becomes kMaxChannels.
    count = std::clamp(count, 1, kMaxChannels);
    if (count != ChannelCount()) {
        // Port threads read the count in RecordRow, so it is stored in an atomic.
        channelCount_.store(count, std::memory_order_relaxed);
        ApplyChannelCount();
    }
    // The edit frame is refreshed even when the count is unchanged.
    UpdateEditFrame();
}

void GXFileRec::ApplyChannelCount() {
    const int count = ChannelCount();
    for (int number = 2; number <= kMaxChannels; ++number)
        columns_[number - 2]->RegisterChannels = number <= count;
    // One slot more than the count, for the time in slot 0.
    buffer_.SetWidth(count + 1);
}

std::string GXFileRec::ColumnSource(int number) const {
    // Column(1) is the recorder, so number 1 gives its own source.
    if (number < 1 || number > kMaxChannels) return {};
    return Column(number).Source;
}

void GXFileRec::SetColumnSource(int number, std::string_view source) {
    if (number == 1) {
        // Column 1 is the recorder's own input.
        SetSource(source);
    } else if (number >= 2 && number <= kMaxChannels) {
        columns_[number - 2]->SetSource(source);
        UpdateEditFrame();
    }
}

void GXFileRec::SetFileName(std::string_view name) {
    // Only the name is stored; the file opened next uses it through RecordPath.
    fileName_ = std::string(name);
    fileLabel_.text = QString::fromStdString(fileName_);
    update();
    UpdateEditFrame();
}

void GXFileRec::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXFileRec::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXFileRec::SetCsv(bool csv) {
    csv_ = csv;
    UpdateEditFrame();
}

void GXFileRec::SetOrdinal(bool ordinal) {
    ordinal_ = ordinal;
    UpdateEditFrame();
}

void GXFileRec::SetTimestamp(bool timestamp) {
    timestamp_ = timestamp;
    UpdateEditFrame();
}

void GXFileRec::SetHideInRun(bool hide) {
    HideInRun = hide;
    UpdateEditFrame();
}

}  // namespace gaugix
