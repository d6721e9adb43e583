// Program entry: the main window, then the deferred start-up once the window is shown, then
// the command line.
#include <QApplication>
#include <QTimer>

#include "filehandling.h"
#include "mainform.h"

namespace {

struct Options {
    QString projectFile;
    bool runMode = false;
    bool connect = false;
    QString screenshot;           // hidden: save a picture of the window after start-up and quit
    bool quitAfterStart = false;  // hidden: quit once started (start-up measurements)
};

Options ParseOptions(const QStringList& args) {
    Options options;
    for (const QString& arg : args.mid(1)) {
        if (arg == QStringLiteral("-runmode")) {
            options.runMode = true;
        } else if (arg == QStringLiteral("-connect")) {
            options.connect = true;
        } else if (arg.startsWith(QStringLiteral("--screenshot="))) {
            options.screenshot = arg.mid(13);
        } else if (arg == QStringLiteral("--quit-after-start")) {
            options.quitAfterStart = true;
        } else if (arg.endsWith(QStringLiteral(".gaux"), Qt::CaseInsensitive)) {
            options.projectFile = arg;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugix"));
    const Options options = ParseOptions(QApplication::arguments());
    gaugix::MainForm window;
    window.show();
    QTimer::singleShot(0, &window, [&window, options] {
        window.DeferredStartup();
        if (!options.projectFile.isEmpty()) window.Files().OpenFile(options.projectFile);
        if (options.runMode || options.connect) window.SelectMode(gaugix::MainForm::kRun);
        if (options.connect) window.Hub().Connect();
        if (!options.screenshot.isEmpty()) {
            QTimer::singleShot(1500, &window, [&window, options] {
                window.grab().save(options.screenshot);
                QApplication::quit();
            });
        } else if (options.quitAfterStart) {
            QTimer::singleShot(0, &window, &QApplication::quit);
        }
    });
    return QApplication::exec();
}
