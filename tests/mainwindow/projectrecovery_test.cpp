// Nothing is lost by a crash: while the project is changed a recovery copy is kept beside the
// settings file, a normal end removes it, and the next start offers what an abnormal end left.
// A damaged copy is refused and kept aside. The program's real window on real files.
#include <QUndoCommand>
#include <QWindow>

#include <functional>

#include "changedprojectfixture.h"
#include "editmode/history/edithistory.h"
#include "instruments/framework/gxelement.h"
#include "mainwindow/recoveryfile.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

class ProjectRecoveryTest : public ChangedProjectTest {
  protected:
    ProjectRecovery& Recovery() { return FindPart<ProjectRecovery>(*window); }
    // A real change of the project: a new display named `denom`.
    void AddDisplay(const std::string& denom) {
        GXElement* display = window->AddInstrument("GXNumericDisp");
        ASSERT_NE(display, nullptr);
        display->SetDenom(denom);
        History().MarkModified();
    }
    bool HasDisplay(const std::string& denom) {
        for (const GXElement* element :
             FindPart<SheetList>(*window).Current().Elements().Elements()) {
            if (element->Denom == denom) return true;
        }
        return false;
    }

    // Where the copy lies: beside the settings file in the user's configuration folder.
    std::string CopyName() const { return "config/Gaugix/gaugix-recovery.gaux"; }
    bool CopyExists() const { return QFile::exists(QString::fromStdString(Path(CopyName()))); }
    QStringList RejectedCopies() const {
        return QDir(QString::fromStdString(Path("config/Gaugix")))
            .entryList({QStringLiteral("*.rejected.gaux")}, QDir::Files);
    }
};

// The timer writes the project as a save would; after a crash the next start restores it with
// its name, still changed, and the command line's project does not replace it.
TEST_F(ProjectRecoveryTest, ChangedProjectIsCopiedAndRestoredAfterACrash) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        Start();
        if (named) OpenKessel();
        AddDisplay("Nachgetragen");
        EXPECT_EQ(Recovery().FilePath().toStdString(), Path(CopyName()));
        Recovery().SetInterval(10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return CopyExists(); }, 10000));
        RecoveryFile::Fault fault{};
        const std::optional<RecoveryFile::Contents> copy = RecoveryFile::Read(
            QString::fromStdString(Path(CopyName())), std::uint64_t{1} << 26, fault);
        ASSERT_TRUE(copy.has_value()) << RecoveryFile::Describe(fault).toStdString();
        EXPECT_EQ(copy->fileName, named ? Path("kessel.gaux") : "");
        if (named) {
            EXPECT_EQ(copy->projectPath, Cwd() + "/");
        }

        // The crash: the window goes without being closed.
        restoreAnswer = true;
        restoreOffers.clear();
        StartWith({"anlage.gaux"});
        EXPECT_EQ(restoreOffers, QStringList{named ? "kessel.gaux" : "Unbenannt"});
        EXPECT_TRUE(window->RestoredAtStart());
        EXPECT_TRUE(HasDisplay("Nachgetragen"));
        EXPECT_EQ(FirstSheet(), named ? "Kessel" : "Blatt 1") << "not replaced by anlage.gaux";
        EXPECT_EQ(core->Project().ProjectFileName(), named ? Path("kessel.gaux") : "");
        EXPECT_EQ(core->Project().ProjectPath(), copy->projectPath);
        EXPECT_TRUE(History().Modified());
        EXPECT_EQ(ShownTitle(), named ? "kessel* - Gaugix" : "Gaugix*");
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

        // Saved, the project is what the copy held, and the copy goes.
        Files().chooseSaveFile = [this] { return QString::fromStdString(Path("gerettet.gaux")); };
        ASSERT_TRUE(Files().SaveProjectFile());
        EXPECT_EQ(Read(named ? "kessel.gaux" : "gerettet.gaux"), copy->body);
        EXPECT_FALSE(CopyExists());
        Close();
        Write("kessel.gaux", PlainPanel("Kessel"));
    }
}

