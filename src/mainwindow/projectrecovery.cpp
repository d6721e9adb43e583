/*
 * Manages the recovery copy from start to end. Start takes a QLockFile and, when a copy is left
 * over, reads it through RecoveryFile, asks about it and hands an accepted copy to FileHandling.
 * After that, the history's modified flag drives a timer that calls WriteNow, and turning
 * unmodified removes the copy. active_ gates every write and removal, and it is set only on paths
 * where this instance holds the lock, so an instance without the lock touches no copy. Finish
 * stops the timer, removes or last-writes the copy and releases the lock.
 */
#include "mainwindow/projectrecovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "appcore/appcore.h"
#include "editmode/history/edithistory.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/recoveryfile.h"
#include "mainwindow/settingslocation.h"
#include "project/setfile.h"

namespace gaugix {

ProjectRecovery::ProjectRecovery(QWidget* window, AppCore& core, EditHistory& history,
                                 FileHandling& files, const SettingsLocation& location)
    : window_(window),
      core_(core),
      history_(history),
      files_(files),
      location_(location),
      file_(QFileInfo(QString::fromStdString(location.File().string()))
                .absoluteDir()
                .filePath(QString::fromLatin1(kFileName))) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
    connect(&history_, &EditHistory::modifiedChanged, this, &ProjectRecovery::ModifiedChanged);
    // Any result other than a click on the restore button, including closing the box, counts as
    // discarding the copy.
    askRestore = [this](const QString& project) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Gaugix"),
                        tr("Gaugix wurde nicht normal beendet. Die ungespeicherten Änderungen an "
                           "\"%1\" wiederherstellen?")
                            .arg(project),
                        QMessageBox::NoButton, window_);
        QPushButton* restore = box.addButton(tr("Wiederherstellen"), QMessageBox::AcceptRole);
        box.addButton(tr("Verwerfen"), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.exec();
        return box.clickedButton() == restore;
    };
    showError = [this](const QString& text) {
        QMessageBox::warning(window_, QStringLiteral("Gaugix"), text);
    };
}

ProjectRecovery::~ProjectRecovery() = default;

bool ProjectRecovery::Start(bool unattended) {
    unattended_ = unattended;
    // Without the folder there is no place for the lock either, so active_ stays false for this
    // run.
    if (!location_.PrepareFolder()) return false;
    lock_ = std::make_unique<QLockFile>(file_ + QStringLiteral(".lock"));
    // A lock is stale only when its process is gone, however long an instance runs.
    lock_->setStaleLockTime(0);
    // tryLock(0) does not wait: while another instance holds the lock, this one gives up at once
    // and never becomes active.
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    // No leftover copy: this instance owns the slot and has nothing to offer.
    if (!QFileInfo::exists(file_)) {
        active_ = true;
        return false;
    }
    if (unattended) {
        // Nobody to ask: the copy stays as it is for the next start with a user, and this
        // instance leaves it alone.
        lock_.reset();
        return false;
    }
    RecoveryFile::Fault fault = RecoveryFile::Fault::kNone;
    const std::optional<RecoveryFile::Contents> contents =
        RecoveryFile::Read(file_, core_.Project().Limits().maxFileBytes, fault);
    // Reject moves the damaged copy aside; this instance then owns the slot as if no copy had been
    // found.
    if (!contents) {
        Reject(RecoveryFile::Describe(fault));
        active_ = true;
        return false;
    }
    const QString name = contents->fileName.empty()
                             ? FileHandling::tr("Unbenannt")
                             : QFileInfo(QString::fromStdString(contents->fileName)).fileName();
    // A missing askRestore counts as declining, which deletes the copy.
    if (!askRestore || !askRestore(name)) {
        // active_ must be set before Remove, which deletes nothing while it is false.
        active_ = true;
        Remove();
        return false;
    }
    // A copy whose project fails to load is moved aside like a damaged one rather than deleted.
    if (!files_.RestoreProject(contents->body, contents->fileName, contents->projectPath)) {
        Reject(tr("das Projekt darin kann nicht geladen werden"));
        active_ = true;
        return false;
    }
    // The copy on disk is the restored project until the timer writes the next one.
    active_ = true;
    // The timer starts here only if the restored project counts as modified; otherwise
    // ModifiedChanged starts it with the next change.
    if (history_.Modified()) timer_.start();
    return true;
}

bool ProjectRecovery::WriteNow() {
    // Each check returns false without writing: before Start, in an instance without the lock,
    // when nothing is unsaved, or when the folder cannot be made.
    if (!active_ || !history_.Modified() || !location_.PrepareFolder()) return false;
    const RecoveryFile::Contents contents{core_.Project().ProjectFileName(),
                                          core_.Project().ProjectPath(), core_.RenderProject()};
    const QByteArray data = RecoveryFile::Compose(contents);
    return WriteFileReplacing(file_.toStdString(), std::string_view(data.constData(), data.size()));
}

void ProjectRecovery::Finish() {
    timer_.stop();
    if (active_) {
        // An unattended panel was never asked about its changes, so its copy is refreshed and kept
        // for the next attended start.
        if (unattended_ && history_.Modified()) {
            WriteNow();
        } else {
            Remove();
        }
    }
    // Cleared after the branch so that a late modifiedChanged neither writes nor removes anything;
    // releasing the lock lets the next instance own the copy.
    active_ = false;
    lock_.reset();
}

void ProjectRecovery::ModifiedChanged(bool modified) {
    if (modified) {
        timer_.start();
    } else {
        // Remove checks active_ itself, so an instance without the lock stops its timer but leaves
        // the copy alone.
        timer_.stop();
        Remove();
    }
}

void ProjectRecovery::Remove() {
    if (active_) QFile::remove(file_);
}

void ProjectRecovery::Reject(const QString& reason) {
    const QFileInfo info(file_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = file_;
    // Names join the copy's base name, a timestamp to the second and, from the second try on, "-2"
    // up to "-99", so two refusals in the same second do not collide.
    for (int n = 1; n < 100; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString candidate = info.dir().filePath(
            QStringLiteral("%1-%2%3.rejected.gaux").arg(info.completeBaseName(), stamp, suffix));
        if (QFileInfo::exists(candidate)) continue;
        // A failed rename still ends the loop; the message then names the copy's own path as where
        // it is kept.
        if (QFile::rename(file_, candidate)) kept = candidate;
        break;
    }
    if (showError) {
        showError(
            tr("Die Wiederherstellungsdatei \"%1\" wurde nicht geladen: %2. Sie ist "
               "aufbewahrt unter \"%3\".")
                .arg(QDir::toNativeSeparators(file_), reason, QDir::toNativeSeparators(kept)));
    }
}

}  // namespace gaugix
