#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace gaugix {

// The dialogs the property editor's entries open, replaceable so that tests (and a later
// embedded dialog frame) can answer them without a modal loop. Each returns nullopt or an
// empty name when the user cancels; the entry then changes nothing.
// Design name: EEDialogs.
struct EditorDialogs {
    enum class FileMode { Save, Open };
    struct FileRequest {
        FileMode mode = FileMode::Open;
        QString title;
        QString filter;         // "" for all files
        QString directory;      // where the dialog starts; "" for the toolkit's choice
        QString suggestedName;  // a save dialog's proposal (the file named now), "" for none
    };

    std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)> color;
    std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)> font;
    std::function<QString(QWidget* parent, const FileRequest& request)> file;
    // The directory of the current project with its trailing separator, "" when none: file
    // dialogs start there and names inside it are stored bare.
    std::function<std::string()> projectPath;

    // The toolkit's standard dialogs and no project path.
    static EditorDialogs Standard();
};

}  // namespace gaugix
