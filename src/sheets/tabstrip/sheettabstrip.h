#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

#include "project/valuetypes.h"
#include "sheets/tabstrip/tab.h"

class QAction;
class QLineEdit;
class QMenu;

namespace gaugix {

class TabArrow;
class TabStartMarker;

// The sheet strip along the bottom of the workspace: one tab per sheet, in sheet order, with
// paging arrows at both ends, a start marker, a context menu ("Neues Blatt", "Blatt Löschen",
// "Nach Links", "Nach Rechts", "Umbenennen") and a field for renaming a tab in place.
//
// The strip only keeps the tabs; what happens to the sheets is left to whoever listens to its
// signals (the sheet list): selectionChanged to the sheet change, tabAdded to creating a sheet
// at the end, tabDeleted to deleting the sheet at that index, tabsExchanged to swapping two
// sheets. Each signal is emitted after the strip's own state is updated, except tabAdded,
// which comes before the layout so that the new sheet exists when the strip is laid out.
// Owns its tabs, arrows, marker, menu and rename field (Qt children). User-interface thread.
//
// Only the tabs on the current page are children of the strip; the others wait, hidden, in a
// parking widget. Qt visits every child of a widget whenever a visible child moves, so with
// all tabs as children a project of thousands of sheets took seconds per hundred sheets.
// Design name: SheetTabStrip.
class SheetTabStrip : public QWidget {
    Q_OBJECT
  public:
    static constexpr Color kBackground = 0x00E4E4E4;
    static constexpr Color kTopLine = 0x00808080;
    static constexpr Color kDefaultStripColor = 0x00D2EAEC;
    // A tab may reach this far under the right arrow before the following tabs are hidden.
    static constexpr int kOverhang = 10;

    explicit SheetTabStrip(QWidget* parent);
    ~SheetTabStrip() override;

    int Count() const { return static_cast<int>(tabs_.size()); }
    int SelectedIndex() const { return selected_; }
    int PreviousIndex() const { return previous_; }
    int FirstVisible() const { return firstVisible_; }
    int LastVisible() const { return lastVisible_; }

    // Selects tab `index` and reports selectionChanged; ignored for the selected index, a
    // negative index or one beyond the last tab. Scrolls the tab into view.
    void SelectIndex(int index);
    // Appends a tab "Blatt <count>" right of the last one (not selected) and reports tabAdded.
    void NewTab();
    // Back to the single first tab "Blatt 1", selected; no signal but countChanged.
    void Reset();

    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);
    Color StripColor() const { return stripColor_; }
    void SetStripColor(Color color);
    bool ContextMenuEnabled() const { return menuEnabled_; }
    void SetContextMenuEnabled(bool enabled) { menuEnabled_ = enabled; }
    // Sets the menu texts again after a language change.
    void Retranslate();

    // The commands of the context menu, acting on the tab at `index`.
    void DeleteTab(int index);
    void MoveLeft(int index);
    void MoveRight(int index);
    void StartRename(int index);

    // While deferred, changes are not laid out (a load adding thousands of tabs lays them out
    // once at its end); ending the deferral lays the strip out.
    void SetLayoutDeferred(bool deferred);

    // Paging, as the arrows and the start marker do it.
    void PageRight();
    void PageLeft();

    // The parts, for the main window's tests and for driving the strip with the mouse.
    Tab* TabAt(int index) const;
    TabArrow* LeftArrow() const { return leftArrow_; }
    TabArrow* RightArrow() const { return rightArrow_; }
    TabStartMarker* StartMarker() const { return marker_; }
    QMenu* ContextMenu() const { return menu_; }
    QLineEdit* RenameField() const { return renameField_; }
    // The tab the context menu was opened on (nullptr when none or since removed).
    Tab* MenuTab() const { return menuTab_; }

  signals:
    void selectionChanged(int index);
    void tabAdded();
    // Before anything of the tab at `index` changes (its sheet is still there).
    void aboutToDeleteTab(int index);
    void tabDeleted(int index);
    // The user renamed the tab at `index`; it was called `oldCaption`.
    void tabRenamed(int index, const QString& oldCaption);
    void tabsExchanged(int first, int second);
    // The number of tabs or the selected index changed without selectionChanged (new, delete,
    // reset, exchange); for observers such as the `sheet` switch.
    void stateChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void PlaceTab(int index, int& x);
    bool Fits(int from, int to) const;
    // The smallest first index from which tabs up to `last` all fit (at most `last`).
    int FirstFitting(int last) const;
    void ScrollIntoView(int index);
    void StartMarkerClicked();
    void TabClicked(Tab* tab);
    void MenuRequested(Tab* tab, QPoint globalPosition);
    void FinishRename();
    void CancelRename();
    int MenuIndex() const;
    Tab* AddTab(const QString& caption);
    int Half() const { return height() / 2; }
    int TabsLeft() const;

    std::vector<Tab*> tabs_;
    std::vector<Tab*> shown_;  // the tabs the last layout showed
    int selected_ = 0;
    int previous_ = 0;
    int firstVisible_ = 0;
    int lastVisible_ = 0;
    Color stripColor_ = kDefaultStripColor;
    bool menuEnabled_ = true;
    bool layoutDeferred_ = false;
    TabArrow* leftArrow_;
    TabArrow* rightArrow_;
    TabStartMarker* marker_;
    QMenu* menu_;
    QAction* newAction_;
    QAction* deleteAction_;
    QAction* leftAction_;
    QAction* rightAction_;
    QAction* renameAction_;
    QLineEdit* renameField_;
    QWidget* parking_;  // hidden; holds the tabs that are not on the page
    QPointer<Tab> menuTab_;
    QPointer<Tab> renameTab_;
};

}  // namespace gaugix
