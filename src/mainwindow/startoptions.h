#pragma once

#include <string>

namespace gaugix {

class CmdArgs;
class MainForm;

// Carries out the command line on the main window, as the last step of the deferred start-up
// (after the settings were read and the last project was loaded): language, full screen, full
// window, then, when the first parameter is no option, the project, "-runmode" and "-connect".
// A project without a directory lies in `workingDirectory`. User-interface thread only.
void ApplyStartOptions(MainForm& window, const CmdArgs& args, const std::string& workingDirectory);

}  // namespace gaugix
