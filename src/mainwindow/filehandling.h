#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace gaugix {

class AppCore;
class EditHistory;

// The project commands "Neu", "Öffnen", "Speichern", "Speichern unter" and the window title.
//
// A command that replaces the project ("Neu", "Öffnen", the command line's project) and the
// window's close first ask whether a changed project is saved (SaveChangesFirst); "Abbrechen"
// leaves everything as it was. The history is cleared by a new or loaded project and marked
// saved by a successful save; the title carries the window's modified mark ("[*]").
//
// The file dialogs and the message boxes go through replaceable functions so that tests and
// the command line can answer them. User-interface thread only.
class FileHandling : public QObject {
    Q_OBJECT
  public:
    enum class SaveAnswer { kSave, kDiscard, kCancel };

    // `window` shows the title and owns the dialogs; `busyOverlay` (may be null) covers the
    // sheets while a project loads. The core, with its sheets attached, and the history
    // outlive this object.
    FileHandling(QWidget* window, AppCore& core, EditHistory& history, QWidget* busyOverlay);

    void NewProject();
    void OpenProject();
    // Opens `fileName` as the Open command does after its dialog; returns whether it loaded
    // (false also when the question about the changed project was cancelled).
    bool OpenFile(const QString& fileName);
    // Opens a project named on the command line, with the directory the command line gave it
    // (see LocateProject); a failure is reported with the file's name.
    bool OpenFromCommandLine(const std::string& fileName, const std::string& projectPath);
    // Both return whether the project was written (false: cancelled or failed).
    bool SaveProjectFile();
    bool SaveProjectFileAs();
    void UpdateTitle(bool withProject);

    // Why the project is about to go.
    enum class Leaving { kCommand, kClose, kCommandLine };
    // Before the project goes: applies a field still being edited and, when the project is
    // changed, asks whether to save it and does so. Returns whether the caller may go on: the
    // project is unchanged, was saved, or the changes are to be dropped.
    bool SaveChangesFirst(Leaving why = Leaving::kCommand);
    // A panel started to run on its own ("-connect"): it closes and takes its command-line
    // project without asking (the recovery file keeps the changes of a close). "Neu" and
    // "Öffnen" are clicked by someone, who is asked.
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    bool Unattended() const { return unattended_; }
    // The history this object clears on a new or loaded project and marks saved.
    EditHistory& History() const { return history_; }

    // Loads `text`, the content of a project file (a recovery copy), as a project is opened,
    // names it `fileName` in `projectPath` (both may be empty) and leaves it changed, so that
    // the user saves it. Nothing is asked. Returns whether it loaded; if not, the workspace is
    // empty and unnamed.
    bool RestoreProject(const std::string& text, const std::string& fileName,
                        const std::string& projectPath);

    // The project's name as the title and the questions show it (without directory and
    // extension); "Unbenannt" for a project without a file.
    QString ProjectName() const;

    // Replaceable for tests: choose a file to open / to save as (empty: cancelled), show an
    // error message, ask whether the changed project `project` is saved first.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;
    std::function<void(const QString&)> showError;
    std::function<SaveAnswer(const QString& project)> askSave;

    static constexpr int kMaxTitleName = 32;

  signals:
    // Hooks into the workspace around the commands.
    void aboutToClearWorkspace();  // clear the edit selection, close the property editor
    void switchToEditMode();       // select the edit mode tab
    void projectLoaded();          // after a load: select the first sheet, refresh edit mode
    void closePropertyEditor();

  private:
    // "Neu" without the question.
    void ClearWorkspace();
    // Reads the project through `read` into the cleared workspace named `fileName`.
    bool Load(const std::string& fileName, const std::string& projectPath,
              const std::function<bool()>& read, const QString& errorText);

    QWidget* window_;
    AppCore& core_;
    EditHistory& history_;
    QWidget* busyOverlay_;
    bool unattended_ = false;
};

}  // namespace gaugix
