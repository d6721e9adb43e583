#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace gaugix {

class AppCore;

// The project commands "Neu", "Öffnen", "Speichern", "Speichern unter" and the window title.
//
// The file dialogs and the message boxes go through replaceable functions so that tests and
// the command line can answer them. User-interface thread only.
class FileHandling : public QObject {
    Q_OBJECT
  public:
    // `window` shows the title and owns the dialogs; `busyOverlay` (may be null) covers the
    // sheets while a project loads. The core, with its sheets attached, outlives this object.
    FileHandling(QWidget* window, AppCore& core, QWidget* busyOverlay);

    void NewProject();
    void OpenProject();
    // Opens `fileName` as the Open command does after its dialog; returns whether it loaded.
    bool OpenFile(const QString& fileName);
    // Opens a project named on the command line, with the directory the command line gave it
    // (see LocateProject); a failure is reported with the file's name.
    bool OpenFromCommandLine(const std::string& fileName, const std::string& projectPath);
    void SaveProjectFile();
    void SaveProjectFileAs();
    void UpdateTitle(bool withProject);

    // Replaceable for tests: choose a file to open / to save as (empty: cancelled), show an
    // error message.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;
    std::function<void(const QString&)> showError;

    static constexpr int kMaxTitleName = 32;

  signals:
    // Hooks into the workspace around the commands.
    void aboutToClearWorkspace();  // clear the edit selection, close the property editor
    void switchToEditMode();       // select the edit mode tab
    void projectLoaded();          // after a load: select the first sheet, refresh edit mode
    void closePropertyEditor();

  private:
    bool Load(const std::string& fileName, const std::string& projectPath,
              const QString& errorText);

    QWidget* window_;
    AppCore& core_;
    QWidget* busyOverlay_;
};

}  // namespace gaugix
