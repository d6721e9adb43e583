/*
 * Keeps the workspace's sheets in a vector that matches the tab strip's tabs one for one. The
 * strip's signals drive adding, deleting, exchanging and selecting, and the list creates, deletes,
 * swaps or shows sheets in response. During a load, ProvideSheet hands out sheets, KeepBlock
 * attaches unknown blocks to the current sheet, and showing waits until EndLoad. Saving walks the
 * sheets in order, writing each sheet's block, its instruments and its kept blocks.
 */
#include "sheets/sheetlist.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "project/projectfile.h"
#include "sheets/sheet.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

SheetList::SheetList(Terminal& hub, QWidget& host) : hub_(hub), host_(host) {
    stage_ = new QWidget(&host_);
    // The stage leaves kStripRoom at the bottom for the tab strip; max keeps its height at zero
    // when the host is shorter than that.
    stage_->setGeometry(0, 0, host_.width(), std::max(0, host_.height() - kStripRoom));
    stage_->show();
    Sheet* first = NewSheet();
    current_ = shown_ = first;
    first->show();
    // The first GXSHEET block of a load fills this sheet instead of adding a new one.
    reuseFirst_ = true;

    strip_ = new SheetTabStrip(&host_);
    strip_->setGeometry(0, host_.height() - kStripHeight, host_.width(), kStripHeight);
    strip_->show();
    connect(strip_, &SheetTabStrip::selectionChanged, this, &SheetList::SheetChange);
    // A new tab creates its sheet at the end of sheets_, so tab and sheet indices stay aligned;
    // AddTransientSheet relies on this when it reads sheets_.back().
    connect(strip_, &SheetTabStrip::tabAdded, this, [this] { CreateSheet(); });
    connect(strip_, &SheetTabStrip::tabDeleted, this, &SheetList::DeleteSheet);
    connect(strip_, &SheetTabStrip::tabsExchanged, this, &SheetList::ExchangeSheets);
    host_.installEventFilter(this);
    UpdateStripColor();
}

SheetList::~SheetList() {
    host_.removeEventFilter(this);
    // Sheets unregister their instruments from the hub as they go.
    for (auto it = sheets_.rbegin(); it != sheets_.rend(); ++it)
        delete *it;
    sheets_.clear();
    delete strip_;
    delete stage_;
}

Sheet* SheetList::NewSheet() {
    auto* sheet = new Sheet(hub_, stage_);
    sheet->setGeometry(stage_->rect());
    sheets_.push_back(sheet);
    // The strip colour follows only the current sheet; other sheets' colours are picked up when
    // MakeCurrent makes them current.
    connect(sheet, &Sheet::backgroundChanged, this, [this, sheet] {
        if (sheet == current_) UpdateStripColor();
    });
    return sheet;
}

int SheetList::IndexOf(const Sheet* sheet) const {
    const auto it = std::find(sheets_.begin(), sheets_.end(), sheet);
    return it != sheets_.end() ? static_cast<int>(it - sheets_.begin()) : -1;
}

int SheetList::IndexOfElement(const GXElement* element) const {
    for (int i = 0; i < Count(); ++i) {
        if (At(i).Holds(element)) return i;
    }
    return -1;
}

void SheetList::ForEach(const std::function<void(GXElement&)>& visit) const {
    for (const Sheet* sheet : sheets_)
        sheet->Elements().ForEach(visit);
}

Sheet& SheetList::ProvideSheet() {
    if (reuseFirst_) {
        reuseFirst_ = false;
        return *current_;
    }
    strip_->NewTab();
    // Selecting the new last tab is what moves current_ to the new sheet, through selectionChanged
    // and SheetChange, so that sheet is the one returned.
    strip_->SelectIndex(strip_->Count() - 1);
    // A load builds sheet after sheet without the event loop running in between. Every few
    // sheets the events they posted (mostly polish and layout requests) are delivered, as the
    // loop would: Qt searches the whole queue whenever it posts to a widget that has an event
    // waiting, so a queue growing with every sheet made loading thousands of sheets slow.
    if (++provided_ % kSheetsPerDelivery == 0) QCoreApplication::sendPostedEvents();
    return *current_;
}

bool SheetList::KeepBlock(KeptBlock& block, Persistent* after) {
    // Blocks before the first sheet block are the project's leading blocks.
    if (reuseFirst_) return false;
    const auto* element = dynamic_cast<const GXElement*>(after);
    if (element == nullptr || !current_->Holds(element)) {
        // After the sheet itself, or after a block that is not an instrument (a port block
        // standing among the sheets): after the last instrument read so far.
        element = nullptr;
        // A block right after the sheet's own block keeps the nullptr anchor. After anything else
        // it follows the last instrument read so far: for example, a port block read after
        // instruments A and B is saved after B.
        if (dynamic_cast<Sheet*>(after) != current_) {
            for (const GXElement* listed : current_->Elements().Elements()) {
                if (!listed->IsSubElement) element = listed;
            }
        }
    }
    current_->Keep(std::move(block), element);
    return true;
}

Sheet& SheetList::CreateSheet() {
    Sheet* sheet = NewSheet();
    // nextTransient_ is read and cleared in one step, so only the sheet created during
    // AddTransientSheet's NewTab becomes transient.
    sheet->SetTransient(std::exchange(nextTransient_, false));
    return *sheet;
}

Sheet& SheetList::AddTransientSheet(const QString& caption) {
    nextTransient_ = true;
    strip_->NewTab();
    nextTransient_ = false;
    Sheet& sheet = *sheets_.back();
    strip_->SetCaption(Count() - 1, caption);
    strip_->SelectIndex(Count() - 1);
    return sheet;
}

