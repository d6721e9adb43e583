#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QWidget;

namespace gaugix {

class ElementLists;
class GXElement;
class Terminal;

// The channel table: in edit mode it takes the place of the property editor and lists, each
// sorted by number, the channels that the project's instruments read ("Verwendete
// Eingangskanäle") and write ("Verwendete Ausgangskanäle"). Clicking a channel selects, through
// edit mode, the instruments registered on it in the hub; a sub-element (a chart's curve) is
// replaced by the instrument it belongs to.
//
// Show rebuilds the lists from a fresh compile; the table does not follow later edits until it
// is shown again. It keeps no instrument pointers: a click reads the hub's current lists, from
// which deleted instruments are gone.
//
// Ownership: the table owns its area (created as a child of `parent`, the main window's client
// area, which places it). The hub, the element lists and the callbacks must outlive it. The
// table is used in edit mode only, while the hub is disconnected. User-interface thread only.
class ChannelTable : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Input = 1, Output = 2 };

    struct Parts {
        Terminal& hub;
        const ElementLists& elements;
        // Compiles every formula and registers the instruments in the hub.
        std::function<void()> compileAll;
        // Edit mode's selection.
        std::function<void()> clearSelection;
        std::function<void(GXElement*)> addToSelection;
    };

    static constexpr int kWidth = 400;
    static constexpr int kRowHeight = 25;
    static constexpr int kLabelLeft = 10;

    ChannelTable(QWidget* parent, Parts parts);
    ~ChannelTable() override;

    // Rebuilds both lists and shows the area.
    void Show();
    // Hides the area and forgets the selected channel.
    void Hide();
    // Sets the titles again after a language switch.
    void LangUpdate();

    bool IsShown() const;
    // The area the main window places at its right edge.
    QWidget& Area() const { return *area_; }
    // The listed channels, ascending.
    const std::vector<int>& Channels(Kind kind) const;
    // The row of a listed channel (nullptr when not listed), for clicks and layout checks.
    QWidget* Row(Kind kind, int channel) const;
    // The row that was clicked last, or nullptr.
    QWidget* SelectedRow() const { return selected_; }

    // What clicking a row does: marks it and selects the channel's readers or writers.
    void SelectChannel(Kind kind, int channel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct List {
        std::vector<int> channels;
        std::vector<QWidget*> rows;
    };

    void Rebuild();
    void Collect();
    int LayOut(List& list, Kind kind, int titleTop);
    List& ListOf(Kind kind) { return kind == Kind::Input ? inputs_ : outputs_; }
    const List& ListOf(Kind kind) const { return kind == Kind::Input ? inputs_ : outputs_; }

    Parts parts_;
    QPointer<QWidget> area_;
    QScrollArea* scrollBox_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* inputTitle_ = nullptr;
    QLabel* outputTitle_ = nullptr;
    List inputs_;
    List outputs_;
    QWidget* selected_ = nullptr;
};

}  // namespace gaugix
