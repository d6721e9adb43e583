#pragma once

#include <QPoint>
#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

class QObject;

namespace gaugix {

class FLSet;
class GXElement;
class Persistent;
class ProjectFile;
class PropertyEditor;
class Sheet;
class SheetList;

// What an undo step names: a sheet, or an instrument on it (element 0: the sheet itself).
struct EditTarget {
    quint64 sheet = 0;
    quint64 element = 0;
};

// An instrument as a step keeps it while it is not on its sheet: its saved block, its sheet
// and its place in the sheet's stacking order.
struct ElementSnapshot {
    quint64 sheet = 0;
    quint64 element = 0;
    int stackIndex = 0;
    std::string block;
};

// A sheet as a step keeps it while it is gone: its place in the strip, its own block and
// the blocks of its instruments (with the kept blocks of unknown kinds) as a save writes them,
// and the numbers of its instruments in that order.
struct SheetSnapshot {
    quint64 sheet = 0;
    int index = 0;
    std::string entries;
    std::string blocks;
    std::vector<quint64> elements;
};

// The workspace as undo steps see it. Steps keep numbers, never pointers: an instrument or a
// sheet that undo brings back is a new object and takes the old number, so that older steps
// still find it. Numbers are handed out on first use and kept on the objects.
//
// Taking an instrument or a sheet out and putting it back goes through the project's file
// sets, as saving and loading do, so whatever a save keeps comes back.
//
// Uses the sheet list, the project file and the property editor, which outlive it.
// User-interface thread only.
class EditWorkspace {
  public:
    EditWorkspace(SheetList& sheets, ProjectFile& project, PropertyEditor& editor);

    SheetList& Sheets() const { return sheets_; }
    PropertyEditor& Editor() const { return editor_; }

    quint64 IdOf(QObject& object);
    EditTarget TargetOf(Persistent& object);
    Sheet* FindSheet(quint64 id) const;
    GXElement* FindElement(quint64 id) const;
    // The object named, or nullptr when it is not in the workspace.
    Persistent* Find(const EditTarget& target) const;

    // The object's saved block ("" for an object without a file set), and putting such a
    // block back into it.
    std::string Block(const Persistent& object) const;
    void PutBack(Persistent& object, const std::string& block) const;
    // True while a project is read (sheets and instruments it creates are not edits).
    bool Loading() const;

    // After a step changed `object`: its edit picture, its frame and an open property page
    // follow.
    void Changed(Persistent& object) const;
    // Makes the sheet current (its tab selected), as undo shows where it acts.
    void ShowSheet(Sheet& sheet) const;
    // The edit overlay must follow the sheet's instruments and their order (set by edit mode).
    std::function<void(Sheet&)> sheetChanged;

    ElementSnapshot Capture(GXElement& element);
    // Puts the instrument back on its sheet at its place; nullptr when that failed.
    GXElement* Restore(const ElementSnapshot& snapshot);
    // Deletes the instrument named by the snapshot.
    void Remove(const ElementSnapshot& snapshot) const;

    SheetSnapshot Capture(Sheet& sheet);
    Sheet* Restore(const SheetSnapshot& snapshot);
    void Remove(const SheetSnapshot& snapshot) const;

  private:
    const FLSet* SetOf(const Persistent& object) const;
    static quint64 StoredId(const QObject& object);
    static void Store(QObject& object, quint64 id);

    SheetList& sheets_;
    ProjectFile& project_;
    PropertyEditor& editor_;
    quint64 next_ = 1;
};

}  // namespace gaugix
