/*
 * Keeps a transient sheet showing one instrument per channel taken from the hub's arrival list,
 * plus one time chart that holds a curve for each number channel. SetOn creates the sheet or
 * removes it. Tick, called repeatedly, consumes the arrival entries beyond taken_, adds cells and
 * curves, starts all new instruments in one batch, lays them out again and widens the chart's
 * value axis. Arrange applies the geometry computed by QuickViewGrid, and the event filter runs it
 * again whenever the sheet is resized. Forget drops every pointer once the sheet has left the
 * view, whether by SetOn(false), by TakeOver or by the sheet's destruction.
 */
#include "quickview/quickview.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <string>

#include "appcore/appcore.h"
#include "appcore/instrumentfactory.h"
#include "comm/terminal.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "instruments/timechart/gxtimechart.h"
#include "quickview/quickviewgrid.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

namespace {

// Builds the source string that instruments and curves use; channel 12 becomes "#12".
std::string SourceOf(int channel) {
    return "#" + std::to_string(channel);
}

}  // namespace

QuickView::QuickView(AppCore& core, SheetList& sheets) : core_(core), sheets_(sheets) {}

QuickView::~QuickView() {
    // The QPointer is null once the sheet has been destroyed, so the filter is removed only from a
    // sheet that still exists.
    if (sheet_ != nullptr) sheet_->removeEventFilter(this);
}

bool QuickView::IsOn() const {
    return sheet_ != nullptr;
}

Sheet* QuickView::ViewSheet() const {
    return sheet_;
}

GXTimeChart* QuickView::Chart() const {
    return chart_;
}

void QuickView::SetOn(bool on) {
    if (on == IsOn()) return;
    if (on) {
        before_ = &sheets_.Current();
        Sheet& sheet = sheets_.AddTransientSheet(tr("Schnellansicht"));
        sheet_ = &sheet;
        sheet.installEventFilter(this);
        connect(&sheet, &QObject::destroyed, this, &QuickView::SheetGone);
        note_ = new QLabel(sheet.Surface());
        note_->setWordWrap(true);
        // Resetting taken_ makes the first Tick take the whole arrival list received so far, not
        // only the newest entries.
        taken_ = 0;
        unshown_ = 0;
        // Tick lays out and writes the note only when something grew. Arrange and UpdateNote are
        // therefore called here as well, so an empty view still shows its "no data yet" note.
        Tick();
        Arrange();
        UpdateNote();
        emit switched(true);
        return;
    }
    // The filter and the destroyed connection are dropped before the sheet is removed, so removing
    // it cannot trigger SheetGone and a second switched(false).
    Sheet* sheet = sheet_;
    sheet->removeEventFilter(this);
    disconnect(sheet, &QObject::destroyed, this, &QuickView::SheetGone);
    Forget();
    // If the earlier sheet is gone or no longer listed, the sheet list keeps its own choice of
    // selection.
    if (before_ != nullptr && sheets_.IndexOf(before_) >= 0) {
        sheets_.Strip().SelectIndex(sheets_.IndexOf(before_));
    }
    sheets_.RemoveSheet(*sheet);
    core_.Walks().RebuildDisplayList();
    emit switched(false);
}

void QuickView::Forget() {
    sheet_ = nullptr;
    note_ = nullptr;
    cells_.clear();
    chart_ = nullptr;
    curveChannels_.clear();
    chartRangeSet_ = false;
}

void QuickView::SheetGone() {
    // The sheet went with the project (a new or loaded one); so does the view.
    Forget();
    emit switched(false);
}