// Every way the project stops being changed, and a normal close, removes the copy; the next
// start then offers nothing.
TEST_F(ProjectRecoveryTest, NormalEndsRemoveTheCopy) {
    const struct {
        const char* name;
        std::function<void()> act;
    } rows[] = {
        {"Speichern", [this] { Files().SaveProjectFile(); }},
        {"undone", [this] { History().Undo(); }},
        {"Neu, Verwerfen", [this] { Files().NewProject(); }},
        {"Öffnen, Verwerfen",
         [this] { Files().OpenFile(QString::fromStdString(Path("anlage.gaux"))); }},
        {"close, Verwerfen", [this] { window->close(); }},
        {"close, Speichern",
         [this] {
             saveAnswer = FileHandling::SaveAnswer::kSave;
             window->close();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Start();
        OpenKessel();
        Change();
        saveAnswer = FileHandling::SaveAnswer::kDiscard;
        ASSERT_TRUE(Recovery().WriteNow());
        ASSERT_TRUE(CopyExists());
        row.act();
        EXPECT_FALSE(CopyExists());
        restoreOffers.clear();
        Start();
        EXPECT_TRUE(restoreOffers.isEmpty());
    }
}

// Declining the offer drops the copy. A panel started with "-connect" asks nothing and leaves a
// copy it finds for the next start with a user; its own unsaved changes are kept the same way.
TEST_F(ProjectRecoveryTest, OfferWaitsForAUserAndDecliningDropsTheCopy) {
    Start();
    OpenKessel();
    AddDisplay("Vorher");
    ASSERT_TRUE(Recovery().WriteNow());
    const std::string left = Read(CopyName());

    StartWith({"kessel.gaux", "-connect"});  // after the crash
    EXPECT_TRUE(restoreOffers.isEmpty());
    EXPECT_EQ(FirstSheet(), "Kessel");
    AddDisplay("Unbeaufsichtigt");
    EXPECT_FALSE(Recovery().WriteNow()) << "the copy found belongs to the next start";
    Close();
    EXPECT_EQ(Read(CopyName()), left);
    EXPECT_TRUE(saveQuestions.isEmpty());

    restoreAnswer = false;
    Start();
    EXPECT_EQ(restoreOffers, QStringList{"kessel.gaux"});
    EXPECT_FALSE(HasDisplay("Vorher"));
    EXPECT_FALSE(CopyExists());

    // Without a copy waiting, the unattended panel keeps its own changes for the next start.
    StartWith({"kessel.gaux", "-connect"});
    AddDisplay("Unbeaufsichtigt");
    Close();
    EXPECT_TRUE(saveQuestions.isEmpty());
    EXPECT_EQ(Read("kessel.gaux"), PlainPanel("Kessel")) << "nothing saved behind the user's back";
    restoreOffers.clear();
    restoreAnswer = true;
    Start();
    EXPECT_EQ(restoreOffers, QStringList{"kessel.gaux"});
    EXPECT_TRUE(HasDisplay("Unbeaufsichtigt"));
}

// A second window running at the same time neither offers the first one's live copy nor
// writes over it.
TEST_F(ProjectRecoveryTest, SecondInstanceLeavesTheCopyAlone) {
    Start();
    OpenKessel();
    Change();
    ASSERT_TRUE(Recovery().WriteNow());
    const std::string live = Read(CopyName());

    AppCore otherCore;
    MainForm other(otherCore);
    other.show();
    QStringList offers;
    FindPart<ProjectRecovery>(other).askRestore = [&](const QString& project) {
        offers << project;
        return true;
    };
    other.DeferredStartup();
    EXPECT_TRUE(offers.isEmpty());
    FindPart<FileHandling>(other).History().MarkModified();
    EXPECT_FALSE(FindPart<ProjectRecovery>(other).WriteNow());
    FindPart<FileHandling>(other).askSave = [](const QString&) {
        return FileHandling::SaveAnswer::kDiscard;
    };
    other.close();
    EXPECT_EQ(Read(CopyName()), live);
    EXPECT_TRUE(Recovery().WriteNow()) << "the first window still owns the copy";
}

// A copy cut short, changed or not a copy at all is refused with the reason and kept aside
// under a new name, so that it is not offered again; nothing is loaded.
TEST_F(ProjectRecoveryTest, DamagedCopiesAreRefusedAndKeptAside) {
    const QByteArray good =
        RecoveryFile::Compose({Path("kessel.gaux"), Cwd() + "/", PlainPanel("Gerettet")});
    std::string manySheets;
    for (int i = 0; i < 10001; ++i)
        manySheets += "GXSHEET\r\n";
    const struct {
        const char* name;
        QByteArray content;
        QString reason;
    } rows[] = {
        {"cut short", good.chopped(7), "unvollständig"},
        {"longer", good + "GXSHEET\r\n", "unvollständig"},
        {"changed byte", QByteArray(good).replace("Gerettet", "Geraubt!"), "Prüfsumme"},
        {"other header", QByteArray(good).replace("RECOVERY 1", "RECOVERY 2"), "Kopf"},
        {"no header", QByteArray(PlainPanel("Gerettet").c_str()), "Kopf"},
        {"empty", QByteArray(), "leer"},
        {"huge size",
         QByteArray(good).replace(
             QByteArray("bytes ") + QByteArray::number(qsizetype(PlainPanel("Gerettet").size())),
             "bytes 1000000000000000"),
         "größer"},
        {"over the block cap", RecoveryFile::Compose({"", "", manySheets}), "nicht geladen werden"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QString& old : RejectedCopies())
            QFile::remove(QString::fromStdString(Path("config/Gaugix/")) + old);
        QDir().mkpath(QString::fromStdString(Path("config/Gaugix")));
        Write(CopyName(), row.content.toStdString());
        restoreAnswer = true;
        restoreOffers.clear();
        Start();

        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(row.reason)) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromStdString(Path(CopyName()))));
        EXPECT_FALSE(CopyExists());
        const QStringList kept = RejectedCopies();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(errors[0].contains(kept[0])) << "the message tells where the copy went";
        EXPECT_EQ(Read("config/Gaugix/" + kept[0].toStdString()), row.content.toStdString());
        EXPECT_NE(FirstSheet(), "Gerettet");
        EXPECT_FALSE(History().Modified());
        // Only a copy that passes the checks is offered (its load then fails on the caps).
        EXPECT_EQ(restoreOffers.size(), row.reason == "nicht geladen werden" ? 1 : 0);

        errors.clear();
        restoreOffers.clear();
        Start();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_TRUE(restoreOffers.isEmpty()) << "a refused copy is not offered again";
    }
}

// The file names survive the copy's header, whatever they hold.
TEST(RecoveryFileTest, NamesAndBodyComeBackAsWritten) {
    const RecoveryFile::Contents rows[] = {
        {"", "", ""},
        {"/a b/c%41.gaux", "/a b/", "GXGENERAL\r\n\n\nGXSHEET\r\n"},
        {"/Anlagen/Kessel\nneu 温度.gaux", "/Anlagen/", std::string("x\0y", 3)},
    };
    for (const auto& row : rows) {
        RecoveryFile::Fault fault{};
        const auto back = RecoveryFile::Parse(RecoveryFile::Compose(row), 1000, fault);
        ASSERT_TRUE(back.has_value()) << RecoveryFile::Describe(fault).toStdString();
        EXPECT_EQ(back->fileName, row.fileName);
        EXPECT_EQ(back->projectPath, row.projectPath);
        EXPECT_EQ(back->body, row.body);
    }
}

}  // namespace
}  // namespace gaugix::test
