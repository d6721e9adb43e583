#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// The program's name, version and release date as the about box and "--version" show them.
inline constexpr std::string_view kProgramName = "Gaugix";
inline constexpr std::string_view kProgramVersion = "V1.0";
inline constexpr std::string_view kProgramDate = "16.12.2026";

// The system the program was built for, for example "Linux x86_64".
std::string PlatformName();
// "Gaugix V1.0 (Linux x86_64)".
std::string VersionLine();
// The usage text of "-h" and "--help".
std::string HelpText();

// The start options of the command line. Plain data: the program's parameters without the
// program name, as the platform split them. The main window carries the options out as the
// last step of its deferred start-up; see StartOptions.
//
// An option is present when any parameter begins with it, letters compared without case, so
// "-FullScreen" counts as "-fullscreen" and "-lang=english" as "-lang=en". The project, "-runmode"
// and "-connect" are honoured only when the first parameter is not an option.
class CmdArgs {
  public:
    explicit CmdArgs(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}
    CmdArgs(int argc, const char* const* argv);

    const std::vector<std::string>& Parameters() const { return parameters_; }
    bool Empty() const { return parameters_.empty(); }

    // The option test described above.
    bool Has(std::string_view option) const;
    // A parameter equal to `option` (exact spelling), in any position.
    bool HasExactly(std::string_view option) const;

    // The language to switch to: of "-lang=de", "-lang=en" and "-lang=zh" the last one present
    // in that order; empty when none is given.
    std::string Language() const;
    bool FullScreen() const { return Has("-fullscreen"); }
    bool FullWindow() const { return Has("-fullwindow"); }

    // Whether the first parameter is not an option (an empty parameter counts as such); only
    // then are the project, "-runmode" and "-connect" evaluated.
    bool FirstIsNoOption() const;
    // The first parameter when it names a project: not an option and ending in ".gaux"
    // (exactly: "kessel.GAUX" names none). Empty otherwise.
    std::string ProjectParameter() const;
    bool RunMode() const { return FirstIsNoOption() && Has("-runmode"); }
    bool Connect() const { return FirstIsNoOption() && Has("-connect"); }
    // "-quickview", in any position: run mode, the quick view, connected. Without a project
    // parameter the last used project supplies the ports (else a new one).
    bool QuickView() const { return Has("-quickview"); }
    // The file of "-capture=FILE" (the last one given), in any position; empty without one.
    // Everything the ports receive is captured into it from the start.
    std::string CaptureFile() const;

  private:
    std::vector<std::string> parameters_;
};

// Where a project named on the command line lies: its file name and its directory with the
// trailing separator.
struct ProjectLocation {
    std::string fileName;
    std::string path;
};

// A parameter with a directory keeps it; a bare name lies in `workingDirectory`. "/" and "\"
// both separate directories in the parameter; with `separator` '/' (every system but Windows)
// a "\" is turned into "/" so that such a path opens.
ProjectLocation LocateProject(std::string_view parameter, std::string_view workingDirectory,
                              char separator);

// The directory separator of the system the program runs on.
char NativeSeparator();

}  // namespace gaugix
