/*
 * Runs the window's project file commands: new, open, open from the command line, restore, save
 * and save as. Every command that replaces the project first passes through SaveChangesFirst.
 * Every load goes through Load, which clears the workspace, reads the project, and resets the edit
 * history and title. Dialogs are reached only through the replaceable function members set in the
 * constructor. The history's modified flag drives the "*" in the window title.
 */
#include "mainwindow/filehandling.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "appcore/appcore.h"
#include "editmode/history/edithistory.h"
#include "project/filenames.h"
#include "project/projectfile.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "widgets/savefiledialog.h"

namespace gaugix {

namespace {

QString Filter() {
    return QObject::tr("Gaugix Projekt") + QStringLiteral(" (*.gaux)");
}

}  // namespace

FileHandling::FileHandling(QWidget* window, AppCore& core, EditHistory& history,
                           QWidget* busyOverlay)
    : window_(window), core_(core), history_(history), busyOverlay_(busyOverlay) {
    chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(
            window_, tr("Öffnen"), QString::fromStdString(core_.Project().ProjectPath()), Filter());
    };
    chooseSaveFile = [this] {
        return AskSaveFile(window_, {tr("Speichern unter"), Filter(), ProjectName(),
                                     QString::fromStdString(core_.Project().ProjectPath())});
    };
    showError = [this](const QString& text) {
        QMessageBox::critical(window_, QStringLiteral("Gaugix"), text);
    };
    askSave = [this](const QString& project) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Gaugix"),
                        tr("Änderungen an \"%1\" speichern?").arg(project), QMessageBox::NoButton,
                        window_);
        QPushButton* save = box.addButton(tr("Speichern"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("Verwerfen"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        // Any way of closing the box other than the two buttons, Escape included, counts as
        // cancel.
        if (box.clickedButton() == save) return SaveAnswer::kSave;
        if (box.clickedButton() == discard) return SaveAnswer::kDiscard;
        return SaveAnswer::kCancel;
    };
    // Keeps the title's "*" in step with the history's modified flag.
    connect(&history_, &EditHistory::modifiedChanged, window_, &QWidget::setWindowModified);
}

bool FileHandling::SaveChangesFirst(Leaving why) {
    // Text still being typed into the property editor is part of the project.
    emit closePropertyEditor();
    // An unattended panel closes without asking (its changes stay in the recovery file);
    // "Neu" and "Öffnen" are a user's commands and ask even there.
    if (!history_.Modified() || (unattended_ && why != Leaving::kCommand)) return true;
    // Without an askSave function, a modified project is never left.
    const SaveAnswer answer = askSave ? askSave(ProjectName()) : SaveAnswer::kCancel;
    switch (answer) {
        case SaveAnswer::kSave:
            // A save that was cancelled or failed keeps the project, so the command stops.
            return SaveProjectFile() && !history_.Modified();
        case SaveAnswer::kDiscard:
            return true;
        case SaveAnswer::kCancel:
            break;
    }
    return false;
}

void FileHandling::NewProject() {
    if (!SaveChangesFirst()) return;
    ClearWorkspace();
}

void FileHandling::ClearWorkspace() {
    // Disconnects first. aboutToClearWorkspace is emitted while the old project is still loaded,
    // before the core clears it.
    core_.Hub().Disconnect();
    emit aboutToClearWorkspace();
    core_.ClearProject();
    history_.Clear();
    emit switchToEditMode();
    UpdateTitle(false);
}

void FileHandling::OpenProject() {
    // The file first: a cancelled choice leaves the project without a question.
    const QString name = chooseOpenFile ? chooseOpenFile() : QString();
    if (name.isEmpty()) return;
    OpenFile(name);
}

bool FileHandling::OpenFile(const QString& fileName) {
    if (!SaveChangesFirst()) return false;
    const std::string name = fileName.toStdString();
    return Load(
        name, ExtractPath(name), [this] { return core_.LoadProject(); },
        tr("Fehler beim Öffnen der Datei."));
}

bool FileHandling::OpenFromCommandLine(const std::string& fileName,
                                       const std::string& projectPath) {
    // Passes kCommandLine, so on an unattended panel the changes are dropped without a question.
    if (!SaveChangesFirst(Leaving::kCommandLine)) return false;
    return Load(
        fileName, projectPath, [this] { return core_.LoadProject(); },
        tr("Fehler beim Öffnen der Datei \"%1\"").arg(QString::fromStdString(fileName)));
}

bool FileHandling::RestoreProject(const std::string& text, const std::string& fileName,
                                  const std::string& projectPath) {
    // With an empty error text, a failed restore shows no message box.
    const bool loaded =
        Load(fileName, projectPath, [this, &text] { return core_.LoadProjectText(text); }, {});
    if (loaded) {
        // Load ends by clearing the history, so the mark must come after it; otherwise the
        // restored project would show as unmodified.
        history_.MarkModified();
    } else {
        core_.Project().SetProjectPath({});
    }
    return loaded;
}

bool FileHandling::Load(const std::string& fileName, const std::string& projectPath,
                        const std::function<bool()>& read, const QString& errorText) {
    ClearWorkspace();
    // read takes no file argument, so the name and path are set on the project before it runs.
    core_.Project().SetProjectFileName(fileName);
    core_.Project().SetProjectPath(projectPath);
    if (busyOverlay_ != nullptr) {
        busyOverlay_->raise();
        busyOverlay_->show();
        // Lets the overlay paint before the read blocks, without handling clicks or keys in the
        // meantime.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool loaded = read();
    if (!loaded) {
        if (showError && !errorText.isEmpty()) showError(errorText);
        // The empty workspace must not be saved over a file that could not be read (one over
        // the caps is a real project): "Speichern" asks for a name again.
        core_.Project().SetProjectFileName({});
    }
    // From here on, the steps run whether or not the read succeeded.
    if (busyOverlay_ != nullptr) busyOverlay_->hide();
    emit switchToEditMode();
    core_.Sheets().Strip().SelectIndex(0);
    emit projectLoaded();
    // What the load itself did to the workspace is no change of the user's.
    history_.Clear();
    UpdateTitle(loaded);
    return loaded;
}

bool FileHandling::SaveProjectFile() {
    emit closePropertyEditor();  // what is typed in a field goes into the file
    // With no file name yet, saving becomes save as.
    if (core_.Project().ProjectFileName().empty()) return SaveProjectFileAs();
    const bool saved = core_.SaveProject();
    if (saved) {
        // On failure the history keeps its modified flag, so the project still counts as changed.
        history_.MarkSaved();
    } else if (showError) {
        showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
    }
    emit closePropertyEditor();
    return saved;
}

bool FileHandling::SaveProjectFileAs() {
    emit closePropertyEditor();
    const QString name = chooseSaveFile ? chooseSaveFile() : QString();
    bool saved = false;
    if (!name.isEmpty()) {
        const std::string file = name.toStdString();
        // The chosen name is set before saving and stays even when the save fails; the title then
        // shows it.
        core_.Project().SetProjectFileName(file);
        core_.Project().SetProjectPath(ExtractPath(file));
        saved = core_.SaveProject();
        if (saved) history_.MarkSaved();
        UpdateTitle(true);
        if (!saved && showError) {
            showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
        }
    }
    emit closePropertyEditor();
    return saved;
}

QString FileHandling::ProjectName() const {
    if (core_.Project().ProjectFileName().empty()) return tr("Unbenannt");
    QString name = QString::fromStdString(
        RelativeName(core_.Project().ProjectFileName(), core_.Project().ProjectPath()));
    // Drops the last extension and limits the length: a relative name "sub/pump.v2.gaux" gives
    // "sub/pump.v2", provided it fits within kMaxTitleName characters.
    const int dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    name.truncate(kMaxTitleName);
    return name;
}

void FileHandling::UpdateTitle(bool withProject) {
    // "[*]" shows as "*" while the window is marked modified.
    const QString windowTitle = tr("Gaugix");
    // A failed load passes false and so lands here.
    if (!withProject || core_.Project().ProjectFileName().empty()) {
        QApplication::setApplicationDisplayName(QString());
        window_->setWindowTitle(windowTitle + QStringLiteral("[*]"));
    } else {
        // Example: "pump[*] - Gaugix", which shows as "pump* - Gaugix" while the window is marked
        // modified.
        window_->setWindowTitle(ProjectName() + QStringLiteral("[*] - ") + windowTitle);
    }
    window_->setWindowModified(history_.Modified());
}

}  // namespace gaugix
