// The demo as the desktop menu opens it: copied from the read-only examples into the user's
// folder, keeping what the user changed there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/demopanel.h"

namespace gaugix {
namespace {

// Builds a temporary tree in which share/ plays the installed examples and home/demo/ the user's
// demo folder.
class DemoPanelTest : public ::testing::Test {
  protected:
    // Creates the parent folders first. With readOnly the file keeps only read bits for its owner
    // and others, so it imitates installed files.
    void Put(const QString& path, const QByteArray& text, bool readOnly = false) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }
    // A file that cannot be opened reads as an empty array, so a missing copy simply fails the
    // comparison.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Examples(const QString& name = {}) const { return dir.filePath("share/" + name); }
    QString User(const QString& name = {}) const { return dir.filePath("home/demo/" + name); }

    QTemporaryDir dir;
};

// Prepare returns the user's demo.gaux. The existing user copy is left untouched, while missing
// files are copied, including one in a subfolder.
TEST_F(DemoPanelTest, CopiesWhatIsMissingWritableAndKeepsTheUsersChanges) {
    Put(Examples("demo.gaux"), "GXGENERAL\r\n", true);
    Put(Examples("pictures/lamp.png"), "png", true);
    Put(Examples("demo-table.txt"), "1\t2\r\n", true);
    Put(User("demo.gaux"), "changed by the user");

    QString error;
    const QString project = DemoPanel(Examples(), User()).Prepare(error);
    EXPECT_EQ(project, User("demo.gaux"));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(Read(User("demo.gaux")), "changed by the user");
    EXPECT_EQ(Read(User("pictures/lamp.png")), "png");
    EXPECT_EQ(Read(User("demo-table.txt")), "1\t2\r\n");
    // The source was read-only, yet the copy must have the owner's write bit.
    EXPECT_TRUE(QFile::permissions(User("demo-table.txt")) & QFileDevice::WriteOwner)
        << "the copy of a read-only file can be changed";
}

// Without examples Prepare returns an empty path and an error naming demo.gaux.
TEST_F(DemoPanelTest, MissingExamplesOrAnUnwritableFolderAreReported) {
    QString error;
    EXPECT_TRUE(DemoPanel(Examples(), User()).Prepare(error).isEmpty());
    EXPECT_NE(error.indexOf("demo.gaux"), -1) << error.toStdString();

    Put(Examples("demo.gaux"), "GXGENERAL\r\n");
    // A plain file stands where a folder is needed, so the user folder below it cannot be created
    // and Prepare reports an error.
    Put(dir.filePath("home/file"), "a file where the folder should be");
    error.clear();
    EXPECT_TRUE(DemoPanel(Examples(), dir.filePath("home/file/demo")).Prepare(error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(DemoPanel, FindsTheExamplesInstalledBesideTheProgram) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("share/gaugix/examples")));
    QFile demo(prefix.filePath("share/gaugix/examples/demo.gaux"));
    ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
    demo.close();
    // From a bin folder the examples are found in ../share/gaugix/examples, and the result is
    // compared after cleanPath.
    EXPECT_EQ(DemoPanel::FindExamples(prefix.filePath("bin")),
              QDir::cleanPath(prefix.filePath("share/gaugix/examples")));
    // Without an installation the source tree's demo is used.
    EXPECT_TRUE(QFile::exists(
        QDir(DemoPanel::FindExamples(prefix.filePath("nowhere"))).filePath("demo.gaux")));
}

// "--demo" opens the demo connected and keeps every other option the user gave.
TEST(DemoPanel, StartArgumentsKeepTheOtherOptions) {
    // The project path becomes the project parameter and connecting is switched on. "--demo" is
    // removed, and -lang and -fullscreen are kept.
    const CmdArgs args = DemoPanel::StartArgs(
        QStringLiteral("/home/u/Gaugix/demo/demo.gaux"),
        CmdArgs(std::vector<std::string>{"-lang=en", "--demo", "-fullscreen"}));
    EXPECT_EQ(args.ProjectParameter(), "/home/u/Gaugix/demo/demo.gaux");
    EXPECT_TRUE(args.Connect());
    EXPECT_EQ(args.Language(), "en");
    EXPECT_TRUE(args.FullScreen());
    EXPECT_FALSE(args.HasExactly("--demo"));
}

}  // namespace
}  // namespace gaugix