void QuickView::Tick() {
    if (!IsOn()) return;
    const ChannelArrivals& arrivals = core_.Hub().Arrivals();
    const int count = arrivals.Count();
    std::vector<int> newCurves;
    std::vector<GXElement*> started;
    const int before = static_cast<int>(cells_.size());
    const int unshownBefore = unshown_;
    // Each arrival entry is handled exactly once. An entry counted as unshown is never looked at
    // again, because taken_ has already moved past it.
    for (; taken_ < count; ++taken_) {
        const int channel = arrivals.At(taken_);
        const bool text = arrivals.KindOf(channel) == ChannelArrivals::Kind::Text;
        // Pending curves count toward kMaxCurves as well, so one tick can never add more curves
        // than the limit allows.
        if (!text && curveChannels_.size() + newCurves.size() <
                         static_cast<std::size_t>(GXChart::kMaxCurves)) {
            newCurves.push_back(channel);
        }
        const bool chart = chart_ != nullptr || !curveChannels_.empty() || !newCurves.empty();
        // Once a chart exists or is about to be made, it takes one place, leaving 199 places for
        // cells out of 200.
        const int room = kMaxInstruments - (chart ? 1 : 0);
        if (static_cast<int>(cells_.size()) < room) {
            AddCell(channel, text, started);
        } else {
            ++unshown_;
        }
    }
    // A change in unshown_ also counts as growth, so the note's count stays current.
    const bool grew = static_cast<int>(cells_.size()) != before || !newCurves.empty() ||
                      unshown_ != unshownBefore;
    if (!newCurves.empty()) AddCurves(newCurves, started);
    if (!started.empty()) core_.StartLate(started);
    if (grew) {
        Arrange();
        UpdateNote();
    }
    // This runs on every tick, even without new channels, because the values the chart shows keep
    // changing.
    WidenChartAxis();
}

void QuickView::AddCell(int channel, bool text, std::vector<GXElement*>& started) {
    const char* kind = text ? "GXRemoteLabel" : "GXNumericDisp";
    GXElement* instrument = core_.Factory().CreateOn(kind, *sheet_);
    // If the factory returns nothing, the channel gets neither a cell nor a place in the unshown
    // count.
    if (instrument == nullptr) return;
    instrument->SetSource(SourceOf(channel));
    if (auto* display = qobject_cast<GXNumericDisp*>(instrument)) {
        display->SetShowSource(true);
    } else {
        // A remote label shows only the text; its name tells the channel in the properties.
        instrument->SetDenom(SourceOf(channel));
    }
    started.push_back(instrument);
    // upper_bound keeps cells_ in ascending order: with cells 2, 5 and 9, channel 7 goes in before
    // 9.
    const auto at = std::upper_bound(cells_.begin(), cells_.end(), channel,
                                     [](int ch, const Cell& cell) { return ch < cell.channel; });
    cells_.insert(at, Cell{channel, instrument});
}

void QuickView::AddCurves(const std::vector<int>& channels, std::vector<GXElement*>& started) {
    // If the chart cannot be created, the channels are not recorded as curves, and taken_ has
    // already moved past them.
    if (chart_ == nullptr) {
        chart_ = qobject_cast<GXTimeChart*>(core_.Factory().CreateOn("GXTimeChart", *sheet_));
        if (chart_ == nullptr) return;
    } else {
        // Curves change only while the sampling stands still.
        chart_->StreamStop();
    }
    for (int channel : channels)
        curveChannels_.push_back(channel);
    const int quantity = static_cast<int>(curveChannels_.size());
    chart_->SetCurveQty(quantity);
    // Curves are numbered from 1, and every source is set again so that curve n matches
    // curveChannels_[n-1].
    for (int n = 1; n <= quantity; ++n)
        chart_->SetCurveSource(n, SourceOf(curveChannels_[static_cast<std::size_t>(n - 1)]));
    // The chart is added to started each time, whether it was just created or just stopped.
    started.push_back(chart_);
}