void SheetList::RemoveSheet(Sheet& sheet) {
    const int index = IndexOf(&sheet);
    // The last remaining sheet is never removed. The strip's deletion reaches DeleteSheet through
    // tabDeleted.
    if (index < 0 || Count() <= 1) return;
    strip_->DeleteTab(index);
}

void SheetList::SheetChange() {
    const int index = strip_->SelectedIndex();
    if (index < 0 || index >= Count()) return;
    emit aboutToChangeSheet();
    MakeCurrent(sheets_[static_cast<std::size_t>(index)]);
}

void SheetList::BeginLoad() {
    loading_ = true;
    strip_->SetLayoutDeferred(true);
}

void SheetList::EndLoad() {
    if (!loading_) return;
    loading_ = false;
    strip_->SetLayoutDeferred(false);
    // Shows the sheet the load ended on, which MakeCurrent skipped while loading_ was set.
    MakeCurrent(current_);
}

void SheetList::MakeCurrent(Sheet* sheet) {
    current_ = sheet;
    // A load only moves the current sheet along; showing it waits for the end of the load.
    if (loading_) return;
    // Only the previously shown sheet is hidden; every other sheet has stayed hidden since it was
    // built.
    if (shown_ != nullptr && shown_ != current_) shown_->hide();
    shown_ = current_;
    current_->show();
    UpdateStripColor();
    emit currentSheetChanged(IndexOf(current_));
}

void SheetList::DeleteSheet(int index) {
    if (index < 0 || index >= Count() || Count() <= 1) return;
    Sheet* sheet = sheets_[static_cast<std::size_t>(index)];
    sheets_.erase(sheets_.begin() + index);
    // Only reached directly, never through the strip, which moves the selection away first.
    if (sheet == current_) {
        // While the sheet is deleted, current_ is null, so UpdateStripColor does nothing and the
        // lambda from NewSheet no longer matches the dying sheet.
        current_ = nullptr;
        // The selection is clamped into the shortened list. For example, deleting the last of
        // three sheets with selection 2 falls back to index 1.
        const int selected = std::clamp(strip_->SelectedIndex(), 0, Count() - 1);
        delete sheet;
        current_ = sheets_[static_cast<std::size_t>(selected)];
        MakeCurrent(current_);
        return;
    }
    delete sheet;
}

void SheetList::ExchangeSheets(int first, int second) {
    if (first < 0 || second < 0 || first >= Count() || second >= Count()) return;
    // Only the vector swaps; the widgets stay as they are, and the next save writes the sheets in
    // the new order.
    std::swap(sheets_[static_cast<std::size_t>(first)], sheets_[static_cast<std::size_t>(second)]);
}

void SheetList::ClearSheet(Sheet& sheet) {
    sheet.Clear();
}

void SheetList::SetRunColors() {
    editColors_ = false;
    UpdateStripColor();
}

void SheetList::SetEditColors() {
    editColors_ = true;
    UpdateStripColor();
}

void SheetList::UpdateStripColor() {
    if (strip_ == nullptr || current_ == nullptr) return;
    const SheetBackground& background = current_->Background();
    strip_->SetStripColor(editColors_ ? background.EditColor() : background.RunColor());
}

void SheetList::ResetForNewProject() {
    // Sheets are deleted from the back, so the first sheet survives as the new project's only
    // sheet.
    while (Count() > 1) {
        Sheet* sheet = sheets_.back();
        sheets_.pop_back();
        delete sheet;
    }
    Sheet* first = sheets_.front();
    current_ = first;
    first->Clear();
    strip_->Reset();
    first->Background().ResetToDefaults();
    // Set after clearing, so the next load's first GXSHEET block fills this sheet again.
    reuseFirst_ = true;
    MakeCurrent(first);
}

void SheetList::Retranslate() {
    strip_->Retranslate();
}

QString SheetList::Caption(const Sheet& sheet) const {
    return strip_->Caption(IndexOf(&sheet));
}

void SheetList::SetCaption(const Sheet& sheet, const QString& caption) {
    strip_->SetCaption(IndexOf(&sheet), caption);
}

void SheetList::AppendSaveBlocks(const ProjectFile& fileLoad, std::vector<SetBlock>& blocks) const {
    for (const Sheet* sheet : sheets_) {
        if (!sheet->Transient()) AppendSheetBlocks(fileLoad, *sheet, blocks);
    }
}

void SheetList::AppendSheetBlocks(const ProjectFile& fileLoad, const Sheet& sheet,
                                  std::vector<SetBlock>& blocks) {
    const auto keptAfter = [&](const GXElement* anchor) {
        for (const Sheet::Kept& kept : sheet.KeptBlocks()) {
            // A kept block enters the list with no set and no object, only the stored block.
            if (kept.after == anchor) blocks.push_back({nullptr, nullptr, &kept.block});
        }
    };
    blocks.push_back({fileLoad.FindSet("GXSHEET"), &sheet});
    keptAfter(nullptr);
    for (const GXElement* element : sheet.Elements().Elements()) {
        if (element->IsSubElement) continue;
        // An instrument whose section has no registered set gets no block, but the blocks kept
        // after it are still written.
        if (const FLSet* set = fileLoad.FindSet(element->FileSection()))
            blocks.push_back({set, element});
        keptAfter(element);
    }
}

void SheetList::PlaceChildren() {
    const int width = host_.width();
    const int height = host_.height();
    stage_->setGeometry(0, 0, width, std::max(0, height - kStripRoom));
    for (Sheet* sheet : sheets_)
        sheet->setGeometry(stage_->rect());
    strip_->setGeometry(0, height - kStripHeight, width, kStripHeight);
}

bool SheetList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &host_ && event->type() == QEvent::Resize) PlaceChildren();
    return QObject::eventFilter(watched, event);
}

}  // namespace gaugix
