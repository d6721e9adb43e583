/*
 * Carries out the project commands new, open, save and save as, and keeps the window title in step
 * with the project file. Every open first runs NewProject, which clears the workspace and the file
 * name. The file is then loaded while the sheet list knows a load is running. Dialogs and error
 * boxes are reached only through the three function members the constructor fills.
 */
#include "filehandling.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "fileloader.h"
#include "filenames.h"
#include "portfilesets.h"
#include "portlist.h"
#include "settings.h"
#include "sheet.h"
#include "sheetlist.h"
#include "tableiste.h"
#include "terminal.h"

namespace gaugix {

namespace {

QString Filter() {
    return QObject::tr("Gaugix Projekt") + QStringLiteral(" (*.gaux)");
}

}  // namespace

FileHandling::FileHandling(Parts parts) : parts_(parts) {
    // Kept blocks met during any load are handed to the sheet list. The destructor removes this
    // callback, since it captures this.
    parts_.fileLoad.SetKeepBlock([this](KeptBlock& block, Persistent* after) {
        return parts_.sheets.KeepBlock(block, after);
    });
    chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(parts_.window, tr("Öffnen"),
                                            QString::fromStdString(parts_.fileLoad.ProjectPath()),
                                            Filter());
    };
    chooseSaveFile = [this] {
        QFileDialog dialog(parts_.window, tr("Speichern unter"),
                           QString::fromStdString(parts_.fileLoad.ProjectPath()), Filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("gaux"));
        // The default suffix turns a name typed without an extension into a .gaux file. A
        // cancelled dialog or an empty selection gives an empty string.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    showError = [this](const QString& text) {
        QMessageBox::critical(parts_.window, QStringLiteral("Gaugix"), text);
    };
}

FileHandling::~FileHandling() {
    parts_.fileLoad.SetKeepBlock({});
}

void FileHandling::NewProject() {
    // The hub is disconnected and the listeners are warned before the ports are freed and the
    // sheets reset. Clearing the file name then makes a later Speichern ask for one.
    parts_.hub.Disconnect();
    emit aboutToClearWorkspace();
    parts_.ports.FreeAll();
    parts_.sheets.ResetForNewProject();
    parts_.fileLoad.ClearLeadingBlocks();
    parts_.fileLoad.SetProjectFileName({});
    emit switchToEditMode();
    UpdateTitle(false);
}

void FileHandling::OpenProject() {
    // A missing chooser counts as cancelled.
    const QString name = chooseOpenFile ? chooseOpenFile() : QString();
    if (name.isEmpty()) return;
    OpenFile(name);
}

bool FileHandling::OpenFile(const QString& fileName) {
    const std::string name = fileName.toStdString();
    return Load(name, ExtractPath(name), tr("Fehler beim Öffnen der Datei."));
}

bool FileHandling::OpenFromCommandLine(const std::string& fileName,
                                       const std::string& projectPath) {
    return Load(fileName, projectPath,
                tr("Fehler beim Öffnen der Datei \"%1\"").arg(QString::fromStdString(fileName)));
}

bool FileHandling::Load(const std::string& fileName, const std::string& projectPath,
                        const QString& errorText) {
    // NewProject clears the name, so the name and path are set after it.
    NewProject();
    parts_.fileLoad.SetProjectFileName(fileName);
    parts_.fileLoad.SetProjectPath(projectPath);
    if (parts_.busyOverlay != nullptr) {
        parts_.busyOverlay->raise();
        parts_.busyOverlay->show();
        // Processing non-input events lets the overlay paint before the load blocks the thread.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool loaded = LoadProject();
    if (!loaded) {
        if (showError) showError(errorText);
        // The empty workspace must not be saved over a file that could not be read (one over
        // the caps is a real project): "Speichern" asks for a name again.
        parts_.fileLoad.SetProjectFileName({});
    }
    if (parts_.busyOverlay != nullptr) parts_.busyOverlay->hide();
    emit switchToEditMode();
    // The first sheet is selected and projectLoaded is sent even after a failed load.
    parts_.sheets.Strip().SelectIndex(0);
    emit projectLoaded();
    UpdateTitle(loaded);
    return loaded;
}

bool FileHandling::LoadProject() {
    // Ends the sheets' load however the load ends.
    struct SheetLoad {
        SheetList& sheets;
        explicit SheetLoad(SheetList& s) : sheets(s) { sheets.BeginLoad(); }
        // The destructor pairs EndLoad with BeginLoad even if the load throws.
        ~SheetLoad() { sheets.EndLoad(); }
    } sheetLoad(parts_.sheets);
    return parts_.fileLoad.LoadProject();
}

bool FileHandling::SaveProject() {
    std::vector<SetBlock> blocks;
    // Block order: the general settings, the port sets, the leading blocks kept from the last load
    // (with no set or settings), then the sheets' blocks.
    blocks.push_back({&parts_.generalSet, &parts_.general});
    for (const SetBlock& block : parts_.portSets.Blocks(parts_.ports))
        blocks.push_back(block);
    for (const KeptBlock& kept : parts_.fileLoad.LeadingBlocks())
        blocks.push_back({nullptr, nullptr, &kept});
    parts_.sheets.AppendSaveBlocks(parts_.fileLoad, blocks);
    return parts_.fileLoad.SaveProject(blocks);
}

void FileHandling::SaveProjectFile() {
    if (parts_.fileLoad.ProjectFileName().empty()) {
        // Without a file name, Speichern behaves as Speichern unter.
        SaveProjectFileAs();
        return;
    }
    if (!SaveProject() && showError) {
        showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
    }
    emit closePropertyEditor();
}

void FileHandling::SaveProjectFileAs() {
    const QString name = chooseSaveFile ? chooseSaveFile() : QString();
    // A cancelled dialog changes neither the name nor the path. The property editor is closed
    // either way.
    if (!name.isEmpty()) {
        const std::string file = name.toStdString();
        parts_.fileLoad.SetProjectFileName(file);
        parts_.fileLoad.SetProjectPath(ExtractPath(file));
        const bool saved = SaveProject();
        // The title shows the new name even when writing failed.
        UpdateTitle(true);
        if (!saved && showError) {
            showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
        }
    }
    emit closePropertyEditor();
}

void FileHandling::UpdateTitle(bool withProject) {
    const QString windowTitle = tr("Gaugix");
    if (!withProject || parts_.fileLoad.ProjectFileName().empty()) {
        QApplication::setApplicationDisplayName(QString());
        parts_.window->setWindowTitle(windowTitle);
        return;
    }
    QString name = QString::fromStdString(
        RelativeName(parts_.fileLoad.ProjectFileName(), parts_.fileLoad.ProjectPath()));
    // Only the part after the last dot is dropped, then the rest is cut to kMaxTitleName (32)
    // characters. For example, "boiler.v2.gaux" becomes "boiler.v2".
    const int dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    name.truncate(kMaxTitleName);
    parts_.window->setWindowTitle(name + QStringLiteral(" - ") + windowTitle);
}

}  // namespace gaugix
