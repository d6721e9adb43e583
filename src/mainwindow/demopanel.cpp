/*
 * Copies the bundled examples into the user's demo folder and builds the command line that opens
 * the copy. FindExamples and UserFolder give the source and target folders, Prepare does the
 * copying, and StartArgs turns "--demo" into an ordinary start with the copied project.
 */
#include "mainwindow/demopanel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace gaugix {

namespace {

constexpr const char* kDemoProject = "demo.gaux";

}  // namespace

QString DemoPanel::FindExamples(const QString& programDir) {
    const QString installed =
        QDir(programDir).absoluteFilePath(QStringLiteral("../share/gaugix/examples"));
    // The installed folder counts only when it holds the demo project. Its path is then cleaned,
    // so "<prefix>/bin/../share" becomes "<prefix>/share".
    if (QFileInfo::exists(QDir(installed).filePath(kDemoProject))) {
        return QDir::cleanPath(installed);
    }
#ifdef GAUGIX_SOURCE_EXAMPLES
    return QStringLiteral(GAUGIX_SOURCE_EXAMPLES);
#else
    // Without a source-tree fallback, the installed path is returned anyway, and Prepare then
    // reports the missing project.
    return installed;
#endif
}

QString DemoPanel::UserFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
        .filePath(QStringLiteral("Gaugix/demo"));
}

QString DemoPanel::Prepare(QString& error) const {
    const QDir from(examples_);
    if (!QFileInfo(from.filePath(kDemoProject)).isFile()) {
        error = QStringLiteral("Demo nicht gefunden: %1").arg(from.filePath(kDemoProject));
        return {};
    }
    const QDir to(target_);
    QDirIterator files(examples_, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    // Stops at the first failure; files copied before it stay in place.
    while (files.hasNext()) {
        const QString source = files.next();
        const QString copy = to.filePath(from.relativeFilePath(source));
        // An existing copy is never overwritten.
        if (QFileInfo::exists(copy)) continue;
        if (!QDir().mkpath(QFileInfo(copy).absolutePath())) {
            error = QStringLiteral("Ordner nicht anlegbar: %1").arg(QFileInfo(copy).absolutePath());
            return {};
        }
        if (!QFile::copy(source, copy)) {
            error = QStringLiteral("Datei nicht kopierbar: %1").arg(copy);
            return {};
        }
        // Installed files are read-only; the user's copy must not be.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    }
    return to.filePath(kDemoProject);
}

CmdArgs DemoPanel::StartArgs(const QString& project, const CmdArgs& given) {
    std::vector<std::string> parameters = {project.toStdString(), "-connect"};
    for (const std::string& parameter : given.Parameters()) {
        // Only the exact "--demo" is removed, so the new command line does not ask for the demo
        // again.
        if (parameter != "--demo") parameters.push_back(parameter);
    }
    return CmdArgs(std::move(parameters));
}

}  // namespace gaugix
