// Program entry. Until the main window exists this opens a plain window naming the project.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>

#include "numberformat.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugix"));
    const QString decimalPoint = QLocale::system().decimalPoint();
    gaugix::SetSystemDecimalSeparator(decimalPoint.isEmpty() ? '.'
                                                             : decimalPoint.at(0).toLatin1());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Gaugix"));
    const QStringList args = QApplication::arguments();
    auto* label = new QLabel(args.size() > 1 ? args.last() : QObject::tr("Kein Projekt"));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
