#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

namespace gaugix {

// The two context menus of edit mode, opened only by code: the instrument menu ("Nach Vorne",
// "Nach Hinten", "Kopieren", "Einfügen", "Löschen") on a right-clicked instrument, and the sheet
// menu ("Einfügen") on an empty spot. It builds the menus and sets their texts; edit mode
// connects the actions. The menus are children of `parent`. User-interface thread only.
class EditMenus : public QObject {
    Q_OBJECT
  public:
    explicit EditMenus(QWidget* parent);

    // Sets every text again (construction and language switch).
    void Retranslate();

    // Sets the undo and redo entries' texts (what they undo, or disabled when nothing).
    void SetHistoryTexts(const QString& undoText, const QString& redoText);

    QMenu* instrument = nullptr;
    QAction* toFront = nullptr;
    QAction* toBack = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;

    QMenu* sheet = nullptr;
    QAction* sheetPaste = nullptr;
    // "Instrument hinzufügen": the main window puts the instrument menus into it; an
    // instrument added from there lands where the menu was opened.
    QMenu* sheetAdd = nullptr;
    QAction* sheetUndo = nullptr;
    QAction* sheetRedo = nullptr;

  private:
    QString undoText_;
    QString redoText_;
};

}  // namespace gaugix
