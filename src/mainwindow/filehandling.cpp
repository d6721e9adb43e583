#include "mainwindow/filehandling.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "appcore/appcore.h"
#include "project/filenames.h"
#include "project/projectfile.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

namespace {

QString Filter() {
    return QObject::tr("Gaugix Projekt") + QStringLiteral(" (*.gaux)");
}

}  // namespace

FileHandling::FileHandling(QWidget* window, AppCore& core, QWidget* busyOverlay)
    : window_(window), core_(core), busyOverlay_(busyOverlay) {
    chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(
            window_, tr("Öffnen"), QString::fromStdString(core_.Project().ProjectPath()), Filter());
    };
    chooseSaveFile = [this] {
        QFileDialog dialog(window_, tr("Speichern unter"),
                           QString::fromStdString(core_.Project().ProjectPath()), Filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("gaux"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    showError = [this](const QString& text) {
        QMessageBox::critical(window_, QStringLiteral("Gaugix"), text);
    };
}

void FileHandling::NewProject() {
    core_.Hub().Disconnect();
    emit aboutToClearWorkspace();
    core_.ClearProject();
    emit switchToEditMode();
    UpdateTitle(false);
}

void FileHandling::OpenProject() {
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
    NewProject();
    core_.Project().SetProjectFileName(fileName);
    core_.Project().SetProjectPath(projectPath);
    if (busyOverlay_ != nullptr) {
        busyOverlay_->raise();
        busyOverlay_->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const bool loaded = core_.LoadProject();
    if (!loaded) {
        if (showError) showError(errorText);
        // The empty workspace must not be saved over a file that could not be read (one over
        // the caps is a real project): "Speichern" asks for a name again.
        core_.Project().SetProjectFileName({});
    }
    if (busyOverlay_ != nullptr) busyOverlay_->hide();
    emit switchToEditMode();
    core_.Sheets().Strip().SelectIndex(0);
    emit projectLoaded();
    UpdateTitle(loaded);
    return loaded;
}

void FileHandling::SaveProjectFile() {
    if (core_.Project().ProjectFileName().empty()) {
        SaveProjectFileAs();
        return;
    }
    if (!core_.SaveProject() && showError) {
        showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
    }
    emit closePropertyEditor();
}

void FileHandling::SaveProjectFileAs() {
    const QString name = chooseSaveFile ? chooseSaveFile() : QString();
    if (!name.isEmpty()) {
        const std::string file = name.toStdString();
        core_.Project().SetProjectFileName(file);
        core_.Project().SetProjectPath(ExtractPath(file));
        const bool saved = core_.SaveProject();
        UpdateTitle(true);
        if (!saved && showError) {
            showError(tr("Fehler beim Speichern: Datei kann nicht geöffnet werden."));
        }
    }
    emit closePropertyEditor();
}

void FileHandling::UpdateTitle(bool withProject) {
    const QString windowTitle = tr("Gaugix");
    if (!withProject || core_.Project().ProjectFileName().empty()) {
        QApplication::setApplicationDisplayName(QString());
        window_->setWindowTitle(windowTitle);
        return;
    }
    QString name = QString::fromStdString(
        RelativeName(core_.Project().ProjectFileName(), core_.Project().ProjectPath()));
    const int dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    name.truncate(kMaxTitleName);
    window_->setWindowTitle(name + QStringLiteral(" - ") + windowTitle);
}

}  // namespace gaugix
