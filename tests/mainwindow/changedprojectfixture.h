// A started window with two small projects in its working folder, and the means to change the
// project as an edit does. Shared by the close-question and recovery tests.
#pragma once

#include <QUndoCommand>
#include <QWindow>

#include "editmode/history/edithistory.h"
#include "mainwindow/filehandling.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

class ChangedProjectTest : public StartupTest {
  protected:
    ChangedProjectTest() {
        Write("kessel.gaux", PlainPanel("Kessel"));
        Write("anlage.gaux", PlainPanel("Anlage"));
    }

    FileHandling& Files() { return testing::FindPart<FileHandling>(*window); }
    EditHistory& History() { return Files().History(); }
    QString FirstSheet() { return testing::FindPart<SheetList>(*window).Strip().Caption(0); }
    // The title as the window system shows it.
    QString ShownTitle() { return window->windowHandle()->title(); }
    void OpenKessel() {
        ASSERT_TRUE(window->OpenFromCommandLine(Path("kessel.gaux"), Cwd() + "/"));
    }
    // A change as an edit leaves it: one step on the history.
    void Change() { History().Push(new QUndoCommand(QStringLiteral("Verschieben"))); }
};

}  // namespace gaugix::test