void QuickView::WidenChartAxis() {
    if (chart_ == nullptr || curveChannels_.empty()) return;
    const Terminal& hub = core_.Hub();
    // On first use the bounds start at plus and minus HUGE_VAL, so any finite value replaces them.
    // If no value is finite, low stays above high and the function returns early.
    double low = chartRangeSet_ ? chartRange_.min : HUGE_VAL;
    double high = chartRangeSet_ ? chartRange_.max : -HUGE_VAL;
    bool outside = !chartRangeSet_;
    for (int channel : curveChannels_) {
        const double value = hub.Value(channel);
        if (!std::isfinite(value)) continue;
        // Values already inside the range are skipped, and the new range is built from the old
        // ends, so the axis only ever widens.
        if (chartRangeSet_ && chartRange_.Holds(value)) continue;
        outside = true;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    if (!outside || low > high) return;
    // For example, range 0..50 and a value of 63 give Around(0, 63): rough = 12.6, power = 10 and
    // step = 20, so the range becomes 0..80 with 4 steps.
    chartRange_ = AxisRange::Around(low, high);
    chartRangeSet_ = true;
    // Either end moves the other when it passes it, so the end that moves away goes first.
    if (chartRange_.max > chart_->YMin()) {
        chart_->SetYMax(chartRange_.max);
        chart_->SetYMin(chartRange_.min);
    } else {
        chart_->SetYMin(chartRange_.min);
        chart_->SetYMax(chartRange_.max);
    }
    chart_->SetYSpacing(chartRange_.steps);
}

void QuickView::Arrange() {
    if (!IsOn()) return;
    // Room for a vertical scroll bar is always kept, so that its coming and going never
    // changes the number of columns.
    const int bar = sheet_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheet_);
    const QSize area(sheet_->width() - bar, sheet_->height());
    // The note is given room while channels are unshown or none have arrived yet, the two cases in
    // which UpdateNote gives it text.
    const QuickViewGrid::Layout layout = QuickViewGrid::Arrange(
        area, static_cast<int>(cells_.size()), unshown_ > 0 || cells_.empty(), chart_ != nullptr);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        GXElement* instrument = cells_[i].instrument;
        // An instrument removed from the sheet leaves a null QPointer. Its slot is still used, so
        // the other cells keep their places.
        if (instrument == nullptr) continue;
        const QRect& r = layout.cells[i];
        instrument->SetPositionX(r.x());
        instrument->SetPositionY(r.y());
        instrument->SetSizeX(r.width());
        instrument->SetSizeY(r.height());
    }
    if (chart_ != nullptr) {
        chart_->SetPositionX(layout.chart.x());
        chart_->SetPositionY(layout.chart.y());
        chart_->SetSizeX(layout.chart.width());
        chart_->SetSizeY(layout.chart.height());
    }
    if (note_ != nullptr) note_->setGeometry(layout.note);
}

void QuickView::UpdateNote() {
    if (note_ == nullptr) return;
    if (cells_.empty()) {
        note_->setText(
            tr("Noch keine Daten empfangen. Jeder Kanal erscheint hier, sobald er "
               "seinen ersten Wert sendet."));
        note_->setToolTip({});
    } else if (unshown_ > 0) {
        note_->setText(tr("… weitere Kanäle"));
        note_->setToolTip(tr("%1 weitere Kanäle ohne Anzeige: die Schnellansicht zeigt höchstens "
                             "%2 Instrumente.")
                              .arg(unshown_)
                              .arg(kMaxInstruments));
    } else {
        note_->clear();
        note_->setToolTip({});
    }
    // The label is hidden whenever it has no text, so a cleared note takes up no visible space.
    note_->setVisible(!note_->text().isEmpty());
}

Sheet* QuickView::TakeOver() {
    if (!IsOn()) return nullptr;
    Sheet* sheet = sheet_;
    sheet->removeEventFilter(this);
    disconnect(sheet, &QObject::destroyed, this, &QuickView::SheetGone);
    // The note is deleted here because the sheet stays in the project while the note belongs only
    // to the view.
    delete note_;
    const QString caption = FreeCaption();
    Forget();
    sheet->SetTransient(false);
    sheets_.SetCaption(*sheet, caption);
    emit switched(false);
    return sheet;
}

// Tries the numbers from 1 upward: if "Schnellansicht 1" and "Schnellansicht 2" exist, it returns
// "Schnellansicht 3". The loop ends because the list holds only a finite number of sheets.
QString QuickView::FreeCaption() const {
    const QString base = tr("Schnellansicht");
    for (int n = 1;; ++n) {
        const QString caption = QStringLiteral("%1 %2").arg(base).arg(n);
        bool used = false;
        for (int i = 0; i < sheets_.Count() && !used; ++i)
            used = sheets_.Caption(sheets_.At(i)) == caption;
        if (!used) return caption;
    }
}

void QuickView::Retranslate() {
    if (!IsOn()) return;
    // While the view is on, its sheet carries the bare name without a number.
    sheets_.SetCaption(*sheet_, tr("Schnellansicht"));
    UpdateNote();
}

std::vector<int> QuickView::Channels() const {
    std::vector<int> channels;
    channels.reserve(cells_.size());
    for (const Cell& cell : cells_)
        channels.push_back(cell.channel);
    return channels;
}

bool QuickView::eventFilter(QObject* watched, QEvent* event) {
    // Passing the event on to QObject::eventFilter lets the resize reach the sheet as usual.
    if (watched == sheet_ && event->type() == QEvent::Resize) Arrange();
    return QObject::eventFilter(watched, event);
}

}  // namespace gaugix
