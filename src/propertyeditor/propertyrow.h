#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <utility>

#include "project/accessor.h"

class QCheckBox;

class QToolButton;

namespace gaugix {

class RowField;
class PropertyListing;
class PropertyEditor;
class Persistent;

// One row of a property listing: a 380 by 40 panel (some kinds are taller) with a caption and
// edit controls bound to accessors of the edited object's kind.
//
// The object is never stored in the entry: ReadValue gets it, and applying a value writes to
// the editor's current object (nothing when the editor is closed). The index handed to the
// accessors is the entry's own when SetIndex made it indexed, otherwise the index its listing
// was opened with (a sub-listing opened for item 3 edits item 3).
//
// Captions are given as a list when the entry is added and again when the listings are
// re-captioned after a language switch; each kind documents the order of its captions.
// Design name: EEEintrag.
class PropertyRow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 380;
    static constexpr int kHeight = 40;

    PropertyRow(PropertyListing& owner, int height = kHeight);

    PropertyListing& Owner() const { return owner_; }

    // Shows the value(s) of `object`.
    virtual void ReadValue(const Persistent& object) { (void)object; }
    // Applies text typed into a field but not yet applied (the editor is closing).
    virtual void FinishEditing() {}
    virtual void SetCaptions(const QStringList& captions);

    // Shows the row only for objects for which `rule` holds (e.g. the output rows only in the
    // modes that send); checked each time the listing reads an object. Rows without a rule keep
    // whatever visibility they were given.
    void SetShownWhen(std::function<bool(const Persistent&)> rule) { shownWhen_ = std::move(rule); }
    bool HasShownRule() const { return static_cast<bool>(shownWhen_); }
    // Whether the row belongs on the page of `object`.
    bool ShownFor(const Persistent& object) const { return !shownWhen_ || shownWhen_(object); }

    void SetIndex(int index);
    bool Indexed() const { return indexed_; }
    int EffectiveIndex() const;

    QLabel* Caption() const { return caption_; }

  protected:
    PropertyEditor& Editor() const;
    // The object being edited, or nullptr when the editor is closed.
    Persistent* Target() const;

    // Writes `value` through `accessor` to the edited object, if any. The page is then read
    // again (on the next turn of the event loop), since a setter may limit the value or derive
    // others from it. A write that changed the value is recorded with the value it replaced,
    // read through the same accessor, so that it can be undone.
    template <class V>
    void Write(const Accessor<V>& accessor, V value) const {
        Persistent* object = Target();
        if (object == nullptr) return;
        const int index = EffectiveIndex();
        V old = accessor.read(*object, index);
        accessor.write(*object, index, value);
        bool changed = true;
        if constexpr (std::equality_comparable<V>)
            changed = !(accessor.read(*object, index) == old);
        if (changed) {
            Recorded(
                *object, [accessor, index, old](Persistent& o) { accessor.write(o, index, old); },
                [accessor, index, value](Persistent& o) { accessor.write(o, index, value); });
        }
        Written();
    }
    template <class V>
    V Read(const Accessor<V>& accessor, const Persistent& object) const {
        return accessor.read(object, EffectiveIndex());
    }

    // Controls at fixed positions in this entry's coordinates.
    QLabel* MakeLabel(int x, int y, int width, const QString& text = {});
    RowField* MakeField(int x, int y, int width);
    QCheckBox* MakeBox(int x, int y, const QString& text = {});
    QToolButton* MakeArrowButton(int x, int y);
    // The caption at 10, 10, 130 wide.
    void MakeCaption(const QString& text);
    void SetBackground(const QColor& color);

    // The caption at `i`, or `fallback` when fewer were given.
    static QString CaptionAt(const QStringList& captions, int i, const QString& fallback = {});

  private:
    void Written() const;
    void Recorded(Persistent& object, std::function<void(Persistent&)> undo,
                  std::function<void(Persistent&)> redo) const;

    PropertyListing& owner_;
    QLabel* caption_ = nullptr;
    std::function<bool(const Persistent&)> shownWhen_;
    int index_ = 0;
    bool indexed_ = false;
};

}  // namespace gaugix
