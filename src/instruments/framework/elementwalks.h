#pragma once

#include <QPointer>

#include <functional>
#include <vector>

#include "formula/dynafunctionmanager.h"
#include "instruments/framework/gxelement.h"

namespace gaugix {

// The instruments of the whole project: sheet by sheet, on each sheet in creation order
// (sub-elements included, after their owner). Implemented by the sheet list; tests use
// ElementList.
class ElementLists {
  public:
    virtual ~ElementLists() = default;
    virtual void ForEach(const std::function<void(GXElement&)>& visit) const = 0;
};

// One sheet's element list.
class ElementList : public ElementLists {
  public:
    void Add(GXElement* element) { elements_.push_back(element); }
    void Remove(const GXElement* element);
    // Moves the listed `block` (an instrument with its sub-elements), keeping its inner order,
    // to the end or the start of the list: the stacking and save order of a sheet.
    void MoveToEnd(const std::vector<GXElement*>& block);
    void MoveToStart(const std::vector<GXElement*>& block);
    // Moves the block so that it starts in front of `anchor` (at the end when `anchor` is null
    // or part of the block).
    void MoveBefore(const std::vector<GXElement*>& block, const GXElement* anchor);
    const std::vector<GXElement*>& Elements() const { return elements_; }
    void ForEach(const std::function<void(GXElement&)>& visit) const override;

  private:
    std::vector<GXElement*> elements_;
};

// The walks over all instruments that the hub, the function manager and the workspace run.
// Also the function manager's view of the elements. User-interface thread only.
class ElementWalks : public ElementSource {
  public:
    explicit ElementWalks(const ElementLists& elements) : elements_(elements) {}

    void ForEachElement(const std::function<void(FormulaElement&)>& visit) override;

    // The instruments refreshed by the display tick: those with InDisplayList set.
    void RebuildDisplayList();
    // UpdateDisplay for every listed instrument whose value changed.
    void RefreshChanged();
    void StreamStartAll();
    void StreamStopAll();
    // "Werte löschen": every instrument back to its start value.
    void ResetAllValues();

    // Shows every instrument's compile state in its frame colour; only while the option is
    // on, the hub is disconnected and the workspace is not in edit mode.
    void ShowAllCompileStates(bool optionOn, bool connected, bool editMode);
    void HideAllCompileStates();
    bool CompileStateShown() const { return compileStateShown_; }
    // Shows or hides the instruments that are hidden in run mode or disabled.
    void SetHiddenVisible(bool visible);

    int DisplayListSize() const { return static_cast<int>(displayList_.size()); }

  private:
    const ElementLists& elements_;
    std::vector<QPointer<GXElement>> displayList_;
    bool compileStateShown_ = false;
};

}  // namespace gaugix
