#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace gaugix {

class AppCore;
class EditHistory;
class FileHandling;
class SettingsLocation;

// Keeps a recovery copy of the changed project, so that a crash loses at most the last
// interval of work, and offers it at the next start.
//
// While the history says the project is modified, a timer writes the project's text with its
// file name and path (see RecoveryFile) to "gaugix-recovery.gaux" beside the settings file,
// whole or not at all. When the project is no longer modified (saved, undone to its saved
// state, new or loaded) and at a normal end, the copy is removed. A copy still there at the
// next start was left by an abnormal end and is offered for restoring; a damaged one is
// refused, renamed so that it is not offered again and kept for the user.
//
// A lock file beside the copy makes the first running instance its owner; an instance started
// while another runs neither offers nor writes a copy. Nothing is written before Start.
//
// Made and owned by the main window; the core, the history, the file handling and the
// settings location outlive it. User-interface thread only.
class ProjectRecovery : public QObject {
    Q_OBJECT
  public:
    // `window` owns the questions.
    ProjectRecovery(QWidget* window, AppCore& core, EditHistory& history, FileHandling& files,
                    const SettingsLocation& location);
    ~ProjectRecovery() override;

    static constexpr int kIntervalMs = 60 * 1000;
    static constexpr const char* kFileName = "gaugix-recovery.gaux";

    // Tests shorten the interval.
    void SetInterval(int ms) { timer_.setInterval(ms); }

    // At start-up, before any project is loaded: takes the ownership of the copy and offers a
    // copy found (nothing is asked when `unattended`: the copy stays for the next start with a
    // user). Returns true when the project was restored from it.
    bool Start(bool unattended);
    // The timer's work: writes the copy now when the project is modified. Returns whether a
    // copy was written.
    bool WriteNow();
    // The program ends normally: the copy is removed, or, for an unattended panel with changes
    // (which were neither asked about nor saved), written a last time and kept.
    void Finish();

    // The copy's path.
    QString FilePath() const { return file_; }

    // Replaceable for tests: whether to restore the copy of `project`; tell of a refused copy.
    std::function<bool(const QString& project)> askRestore;
    std::function<void(const QString& text)> showError;

  private:
    void ModifiedChanged(bool modified);
    void Remove();
    // Moves a refused copy aside and tells the user why and where it is.
    void Reject(const QString& reason);

    QWidget* window_;
    AppCore& core_;
    EditHistory& history_;
    FileHandling& files_;
    const SettingsLocation& location_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    // Start succeeded and this instance owns the copy.
    bool active_ = false;
    bool unattended_ = false;
};

}  // namespace gaugix
