// The save dialog as a user meets it: the proposed name, the start folder, the suffix added to
// a name typed without one, and the question before writing over a file.
#include "widgets/savefiledialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace gaugix {
namespace {

TEST(SaveFileDialog, SuffixIsTheFilterOne) {
    const struct {
        const char* filter;
        const char* suffix;
    } cases[] = {
        {"PNG-Bild (*.png)", "png"},
        {"Bildformate (*.jpeg *.png)", "jpeg"},
        {"CSV-Datei (*.csv);;Alle Dateien (*)", "csv"},
        {"Alle Dateien (*)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuffixOfFilter(c.filter), c.suffix) << c.filter;
}

// Runs AskSaveFile and, in the open dialog, `act` (which accepts or rejects it).
QString Ask(const SaveFileRequest& request, const std::function<void(QFileDialog&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        acted = true;
        act(*dialog);
    });
    const QString chosen = AskSaveFile(nullptr, request);
    EXPECT_TRUE(acted) << "no dialog opened";
    return chosen;
}

void Accept(QFileDialog& dialog, const QString& typed) {
    if (!typed.isEmpty())
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
    // As the dialog's own button does it.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
}

TEST(SaveFileDialog, ProposesTheNameInTheProjectFolderAndAddsTheSuffix) {
    QTemporaryDir project;
    const SaveFileRequest request{QStringLiteral("Als Bild speichern"),
                                  QStringLiteral("PNG-Bild (*.png)"),
                                  QStringLiteral("Kessel/Druck: 1"), project.path()};
    QString proposed;
    QString folder;
    QString chosen = Ask(request, [&](QFileDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        folder = dialog.directory().absolutePath();
        Accept(dialog, {});
    });
    EXPECT_EQ(proposed, "Kessel_Druck_ 1.png") << "a name is no path";
    EXPECT_EQ(folder, QDir(project.path()).absolutePath());
    EXPECT_EQ(chosen, QDir(project.path()).filePath("Kessel_Druck_ 1.png"));

    const struct {
        const char* typed;
        const char* saved;
    } typings[] = {{"bericht", "bericht.png"}, {"bild.jpeg", "bild.jpeg"}};
    for (const auto& t : typings) {
        chosen = Ask(request, [&](QFileDialog& dialog) { Accept(dialog, t.typed); });
        EXPECT_EQ(chosen, QDir(project.path()).filePath(t.saved)) << t.typed;
    }
    EXPECT_EQ(Ask(request, [](QFileDialog& dialog) { dialog.reject(); }), "");
}

// A file named already (the recorder's, the console's) is proposed as it is; a name gets the
// filter's suffix even when it has a dot of its own.
TEST(SaveFileDialog, AFileNamedAlreadyKeepsItsSuffix) {
    QTemporaryDir project;
    const struct {
        const char* filter;
        const char* suggested;
        const char* proposed;
    } cases[] = {
        {"CSV-Datei (*.csv)", "daten.csv", "daten.csv"},
        {"CSV-Datei (*.csv)", "daten.CSV", "daten.CSV"},
        {"", "konsole.txt", "konsole.txt"},
        {"PNG-Bild (*.png)", "Temp. Kessel", "Temp. Kessel.png"},
        {"CSV-Datei (*.csv)", "", ""},
    };
    for (const auto& c : cases) {
        QString proposed;
        Ask({QStringLiteral("Speichern"), c.filter, c.suggested, project.path()},
            [&](QFileDialog& dialog) {
                proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                dialog.reject();
            });
        EXPECT_EQ(proposed, c.proposed) << c.suggested;
    }
}

// Without a project the dialog starts where the last file was saved.
TEST(SaveFileDialog, WithoutAProjectStartsInTheFolderUsedLast) {
    QTemporaryDir used;
    const QString first = Ask({QStringLiteral("Speichern"), QStringLiteral("CSV-Datei (*.csv)"),
                               QStringLiteral("a"), used.path()},
                              [](QFileDialog& dialog) { Accept(dialog, {}); });
    ASSERT_EQ(first, QDir(used.path()).filePath("a.csv"));
    QString folder;
    Ask({QStringLiteral("Speichern"), QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("b"), {}},
        [&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            dialog.reject();
        });
    EXPECT_EQ(folder, QDir(used.path()).absolutePath());
}

// A file that is there already is written over only after the user said so.
TEST(SaveFileDialog, AsksBeforeWritingOverAFile) {
    QTemporaryDir project;
    QFile existing(QDir(project.path()).filePath("daten.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    const QString chosen =
        Ask({QStringLiteral("Speichern"), QStringLiteral("CSV-Datei (*.csv)"),
             QStringLiteral("daten"), project.path()},
            [&](QFileDialog& dialog) {
                QTimer::singleShot(0, [&] {
                    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (question == nullptr) return;
                    asked = true;
                    question->button(QMessageBox::Yes)->click();
                });
                Accept(dialog, {});
            });
    EXPECT_TRUE(asked);
    EXPECT_EQ(chosen, QDir(project.path()).filePath("daten.csv"));
}

}  // namespace
}  // namespace gaugix
