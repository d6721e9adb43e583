// The start-up anchor: an empty Qt window (QApplication and one shown QWidget), started and
// ended the way bench/startup.sh starts and ends the program.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1180, 760);
    window.show();
    // Quit once the window was shown and the first events were handled, as
    // "--quit-after-start" does.
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
