#pragma once

#include <string>

namespace gaugix {

class CmdArgs;
class MainForm;

// Carries out the command line on the main window, as the last step of the deferred start-up
// (after the settings were read and the last project was loaded): language, full screen, full
// window, then, when the first parameter is no option, the project; "-capture=FILE"; then
// "-runmode" and "-connect"; "-quickview" last.
// A project without a directory lies in `workingDirectory`. User-interface thread only.
// A project restored from its recovery copy at start-up is not replaced by the command line's
// project (the user saves or drops the restored work first and opens the other by hand).
void ApplyStartOptions(MainForm& window, const CmdArgs& args, const std::string& workingDirectory);

// Whether the command line starts a panel that runs on its own ("-connect"): then the window
// asks nothing (see MainForm::DeferredStartup).
bool StartsUnattended(const CmdArgs& args);

// Whether the start-up loads the last used project even when the global settings do not ask
// for it: "-quickview" without a project of its own connects that project's ports.
bool LoadsLastProject(const CmdArgs& args);

}  // namespace gaugix
