#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace gaugix {

class MainForm;
class PropertyEditor;
class SheetList;

// The pictures of the README, taken by the program itself: every sheet in run mode, edit mode
// with the property editor open on the first sheet's first instrument, the console, the
// terminal and the interface page, each saved as a PNG into one folder; then the program quits.
// Started by the hidden option "--screenshots=FOLDER" (scripts/screenshots.sh). User-interface
// thread.
class ScreenshotTour : public QObject {
  public:
    ScreenshotTour(MainForm& window, SheetList& sheets, PropertyEditor& editor, QString folder);

    // Begins after `settleMs`, and gives every step as long to show live values.
    void Start(int settleMs);

  private:
    struct Step {
        QString file;
        std::function<void()> show;
    };
    void Next();

    MainForm& window_;
    SheetList& sheets_;
    PropertyEditor& editor_;
    QString folder_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int settleMs_ = 0;
};

}  // namespace gaugix
