#include "mainwindow/settingslocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "project/settingsfile.h"

namespace gaugix {

SettingsLocation::SettingsLocation() : file_(kSettingsFileName) {
    const QString name = QString::fromUtf8(kSettingsFileName.data(),
                                           static_cast<qsizetype>(kSettingsFileName.size()));
    if (QFileInfo::exists(name)) return;
    // The program's own folder under the user's configuration folder (~/.config/Gaugix), named
    // here rather than taken from the application name, which tools and tests set otherwise.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return;
    file_ = std::filesystem::path(config.toStdString()) / "Gaugix" / kSettingsFileName;
    inUserFolder_ = true;
}

bool SettingsLocation::PrepareFolder() const {
    if (!inUserFolder_) return true;
    return QDir().mkpath(QString::fromStdString(file_.parent_path().string()));
}

}  // namespace gaugix
