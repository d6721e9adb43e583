/*
 * Gives undo steps stable numbers, stored as a dynamic property on sheets and instruments, and
 * finds objects again by scanning the sheet list for that number. Objects are turned into text
 * blocks and read back through the project's file sets. Capture turns an instrument or sheet into
 * a snapshot; Restore reads its blocks back, stamps the new objects with the old numbers and puts
 * them back in their stacking or strip position; Remove deletes the object. Restore and Remove
 * call sheetChanged afterwards so the edit overlay can follow.
 */
#include "editmode/history/editworkspace.h"

#include <QVariant>

#include "instruments/framework/gxelement.h"
#include "project/linewriter.h"
#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

namespace {

// A missing property converts to 0, so 0 means "no number yet" and numbers start at 1.
constexpr const char* kIdProperty = "gaugixEditId";

// The top-level instruments of a sheet, from the back.
std::vector<GXElement*> Stacked(const Sheet& sheet) {
    std::vector<GXElement*> stacked;
    for (GXElement* element : sheet.Elements().Elements()) {
        if (!element->IsSubElement) stacked.push_back(element);
    }
    return stacked;
}

}  // namespace

EditWorkspace::EditWorkspace(SheetList& sheets, ProjectFile& project, PropertyEditor& editor)
    : sheets_(sheets), project_(project), editor_(editor) {}

quint64 EditWorkspace::StoredId(const QObject& object) {
    return object.property(kIdProperty).toULongLong();
}

void EditWorkspace::Store(QObject& object, quint64 id) {
    object.setProperty(kIdProperty, QVariant::fromValue(id));
}

quint64 EditWorkspace::IdOf(QObject& object) {
    quint64 id = StoredId(object);
    if (id == 0) {
        id = next_++;
        Store(object, id);
    }
    return id;
}

EditTarget EditWorkspace::TargetOf(Persistent& object) {
    // A sheet is named with element 0.
    if (auto* sheet = dynamic_cast<Sheet*>(&object)) return {IdOf(*sheet), 0};
    auto* element = dynamic_cast<GXElement*>(&object);
    // A target of {0, 0} resolves to nullptr in Find, because FindSheet rejects 0.
    if (element == nullptr) return {};
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return {};
    return {IdOf(sheets_.At(index)), IdOf(*element)};
}

Sheet* EditWorkspace::FindSheet(quint64 id) const {
    if (id == 0) return nullptr;
    for (int i = 0; i < sheets_.Count(); ++i) {
        if (StoredId(sheets_.At(i)) == id) return &sheets_.At(i);
    }
    return nullptr;
}

GXElement* EditWorkspace::FindElement(quint64 id) const {
    if (id == 0) return nullptr;
    for (int i = 0; i < sheets_.Count(); ++i) {
        // Every element is searched, sub-elements included.
        for (GXElement* element : sheets_.At(i).Elements().Elements()) {
            if (StoredId(*element) == id) return element;
        }
    }
    return nullptr;
}

Persistent* EditWorkspace::Find(const EditTarget& target) const {
    // Element 0 means the target is the sheet itself.
    if (target.element == 0) return FindSheet(target.sheet);
    return FindElement(target.element);
}

const FLSet* EditWorkspace::SetOf(const Persistent& object) const {
    if (dynamic_cast<const Sheet*>(&object) != nullptr) return project_.FindSet("GXSHEET");
    if (const auto* element = dynamic_cast<const GXElement*>(&object)) {
        return project_.FindSet(element->FileSection());
    }
    return nullptr;
}

std::string EditWorkspace::Block(const Persistent& object) const {
    const FLSet* set = SetOf(object);
    if (set == nullptr) return {};
    LineWriter out;
    set->SaveSet(out, object);
    return out.Text();
}

void EditWorkspace::PutBack(Persistent& object, const std::string& block) const {
    const FLSet* set = SetOf(object);
    // An empty block is skipped, so a property step without blocks applies only its accessor edit.
    if (set != nullptr && !block.empty()) project_.ReadInto(*set, block, object);
}

bool EditWorkspace::Loading() const {
    return project_.Loading();
}

void EditWorkspace::Changed(Persistent& object) const {
    if (auto* element = dynamic_cast<GXElement*>(&object)) element->UpdateEditFrame();
    if (editor_.CurrentObject() == &object) editor_.ObjectChanged();
}

void EditWorkspace::ShowSheet(Sheet& sheet) const {
    const int index = sheets_.IndexOf(&sheet);
    // The switch goes through the tab strip, the same path as a click on a tab.
    if (index >= 0 && index != sheets_.CurrentIndex()) sheets_.Strip().SelectIndex(index);
}

