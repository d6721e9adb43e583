/*
 * Builds the default EditorDialogs out of lambdas around the toolkit's modal dialogs. A cancelled
 * colour or font dialog becomes nullopt, and a cancelled file dialog becomes the empty name that
 * the dialog returns.
 */
#include "propertyeditor/editordialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "widgets/savefiledialog.h"

namespace gaugix {

EditorDialogs EditorDialogs::Standard() {
    EditorDialogs dialogs;
    dialogs.color = [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        // QColorDialog::getColor answers a cancel with an invalid colour, which is turned into
        // nullopt here.
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    dialogs.font = [](QWidget* parent, const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
        if (!ok) return std::nullopt;
        return chosen;
    };
    dialogs.file = [](QWidget* parent, const FileRequest& request) {
        // Save requests go through AskSaveFile with the request's title, filter, suggested name
        // and directory; Open requests use the toolkit's open-file dialog.
        if (request.mode == FileMode::Save) {
            return AskSaveFile(
                parent, {request.title, request.filter, request.suggestedName, request.directory});
        }
        return QFileDialog::getOpenFileName(parent, request.title, request.directory,
                                            request.filter);
    };
    // Without a project the path is empty, so no file name is stored bare.
    dialogs.projectPath = [] { return std::string(); };
    return dialogs;
}

}  // namespace gaugix
