// The window's questions answered without a dialog, for tests that do not ask about them: a
// changed project is discarded, a recovery file is not restored.
#pragma once

#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "mainwindow/projectrecovery.h"
#include "support/findpart.h"

namespace gaugix::testing {

inline void AnswerQuestionsQuietly(MainForm& window) {
    FindPart<FileHandling>(window).askSave = [](const QString&) {
        return FileHandling::SaveAnswer::kDiscard;
    };
    FindPart<ProjectRecovery>(window).askRestore = [](const QString&) { return false; };
}

}  // namespace gaugix::testing
