// A changed project is not lost by closing the window or by a command that replaces it: the
// window asks whether to save it, and "Abbrechen" leaves everything as it was. The title marks
// the changed project.
#include <QUndoCommand>
#include <QWindow>

#include "changedprojectfixture.h"
#include "editmode/history/edithistory.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

using Answer = FileHandling::SaveAnswer;

enum class Command { kClose, kNew, kOpen, kCommandLine };

const char* Name(Command command) {
    switch (command) {
        case Command::kClose:
            return "close";
        case Command::kNew:
            return "Neu";
        case Command::kOpen:
            return "Öffnen";
        case Command::kCommandLine:
            return "command line";
    }
    return "";
}

class CloseQuestionTest : public ChangedProjectTest {
  protected:
    // Runs `command` ("Öffnen" and the command line open anlage.gaux).
    void Run(Command command) {
        switch (command) {
            case Command::kClose:
                window->close();
                break;
            case Command::kNew:
                Files().NewProject();
                break;
            case Command::kOpen:
                Files().chooseOpenFile = [this] {
                    return QString::fromStdString(Path("anlage.gaux"));
                };
                Files().OpenProject();
                break;
            case Command::kCommandLine:
                window->OpenFromCommandLine(Path("anlage.gaux"), Cwd() + "/");
                break;
        }
    }
    // Whether `command` was carried out.
    bool WentOn(Command command) {
        switch (command) {
            case Command::kClose:
                return !window->isVisible();
            case Command::kNew:
                return FirstSheet() == "Blatt 1" && core->Project().ProjectFileName().empty();
            case Command::kOpen:
            case Command::kCommandLine:
                return FirstSheet() == "Anlage";
        }
        return false;
    }
};

// Every command that lets the project go, with every answer; an unchanged project asks nothing.
TEST_F(CloseQuestionTest, ChangedProjectIsSavedDroppedOrKeptAsAnswered) {
    const struct {
        bool changed;
        Answer answer;
        bool goesOn;
        bool written;
    } rows[] = {
        {false, Answer::kCancel, true, false},
        {true, Answer::kSave, true, true},
        {true, Answer::kDiscard, true, false},
        {true, Answer::kCancel, false, false},
    };
    for (const Command command :
         {Command::kClose, Command::kNew, Command::kOpen, Command::kCommandLine}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(Name(command)) + " changed=" + std::to_string(row.changed) +
                         " answer=" + std::to_string(static_cast<int>(row.answer)));
            Write("kessel.gaux", PlainPanel("Kessel"));
            Start();
            OpenKessel();
            if (row.changed) Change();
            const std::string project = core->RenderProject();
            Write("kessel.gaux", "stale");  // a save writes it anew
            saveQuestions.clear();
            saveAnswer = row.answer;

            Run(command);

            EXPECT_EQ(saveQuestions, row.changed ? QStringList{"kessel"} : QStringList{});
            EXPECT_EQ(Read("kessel.gaux"), row.written ? project : "stale");
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            if (row.goesOn) {
                EXPECT_TRUE(WentOn(command));
                if (command != Command::kClose) {
                    EXPECT_FALSE(History().Modified());
                }
            } else {
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(FirstSheet(), "Kessel");
                EXPECT_EQ(core->Project().ProjectFileName(), Path("kessel.gaux"));
                EXPECT_TRUE(History().Modified());
                EXPECT_EQ(ShownTitle(), "kessel* - Gaugix");
            }
        }
    }
}

// "Speichern" of a project without a file goes through "Speichern unter"; cancelling that
// dialog, or a save that fails, stops the command.
TEST_F(CloseQuestionTest, UnnamedProjectIsSavedUnderTheChosenNameOrTheCommandStops) {
    QDir(QString::fromStdString(Cwd())).mkdir(QStringLiteral("blocked.gaux"));
    const struct {
        std::string chosen;  // the answer of the save dialog ("": cancelled)
        bool closed;
        int errors;
    } rows[] = {{"neu.gaux", true, 0}, {"", false, 0}, {"blocked.gaux", false, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        Start();
        Change();
        const std::string project = core->RenderProject();
        saveAnswer = Answer::kSave;
        Files().chooseSaveFile = [&] {
            return row.chosen.empty() ? QString() : QString::fromStdString(Path(row.chosen));
        };
        window->close();
        EXPECT_EQ(saveQuestions, QStringList{"Unbenannt"});
        saveQuestions.clear();
        EXPECT_EQ(!window->isVisible(), row.closed);
        EXPECT_EQ(errors.size(), row.errors);
        if (row.closed) {
            EXPECT_EQ(Read(row.chosen), project);
        } else {
            EXPECT_TRUE(History().Modified());
        }
    }
}

// A panel started with "-connect" runs without anyone to answer: closing it and the
// command line ask nothing, save nothing behind the user's back and go on. "Neu" and "Öffnen"
// are clicked by someone, who is asked.
TEST_F(CloseQuestionTest, UnattendedPanelAsksOnlyForTheCommandsOfAUser) {
    for (const Command command :
         {Command::kClose, Command::kNew, Command::kOpen, Command::kCommandLine}) {
        SCOPED_TRACE(Name(command));
        StartWith({"kessel.gaux", "-connect"});
        ASSERT_EQ(FirstSheet(), "Kessel");
        Change();
        Write("kessel.gaux", "stale");
        saveAnswer = Answer::kCancel;
        Run(command);
        const bool asks = command == Command::kNew || command == Command::kOpen;
        EXPECT_EQ(saveQuestions.size(), asks ? 1 : 0);
        EXPECT_EQ(WentOn(command), !asks);
        EXPECT_EQ(Read("kessel.gaux"), "stale");
        Write("kessel.gaux", PlainPanel("Kessel"));
    }
}

TEST_F(CloseQuestionTest, TitleMarksTheChangedProject) {
    Start();
    EXPECT_EQ(ShownTitle(), "Gaugix");
    Change();
    EXPECT_EQ(ShownTitle(), "Gaugix*");
    OpenKessel();  // dropped: the fixture answers "Verwerfen"
    EXPECT_EQ(ShownTitle(), "kessel - Gaugix");
    Change();
    EXPECT_EQ(ShownTitle(), "kessel* - Gaugix");
    History().Undo();
    EXPECT_EQ(ShownTitle(), "kessel - Gaugix") << "undone to the saved state";
    Change();
    ASSERT_TRUE(Files().SaveProjectFile());
    EXPECT_EQ(ShownTitle(), "kessel - Gaugix");
}

}  // namespace
}  // namespace gaugix::test
