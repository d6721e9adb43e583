#pragma once

#include <QString>

class QWidget;

namespace gaugix {

// What a save dialog is asked for: its title, its filter ("PNG-Bild (*.png)", several joined
// by ";;"), the name it proposes (an instrument's or the project's, or the file named now;
// without folder) and the project's folder ("" when there is none).
struct SaveFileRequest {
    QString title;
    QString filter;
    QString suggestedName;
    QString projectFolder;
};

// The save dialog every "save as" of the program uses: it proposes the name, with the first
// filter's suffix unless it ends in that already, starts in the project's folder or, without a
// project, in the folder used last for saving in this run, adds the chosen filter's suffix to a
// name typed without one, and asks before writing over a file (the toolkit's question). Returns the
// path, "" when cancelled. User-interface thread.
QString AskSaveFile(QWidget* parent, const SaveFileRequest& request);

// The suffix a filter names first ("png" for "PNG-Bild (*.png *.PNG)"), "" for none or "*".
QString SuffixOfFilter(const QString& filter);

}  // namespace gaugix
