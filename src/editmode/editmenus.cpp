/*
 * Builds the instrument menu and the sheet menu once, in the constructor, with empty entries.
 * Retranslate then fills in every text. SetHistoryTexts stores the undo and redo texts, so
 * Retranslate can rebuild those entries in a new language. Both menus have their own undo and redo
 * entries, and SetHistoryTexts keeps each pair's text and enabled state the same.
 */
#include "editmode/editmenus.h"

#include <QKeySequence>

namespace gaugix {

namespace {

// The entry shows its shortcut; the window's own shortcuts do the work, so the entry's one
// only acts while its menu has the focus.
QAction* AddEntry(QMenu* menu, const QKeySequence& keys = {}) {
    // Created with no text; Retranslate sets it once every entry exists.
    QAction* action = menu->addAction(QString());
    action->setShortcut(keys);
    // With WidgetShortcut, the key only triggers the entry while its menu has the focus, so it
    // does not clash with the window's own shortcut.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

}  // namespace

EditMenus::EditMenus(QWidget* parent) : QObject(parent) {
    instrument = new QMenu(parent);
    instrument->setObjectName(QStringLiteral("instrumentMenu"));
    toFront = AddEntry(instrument);
    toBack = AddEntry(instrument);
    instrument->addSeparator();
    copy = AddEntry(instrument, QKeySequence::Copy);
    paste = AddEntry(instrument, QKeySequence::Paste);
    instrument->addSeparator();
    remove = AddEntry(instrument, QKeySequence(Qt::Key_Delete));
    instrument->addSeparator();
    undo = AddEntry(instrument, QKeySequence::Undo);
    // Redo is fixed to Ctrl+Y, not the platform's standard redo keys.
    redo = AddEntry(instrument, QKeySequence(Qt::CTRL | Qt::Key_Y));

    sheet = new QMenu(parent);
    sheet->setObjectName(QStringLiteral("sheetMenu"));
    sheetPaste = AddEntry(sheet, QKeySequence::Paste);
    // The submenu is created and owned by the sheet menu, and starts empty.
    sheetAdd = sheet->addMenu(QString());
    sheetAdd->setObjectName(QStringLiteral("sheetAddMenu"));
    sheet->addSeparator();
    sheetUndo = AddEntry(sheet, QKeySequence::Undo);
    sheetRedo = AddEntry(sheet, QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Called last because it touches every entry. Both history texts start empty, so undo and redo
    // start disabled.
    Retranslate();
}

void EditMenus::Retranslate() {
    toFront->setText(tr("Nach Vorne"));
    toBack->setText(tr("Nach Hinten"));
    copy->setText(tr("Kopieren"));
    paste->setText(tr("Einfügen"));
    remove->setText(tr("Löschen"));
    sheetPaste->setText(tr("Einfügen"));
    sheetAdd->setTitle(tr("Instrument hinzufügen"));
    // Reapplies the stored texts, so the "Rückgängig:" and "Wiederholen:" prefixes follow the new
    // language.
    SetHistoryTexts(undoText_, redoText_);
}

void EditMenus::SetHistoryTexts(const QString& undoText, const QString& redoText) {
    undoText_ = undoText;
    redoText_ = redoText;
    // An empty text gives the bare entry, disabled. The text "Löschen" gives "Rückgängig:
    // Löschen", enabled.
    const QString undoEntry =
        undoText.isEmpty() ? tr("Rückgängig") : tr("Rückgängig: %1").arg(undoText);
    const QString redoEntry =
        redoText.isEmpty() ? tr("Wiederholen") : tr("Wiederholen: %1").arg(redoText);
    for (QAction* action : {undo, sheetUndo}) {
        action->setText(undoEntry);
        action->setEnabled(!undoText.isEmpty());
    }
    for (QAction* action : {redo, sheetRedo}) {
        action->setText(redoEntry);
        action->setEnabled(!redoText.isEmpty());
    }
}

}  // namespace gaugix
