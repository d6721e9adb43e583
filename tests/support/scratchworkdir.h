#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

namespace gaugix::test {

// Makes `dir` the working directory and `dir`/config the user's configuration folder for as long
// as it lives, so that the settings file a program window reads and writes stays in the test's
// scratch directory wherever the program looks for it. Restores both on destruction.
class ScratchWorkDir {
  public:
    explicit ScratchWorkDir(const QString& dir)
        : previousDir_(QDir::currentPath()), previousConfig_(qgetenv("XDG_CONFIG_HOME")) {
        QDir::setCurrent(dir);
        qputenv("XDG_CONFIG_HOME", QDir(dir).filePath(QStringLiteral("config")).toLocal8Bit());
    }
    ~ScratchWorkDir() {
        qputenv("XDG_CONFIG_HOME", previousConfig_);
        QDir::setCurrent(previousDir_);
    }
    ScratchWorkDir(const ScratchWorkDir&) = delete;
    ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;

    // Where the program keeps its settings when the working directory has none, relative to
    // the working directory.
    static constexpr const char* kUserSettings = "config/Gaugix/gaugix.settings";

  private:
    QString previousDir_;
    QByteArray previousConfig_;
};

}  // namespace gaugix::test
