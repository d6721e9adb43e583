#pragma once

#include <QRect>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formula/dynafunction.h"
#include "instruments/framework/gxelement.h"
#include "instruments/lut/luttable.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Lookup-Tabelle": a two-column table of numbers from a text file, offered to every formula
// as a function named after the instrument. A table named "Kennlinie" is called as
// "kennlinie(#5)": the argument is an X value, the result the Y value of the line at or below
// it, or with "interpolate" the straight line between that line and the next. The instrument
// has no input and no output; it shows its name, its file and (with the compile state) whether
// the table is usable.
//
// The function manager loads the table (PrepareLUT, through LoadTable) in every compile pass
// and registers the function while the table is usable and the name is unique. A relative file
// name lives in the project directory, which the file set and the page hand in.
//
// Threads: PrepareLUT, the setters and the display run on the user-interface thread. The
// lookup (the function's callback) runs in port threads inside the hub's receive lock while
// the hub is connected; it only reads the current table, allocates nothing and takes no lock
// of its own. The table is replaced only while the hub is disconnected (PrepareLUT does
// nothing while connected), and then under the receive lock, so no lookup can see a table
// half replaced. Interpolate may change at any time: it is an atomic flag.
class GXLUT : public GXElement {
    Q_OBJECT
  public:
    GXLUT(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXLUT";
    static constexpr int kKind = 18;
    static constexpr int kTextLeft = 27;  // right of the icon
    // Longer names cannot name a file on any system we run on.
    static constexpr std::size_t kMaxFileName = 4096;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new instrument on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Loads the file, checks it and builds the grid table; true when the table is usable.
    // Nothing happens while the hub is connected (the loaded table stays).
    bool PrepareLUT();
    // The table's value at x; NaN while no table is loaded. Any thread (see above).
    double Lookup(double x) const noexcept;

    DynaFunction* LookupFunction() override { return &function_; }
    bool LoadTable() override { return PrepareLUT(); }

    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    const std::string& FileName() const { return fileName_; }
    // Stores the name without leading and trailing characters below code 33.
    void SetFileName(std::string_view name);
    // The file PrepareLUT reads: an absolute name as it is, a relative one in the project
    // directory (ProjectPath()), or in the working directory when it is only there
    // (FindProjectFile).
    std::string TablePath() const;
    bool Interpolate() const { return interpolate_.load(std::memory_order_relaxed); }
    void SetInterpolate(bool interpolate);
    bool HidesInRun() const { return HideInRun; }
    void SetHideInRun(bool hide);

    // The result of the last load and check ("" before the first).
    QString StatusText() const;
    // Why the last load or check refused the table, as precisely as it is known: the line
    // and what is wrong with it ("Zeile 7: X nicht aufsteigend"), else the status text; ""
    // for a usable table and before the first load.
    QString Reason() const;
    // What keeps the table from being callable ("" when it is, when it is disabled or has no
    // name): the reason, or that another table has the same name. The tool tip of the compile
    // state, and kept as CompileError, where the function manager hands it to the formulas
    // that call the table and the project check prints it.
    QString Problem() const;
    std::optional<LutStatus> Status() const {
        return result_ ? std::optional<LutStatus>(result_->status) : std::nullopt;
    }
    bool TableLoaded() const { return loaded_; }
    // The loaded table (empty when none); shared with the page's grid, never null.
    std::shared_ptr<const LutTable> Table() const { return table_; }

    // What is painted: a text in its place.
    struct Label {
        QString text;
        QRect rect;
    };
    const Label& CaptionLabel() const { return caption_; }
    const Label& FileLabel() const { return fileLabel_; }
    static QRect IconRect() { return {4, 4, 20, 24}; }

    // Runs after the compile pass registered the tables, so Compiled tells whether the table
    // is callable.
    void BeforeCompile() override;
    void DenomChanged() override;
    void PanelResize() override;
    void ShowCompileState() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Install(std::shared_ptr<const LutTable> table, bool loaded);

    DynaFunction function_;
    std::shared_ptr<const LutTable> table_;
    std::string fileName_;
    std::optional<LutResult> result_;
    bool loaded_ = false;
    bool showName_ = true;
    std::atomic<bool> interpolate_{false};

    Label caption_;
    Label fileLabel_;
};

}  // namespace gaugix