ElementSnapshot EditWorkspace::Capture(GXElement& element) {
    ElementSnapshot snapshot;
    const int index = sheets_.IndexOfElement(&element);
    if (index < 0) return snapshot;
    Sheet& sheet = sheets_.At(index);
    snapshot.sheet = IdOf(sheet);
    snapshot.element = IdOf(element);
    snapshot.stackIndex = sheet.StackIndex(&element);
    snapshot.block = Block(element);
    return snapshot;
}

GXElement* EditWorkspace::Restore(const ElementSnapshot& snapshot) {
    Sheet* sheet = FindSheet(snapshot.sheet);
    if (sheet == nullptr || snapshot.block.empty()) return nullptr;
    ShowSheet(*sheet);
    // Gives up when the sheet could not be made current; the new instrument is looked for only on
    // that sheet.
    if (&sheets_.Current() != sheet) return nullptr;
    // Elements at indices from `before` onwards were created by the read; the first of them that
    // is not a sub-element is taken as the restored instrument.
    const std::size_t before = sheet->Elements().Elements().size();
    project_.ReadBlocks(snapshot.block, {});
    const std::vector<GXElement*>& all = sheet->Elements().Elements();
    GXElement* restored = nullptr;
    for (std::size_t i = before; i < all.size(); ++i) {
        if (!all[i]->IsSubElement) {
            restored = all[i];
            break;
        }
    }
    if (restored == nullptr) return nullptr;
    // The restored instrument takes the old number, so older steps that name it still find it.
    Store(*restored, snapshot.element);
    // The read placed it at the end of the stack, so it is moved back to its captured index.
    sheet->MoveToStackIndex(restored, snapshot.stackIndex);
    if (sheetChanged) sheetChanged(*sheet);
    return restored;
}

void EditWorkspace::Remove(const ElementSnapshot& snapshot) const {
    GXElement* element = FindElement(snapshot.element);
    if (element == nullptr) return;
    const int index = sheets_.IndexOfElement(element);
    if (index < 0) return;
    Sheet& sheet = sheets_.At(index);
    sheet.DeleteElement(element);
    if (sheetChanged) sheetChanged(sheet);
}

SheetSnapshot EditWorkspace::Capture(Sheet& sheet) {
    SheetSnapshot snapshot;
    snapshot.sheet = IdOf(sheet);
    snapshot.index = sheets_.IndexOf(&sheet);
    snapshot.entries = Block(sheet);
    std::vector<SetBlock> blocks;
    SheetList::AppendSheetBlocks(project_, sheet, blocks);
    // The sheet's own block is put back into the new sheet, not read as a new one.
    if (!blocks.empty() && blocks.front().object == &sheet) blocks.erase(blocks.begin());
    snapshot.blocks = RenderSetFile(blocks);
    for (GXElement* element : Stacked(sheet)) {
        // Only instruments that have a file set are written into the blocks, so only their numbers
        // are listed, and the list stays in step with what the read recreates.
        if (project_.FindSet(element->FileSection()) != nullptr) {
            snapshot.elements.push_back(IdOf(*element));
        }
    }
    return snapshot;
}

Sheet* EditWorkspace::Restore(const SheetSnapshot& snapshot) {
    SheetTabStrip& strip = sheets_.Strip();
    strip.NewTab();
    // The new tab is the last one.
    int index = sheets_.Count() - 1;
    Sheet& sheet = sheets_.At(index);
    Store(sheet, snapshot.sheet);
    // It is moved left one step at a time: with 5 sheets and a saved index of 1, the new tab at 4
    // moves three times.
    while (index > snapshot.index && index > 0) {
        strip.MoveLeft(index);
        --index;
    }
    ShowSheet(sheet);
    PutBack(sheet, snapshot.entries);
    // The list's first-sheet reuse setting is switched off for this read and put back afterwards.
    const bool reuse = sheets_.ReuseFirstSheet();
    sheets_.SetReuseFirstSheet(false);
    project_.ReadBlocks(snapshot.blocks, [this](KeptBlock block, Persistent* after) {
        // Blocks of unknown kinds are handed to the sheet list to keep, along with the object they
        // follow.
        sheets_.KeepBlock(block, after);
    });
    sheets_.SetReuseFirstSheet(reuse);
    const std::vector<GXElement*> stacked = Stacked(sheet);
    // Numbers are paired with instruments by position; if the counts differ, pairing stops at the
    // shorter list.
    for (std::size_t i = 0; i < stacked.size() && i < snapshot.elements.size(); ++i) {
        Store(*stacked[i], snapshot.elements[i]);
    }
    if (sheetChanged) sheetChanged(sheet);
    return &sheet;
}

void EditWorkspace::Remove(const SheetSnapshot& snapshot) const {
    Sheet* sheet = FindSheet(snapshot.sheet);
    // The last remaining sheet is never removed.
    if (sheet == nullptr || sheets_.Count() <= 1) return;
    sheets_.Strip().DeleteTab(sheets_.IndexOf(sheet));
}

}  // namespace gaugix
