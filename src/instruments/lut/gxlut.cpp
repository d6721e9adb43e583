/*
 * Implements the lookup-table instrument: it loads and checks the table file, swaps the built
 * table in for lookups, turns the load result into status and problem texts, and draws the panel.
 * PrepareLUT reads the file into columns, builds a LutTable from them, records the result and
 * installs either the built table or an empty one under the hub's receive lock. Lookup, reached
 * through function_, reads whichever table is installed at the time. result_ and loaded_ feed
 * StatusText, Reason and Problem, which in turn set CompileError and the tool tip. PanelResize
 * lays out the two text labels that paintEvent draws beside the icon.
 */
#include "instruments/lut/gxlut.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <mutex>
#include <utility>

#include "comm/terminal.h"
#include "project/filenames.h"
#include "project/textcut.h"
#include "project/valuetext.h"

namespace gaugix {

namespace {

// The lookup table's picture: a small two-column table with a rising curve beside it, drawn
// into `box`.
void DrawTableIcon(QPainter& painter, const QRectF& box) {
    // save and restore keep the antialiasing, pen and brush set here from affecting the label text
    // painted after the icon.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts 1-pixel lines on pixel centres, so they stay sharp and inside box.
    const QRectF sheet = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setBrush(QColor(0xA5, 0xC8, 0xF0));
    painter.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 5));
    const double middle = sheet.left() + sheet.width() / 2;
    painter.drawLine(QPointF(middle, sheet.top()), QPointF(middle, sheet.bottom()));
    // With IconRect (20 x 24 at 4,4) the sheet runs from y 4.5 to 27.5, so the row lines fall at
    // 13.5, 17.5, 21.5 and 25.5.
    for (double y = sheet.top() + 9; y < sheet.bottom() - 1; y += 4)
        painter.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
    painter.setBrush(Qt::NoBrush);
    QPainterPath curve(QPointF(sheet.left() + 2, sheet.bottom() - 2));
    curve.cubicTo(QPointF(middle, sheet.bottom() - 3), QPointF(middle, sheet.top() + 9),
                  QPointF(sheet.right() - 2, sheet.top() + 7));
    painter.drawPath(curve);
    painter.restore();
}

}  // namespace

// The callback captures this, so the function cannot outlive the instrument; table_ starts as an
// empty table, so Lookup never dereferences null before the first load.
GXLUT::GXLUT(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent),
      function_([this](double x) { return Lookup(x); }),
      table_(std::make_shared<const LutTable>()) {
    Kind = kKind;
    Mode = InputMode::None;
    InDisplayList = false;
    HideInRun = false;
    Denom = "LUT";
    SetBackColor(kSilver);
    SetFrameColor(kSilver);
    SetFrameWidth(4);
    resize(150, 40);
    DenomChanged();
    PanelResize();
}

// --- The table ---

std::string GXLUT::TablePath() const {
    return FindProjectFile(fileName_, ProjectPath());
}

bool GXLUT::PrepareLUT() {
    // While connected, port threads may be running lookups, so the installed table and loaded_
    // stay untouched and the last outcome is returned.
    if (Hub().Connected.load()) return loaded_;
    // Starts as NoFileName, so an empty file name skips reading and installs an empty table.
    LutResult result{LutStatus::NoFileName};
    auto table = std::make_shared<LutTable>();
    if (!fileName_.empty()) {
        LutColumns columns;
        result = LutTable::ReadFile(TablePath(), columns);
        // Build runs only on columns that were read without error, and its result replaces the
        // read result.
        if (result.status == LutStatus::Ok) result = table->Build(std::move(columns));
    }
    result_ = result;
    // A table that failed is no table: formulas compiled before give NaN until the next pass.
    const bool loaded = result.status == LutStatus::Ok;
    // A failed load installs a fresh empty table, never a partly built one.
    Install(loaded ? std::move(table) : std::make_shared<LutTable>(), loaded);
    CompileError = Problem().toStdString();
    UpdateEditFrame();
    return loaded;
}

void GXLUT::Install(std::shared_ptr<const LutTable> table, bool loaded) {
    // The old table is released after the lock, where no lookup can still be reading it.
    {
        const std::unique_lock lock = Hub().LockReceive();
        std::swap(table_, table);
        // loaded_ changes in the same locked step as table_, so the two never disagree.
        loaded_ = loaded;
    }
}

double GXLUT::Lookup(double x) const noexcept {
    // A relaxed load is enough because the flag is read on its own and guards no other data.
    return table_->Lookup(x, interpolate_.load(std::memory_order_relaxed));
}

