/*
 * Keeps one sheet's element order and runs the walks over every instrument of the project: display
 * refresh, stream start and stop, value reset and the compile-state display. ElementList holds
 * plain pointers in stacking and save order, and its moves keep a block together. ElementWalks
 * walks any ElementLists and keeps its display list as QPointers, so an element deleted since the
 * last rebuild is skipped in RefreshChanged rather than left dangling.
 */
#include "instruments/framework/elementwalks.h"

#include <algorithm>

namespace gaugix {

void ElementList::Remove(const GXElement* element) {
    // Erase-remove drops every occurrence of the element; an element not in the list leaves it
    // unchanged.
    elements_.erase(std::remove(elements_.begin(), elements_.end(), element), elements_.end());
}

void ElementList::MoveToEnd(const std::vector<GXElement*>& block) {
    auto inBlock = [&block](const GXElement* element) {
        return std::find(block.begin(), block.end(), element) != block.end();
    };
    // stable_partition keeps the order inside both groups: elements outside the block stay in
    // front, and the block's elements follow in their list order.
    std::stable_partition(elements_.begin(), elements_.end(),
                          [&inBlock](const GXElement* element) { return !inBlock(element); });
}

void ElementList::MoveBefore(const std::vector<GXElement*>& block, const GXElement* anchor) {
    // An anchor inside the block cannot stay in front of it, so the block goes to the end instead.
    if (anchor == nullptr || std::find(block.begin(), block.end(), anchor) != block.end()) {
        MoveToEnd(block);
        return;
    }
    std::vector<GXElement*> rest;
    rest.reserve(elements_.size());
    for (GXElement* element : elements_) {
        if (std::find(block.begin(), block.end(), element) == block.end()) rest.push_back(element);
    }
    // An anchor that is not in the list makes find return end, and the block is inserted at the
    // end; the block goes in in the order of `block`, not of the list.
    auto at = std::find(rest.begin(), rest.end(), anchor);
    rest.insert(at, block.begin(), block.end());
    elements_ = std::move(rest);
}

void ElementList::MoveToStart(const std::vector<GXElement*>& block) {
    auto inBlock = [&block](const GXElement* element) {
        return std::find(block.begin(), block.end(), element) != block.end();
    };
    std::stable_partition(elements_.begin(), elements_.end(), inBlock);
}

void ElementList::ForEach(const std::function<void(GXElement&)>& visit) const {
    for (GXElement* element : elements_)
        visit(*element);
}

// Each GXElement is handed on as a FormulaElement.
void ElementWalks::ForEachElement(const std::function<void(FormulaElement&)>& visit) {
    elements_.ForEach([&visit](GXElement& element) { visit(element); });
}

void ElementWalks::RebuildDisplayList() {
    displayList_.clear();
    elements_.ForEach([this](GXElement& element) {
        // Only elements with InDisplayList set are refreshed; recorder columns, for one, clear it.
        if (element.InDisplayList) displayList_.emplace_back(&element);
    });
}

void ElementWalks::RefreshChanged() {
    for (const auto& element : displayList_) {
        // A null QPointer marks an element deleted after the last rebuild.
        if (element && element->IsChanged()) element->UpdateDisplay();
    }
}

void ElementWalks::StreamStartAll() {
    elements_.ForEach([](GXElement& element) {
        // Disabled elements and those without a stream are skipped, at stop as at start.
        if (!element.Disabled && element.HasStream) element.StreamStart();
    });
}

void ElementWalks::StreamStopAll() {
    elements_.ForEach([](GXElement& element) {
        if (!element.Disabled && element.HasStream) element.StreamStop();
    });
}

void ElementWalks::ResetAllValues() {
    elements_.ForEach([](GXElement& element) { element.ResetValue(); });
}

void ElementWalks::ShowAllCompileStates(bool optionOn, bool connected, bool editMode) {
    // Unless the option is on while disconnected and outside edit mode, nothing is shown and the
    // flag stays clear.
    if (!optionOn || connected || editMode) return;
    compileStateShown_ = true;
    elements_.ForEach([](GXElement& element) { element.ShowCompileState(); });
    SetHiddenVisible(true);
}

void ElementWalks::HideAllCompileStates() {
    // Without a show before it this does nothing, so SetHiddenVisible(false) runs only after
    // SetHiddenVisible(true).
    if (!compileStateShown_) return;
    compileStateShown_ = false;
    elements_.ForEach([](GXElement& element) { element.HideCompileState(); });
    SetHiddenVisible(false);
}

void ElementWalks::SetHiddenVisible(bool visible) {
    elements_.ForEach([visible](GXElement& element) {
        element.SetHiddenShown(visible);
        // Sub-elements keep their own visibility; only top-level elements that are hidden in run
        // mode or disabled are shown or hidden here.
        if (!element.IsSubElement && (element.HideInRun || element.Disabled)) {
            element.setVisible(visible);
        }
    });
}

}  // namespace gaugix
