#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace gaugix {

class FileLoad;
class FLSet;
class PortFileSets;
class PortList;
class ProjectGeneralSettings;
class SheetList;
class Terminal;

// The project commands "Neu", "Öffnen", "Speichern", "Speichern unter" and the window title.
//
// The file dialogs and the message boxes go through replaceable functions so that tests and
// the command line can answer them. User-interface thread only.
class FileHandling : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window;
        Terminal& hub;
        PortList& ports;
        SheetList& sheets;
        FileLoad& fileLoad;
        const PortFileSets& portSets;
        const FLSet& generalSet;
        const ProjectGeneralSettings& general;
        QWidget* busyOverlay;
    };
    // Places the kept blocks of every load on the sheets (see SheetList::KeepBlock) until
    // destroyed; `parts.fileLoad` must outlive this object.
    explicit FileHandling(Parts parts);
    ~FileHandling() override;

    void NewProject();
    void OpenProject();
    // Opens `fileName` as the Open command does after its dialog; returns whether it loaded.
    bool OpenFile(const QString& fileName);
    // Opens a project named on the command line, with the directory the command line gave it
    // (see LocateProject); a failure is reported with the file's name.
    bool OpenFromCommandLine(const std::string& fileName, const std::string& projectPath);
    void SaveProjectFile();
    void SaveProjectFileAs();
    // Reads the current project file into the cleared workspace (FileLoad::LoadProject, with
    // the sheets told of the load); false when it cannot be read.
    bool LoadProject();
    // Writes the project to the current file name; false when that failed.
    bool SaveProject();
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

    Parts parts_;
};

}  // namespace gaugix