QString GXLUT::StatusText() const {
    if (!result_) return {};
    switch (result_->status) {
        case LutStatus::Ok:
            return tr("Anforderungen erfüllt.");
        case LutStatus::NoFileName:
            return tr("Keine Datei angegeben!");
        case LutStatus::OpenError:
            return tr("Fehler beim Öffnen der Datei.");
        case LutStatus::LoadError:
            return tr("Fehler beim Laden der Datei");
        case LutStatus::Empty:
            return tr("Fehler: Die Datei enthält keine Tabellenwerte.");
        case LutStatus::NotAscending:
            return tr("Fehler: Indexwerte müssen aufsteigend sein.");
    }
    return {};
}

QString GXLUT::Reason() const {
    if (!result_ || result_->status == LutStatus::Ok) return {};
    QString fault;
    switch (result_->fault) {
        // A failure with no line-level fault, such as an open error, falls back to the status
        // text.
        case LutFault::None:
            return StatusText();
        case LutFault::NoSeparator:
            fault = tr("kein Leerzeichen oder Tabulator zwischen X und Y");
            break;
        case LutFault::BadX:
            fault = tr("X ist keine Zahl");
            break;
        case LutFault::BadY:
            fault = tr("Y ist keine Zahl");
            break;
        case LutFault::LineTooLong:
            fault = tr("länger als %1 Zeichen").arg(LutTable::kMaxLineLength);
            break;
        case LutFault::TooManyLines:
            fault = tr("mehr als %1 Zeilen").arg(LutTable::kMaxLines);
            break;
        case LutFault::NotAscending:
            fault = tr("X nicht aufsteigend");
            break;
    }
    return tr("Zeile %1: %2").arg(QString::number(result_->line), fault);
}

QString GXLUT::Problem() const {
    if (Disabled || Denom.empty() || (loaded_ && Compiled)) return {};
    // A usable table that is not callable shares its name with another one.
    return loaded_ ? tr("Der Name ist nicht eindeutig.") : Reason();
}

void GXLUT::BeforeCompile() {
    CompileError = Problem().toStdString();
}

// --- Properties ---

void GXLUT::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXLUT::SetFileName(std::string_view name) {
    // This only stores the name and repaints the file label; the table is read again at the next
    // PrepareLUT.
    fileName_ = std::string(CutToCharacters(TrimControls(name), kMaxFileName));
    fileLabel_.text = QString::fromStdString(fileName_);
    update(fileLabel_.rect);
    UpdateEditFrame();
}

void GXLUT::SetInterpolate(bool interpolate) {
    // No rebuild is needed: the next lookup on any thread picks up the new flag.
    interpolate_.store(interpolate, std::memory_order_relaxed);
    UpdateEditFrame();
}

void GXLUT::SetHideInRun(bool hide) {
    HideInRun = hide;
    UpdateEditFrame();
}

// --- Display ---

void GXLUT::DenomChanged() {
    // With the name hidden the text is empty, and paintEvent skips empty labels.
    caption_.text = showName_ ? QString::fromStdString(Denom) : QString();
    update(caption_.rect);
}

void GXLUT::PanelResize() {
    const int line = QFontMetrics(font()).height();
    // Example: font height 16 and width 150 give textWidth 120, the caption at (27,4,120,16) and
    // the file label at (27,20,120,16); widths below 31 give a zero width, so the label is not
    // drawn.
    const int textWidth = std::max(0, width() - 3 - kTextLeft);
    caption_.rect = QRect(kTextLeft, 4, textWidth, line);
    fileLabel_.rect = QRect(kTextLeft, 4 + line, textWidth, line);
    update();
}

void GXLUT::ShowCompileState() {
    // A disabled or unnamed table shows the neutral frame and no tool tip, matching the empty
    // Problem text.
    if (Disabled || Denom.empty()) {
        SetPenColor(kDefaultFrameColor);
        setToolTip(QString());
        return;
    }
    SetPenColor(loaded_ && Compiled ? kCompiledColor : kErrorColor);
    setToolTip(Problem());
}

void GXLUT::paintEvent(QPaintEvent* event) {
    // The base paints background and frame first; the icon and labels go on top.
    GXElement::paintEvent(event);
    QPainter painter(this);
    DrawTableIcon(painter, IconRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const Label* label : {&caption_, &fileLabel_}) {
        // isValid rejects the zero-width rects PanelResize makes for a too-narrow panel.
        if (!label->text.isEmpty() && label->rect.isValid()) {
            painter.drawText(label->rect, flags, label->text);
        }
    }
}

}  // namespace gaugix
