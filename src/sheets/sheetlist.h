#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

#include "instruments/framework/elementwalks.h"
#include "project/setfile.h"

class QWidget;

namespace gaugix {

class ProjectFile;
class Sheet;
class SheetTabStrip;
class Terminal;

// The sheets of the workspace and their tab strip: the ordered sheet list (tab order and save
// order), the current sheet, and the rule that the first "GXSHEET" block of a load reuses the
// first sheet. Also the project-wide instrument walk (ElementLists), sheet by sheet.
//
// One object, created at start-up by the main window and handed down by reference. At
// construction it creates, on `host` (the sheet host), the first sheet (current, visible,
// reusable) and the tab strip along the host's bottom edge, and wires the strip's signals to the
// sheet operations. Sheets fill the host but for the strip's 21 pixels at the bottom and follow
// the host's size. They sit on a stage of their own, a child of the host beside the strip: Qt
// visits all siblings of a widget that moves, and thousands of sheets as the strip's siblings
// made every tab move cost time in proportion to the number of sheets.
// Ownership: owns the stage, the sheets and the strip (created as children of `host`, deleted
// by this object's destructor, which must therefore run before the host and the hub go away).
// User-interface thread only.
class SheetList : public QObject, public ElementLists {
    Q_OBJECT
  public:
    static constexpr int kStripHeight = 20;
    static constexpr int kStripRoom = 21;

    SheetList(Terminal& hub, QWidget& host);
    ~SheetList() override;

    int Count() const { return static_cast<int>(sheets_.size()); }
    Sheet& At(int index) const { return *sheets_[static_cast<std::size_t>(index)]; }
    int IndexOf(const Sheet* sheet) const;
    Sheet& Current() const { return *current_; }
    int CurrentIndex() const { return IndexOf(current_); }
    SheetTabStrip& Strip() const { return *strip_; }
    QWidget& Host() const { return host_; }

    // The index of the sheet holding `element`, or -1.
    int IndexOfElement(const GXElement* element) const;
    // Every instrument of the project, sheet by sheet in sheet order.
    void ForEach(const std::function<void(GXElement&)>& visit) const override;

    bool ReuseFirstSheet() const { return reuseFirst_; }
    void SetReuseFirstSheet(bool reuse) { reuseFirst_ = reuse; }

    // The object provider of "GXSHEET": the first sheet while it is reusable (clearing the
    // flag), otherwise a new tab and sheet at the end, selected and made current.
    Sheet& ProvideSheet();

    // Places a kept block read during a load (see ProjectFile::SetKeepBlock): on the current
    // sheet, after the instrument `after` or, when `after` is the sheet or not an instrument
    // of it, after the sheet's block or its last instrument. Returns false before the first
    // "GXSHEET" block of the load, leaving the block to the project's leading blocks.
    bool KeepBlock(KeptBlock& block, Persistent* after);

    // The sheet operations behind the strip's signals.
    // Creates a hidden sheet at the end of the list (a new tab).
    Sheet& CreateSheet();
    // A transient sheet (see Sheet::Transient) with its tab `caption` at the end, selected and
    // current. Whoever listens to the strip's tabAdded sees the sheet already transient.
    Sheet& AddTransientSheet(const QString& caption);
    // Deletes `sheet` with its tab, as the strip's "Blatt löschen" does (the selection moves to
    // a neighbour first); ignored for the last sheet or one that is not listed.
    void RemoveSheet(Sheet& sheet);
    // Makes the sheet at the strip's selected index current.
    void SheetChange();
    // Deletes the sheet at `index` with all its instruments. The current sheet is never
    // deleted this way while others exist; the strip moves the selection first.
    void DeleteSheet(int index);
    void ExchangeSheets(int first, int second);
    // Deletes all instruments of `sheet`.
    void ClearSheet(Sheet& sheet);

    // The strip takes the current sheet's run or edit colour; sheet changes keep the mode.
    void SetRunColors();
    void SetEditColors();
    bool EditColors() const { return editColors_; }
    // Recolours the strip with the current sheet's colour for the present mode.
    void UpdateStripColor();

    // Around a project load: the sheets the load appends are made current one after another
    // without being shown and the strip is laid out once, at EndLoad, which shows the sheet
    // that is current then and reports it (currentSheetChanged).
    void BeginLoad();
    void EndLoad();

    // For a new project: deletes all sheets but the first, empties the first, resets its
    // background and the strip, makes it current and shown and marks it reusable.
    void ResetForNewProject();

    // Sets the strip's menu texts again after a language change.
    void Retranslate();

    // The caption of the sheet's tab.
    QString Caption(const Sheet& sheet) const;
    void SetCaption(const Sheet& sheet, const QString& caption);

    // Appends the save blocks: per sheet (transient ones skipped) its "GXSHEET" block, then the
    // blocks of its instruments in creation order (sub-elements are saved by their owner; kinds
    // without a registered set are skipped).
    void AppendSaveBlocks(const ProjectFile& fileLoad, std::vector<SetBlock>& blocks) const;
    // The same for one sheet.
    static void AppendSheetBlocks(const ProjectFile& fileLoad, const Sheet& sheet,
                                  std::vector<SetBlock>& blocks);

  signals:
    // Before the current sheet changes: the main window closes the property editor and clears
    // the edit selection.
    void aboutToChangeSheet();
    // The current sheet is now `index` (also after a new project or a deletion moved it).
    void currentSheetChanged(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Sheet* NewSheet();
    void PlaceChildren();
    void MakeCurrent(Sheet* sheet);

    Terminal& hub_;
    QWidget& host_;
    QWidget* stage_ = nullptr;  // the sheets' parent, filling the host above the strip
    std::vector<Sheet*> sheets_;
    Sheet* current_ = nullptr;
    QPointer<Sheet> shown_;  // the sheet on screen; differs from current_ only during a load
    bool loading_ = false;
    SheetTabStrip* strip_ = nullptr;
    static constexpr int kSheetsPerDelivery = 256;
    int provided_ = 0;  // sheets provided for loads so far
    bool reuseFirst_ = false;
    bool nextTransient_ = false;  // the sheet the strip's next tabAdded makes
    bool editColors_ = true;      // the program starts in edit mode
};

}  // namespace gaugix
