#include "mainwindow/startoptions.h"

#include "mainwindow/mainform.h"
#include "project/cmdargs.h"

namespace gaugix {

void ApplyStartOptions(MainForm& window, const CmdArgs& args, const std::string& workingDirectory) {
    if (args.Empty()) return;
    if (const std::string language = args.Language(); !language.empty()) {
        window.ApplyLanguage(language);
    }
    // Entering a view needs the normal view, so with both options full screen stays.
    if (args.FullScreen()) window.EnterFullScreen();
    if (args.FullWindow()) window.EnterFullWindow();
    if (args.FirstIsNoOption()) {
        if (const std::string project = args.ProjectParameter();
            !project.empty() && !window.RestoredAtStart()) {
            const ProjectLocation location =
                LocateProject(project, workingDirectory, NativeSeparator());
            window.OpenFromCommandLine(location.fileName, location.path);
        }
    }
    // After the project (the capture names it), before anything connects.
    if (const std::string capture = args.CaptureFile(); !capture.empty()) {
        window.StartCapture(LocateProject(capture, workingDirectory, NativeSeparator()).fileName);
    }
    if (args.FirstIsNoOption()) {
        if (args.RunMode()) window.SelectMode(MainForm::kRun);
        // To run mode, then connect; a connection that cannot be made shows the interface page.
        if (args.Connect()) window.ConnectFromBar();
    }
    // Last, so that the project named first is the one whose ports it connects.
    if (args.QuickView()) window.StartQuickView();
}

bool StartsUnattended(const CmdArgs& args) {
    return args.Connect();
}

bool LoadsLastProject(const CmdArgs& args) {
    return args.QuickView() && args.ProjectParameter().empty();
}

}  // namespace gaugix
