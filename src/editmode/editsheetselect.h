#pragma once

#include <QPointer>

#include <vector>

class QWidget;

namespace gaugix {

class EditStandIn;

// The edit-mode selection: up to 100 edit components in the order they were selected, each
// with its frame, a 3-pixel ring around the component that leaves its inside see-through.
//
// Frames are children of the component's overlay and are deleted with the selection entry.
// A component that is destroyed while selected leaves the selection by itself.
// User-interface thread only.
class SheetSelect {
  public:
    static constexpr int kMaxSelection = 100;
    static constexpr int kFrameWidth = 3;

    SheetSelect() = default;
    SheetSelect(const SheetSelect&) = delete;
    SheetSelect& operator=(const SheetSelect&) = delete;
    ~SheetSelect();

    // Appends `comp` and frames it; ignored when it is selected already or the list is full.
    void Add(EditStandIn* comp);
    // Deletes every frame and empties the list.
    void Clear();
    // Forgets `comp` and its frame, and any entry whose component is already gone.
    void Remove(const EditStandIn* comp);

    bool Empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Contains(const EditStandIn* comp) const;
    // The selected components, in selection order.
    std::vector<EditStandIn*> Components() const;

    // Re-places every frame around its component and shows it on top.
    void UpdateFrames();
    // Hides the frames while the components are dragged.
    void HideFrames();

  private:
    struct Entry {
        const EditStandIn* key;  // compared only: the component may be half destroyed
        QPointer<EditStandIn> comp;
        QPointer<QWidget> frame;
    };
    std::vector<Entry> entries_;
};

}  // namespace gaugix
