#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace gaugix {

class AppCore;
class GXElement;
class SheetList;

// "gaugix --check PROJECT [--feed FILE [--record FILE]]": loads a project into the core and sheets
// of its own on a widget that is never shown (no main window), compiles it as entering run mode
// does, optionally hands the lines of a feed file to the hub as simulated receives, and writes one
// line per instrument:
//
//   sheet <TAB> section <TAB> name <TAB> state <TAB> value [<TAB> error]
//
// sheet counts from 1; state is ok, empty, error, disabled, or "-" for a kind without a
// source. An instrument is judged by the formulas it uses as it is set up (its own and its
// sub-elements', only those of its mode for an instrument that shows, sends or both): error
// when one fails (the error is that one's first message), empty when none has a source. A
// lookup table is ok when formulas can call it, error with its reason when not, empty without
// a name. value is the number as the program formats it with "." ("nan", "inf", "-inf"), a
// text in double quotes, or "-" for a kind without input. Backslash, tab, CR and LF are
// escaped in every field, a double quote inside a text as \", so one instrument is one line.
// The exit code says whether any instrument is in error. User-interface thread; the hub stays
// disconnected.
//
// A feed line that is a capture line carries its time: the run clock stands at it while the
// line is applied. With a record file, the project's recorders write while the feed runs, the
// first to that file, each further one to the same name with "-2", "-3" ... before the suffix;
// so a capture and a project give the recorders' files without a display.
class ProjectCheck {
  public:
    enum ExitCode { kAllCompiled = 0, kCompileErrors = 1, kUnreadable = 2 };

    // Makes the sheets and attaches them to `core`, which has none yet; the core outlives the
    // check.
    explicit ProjectCheck(AppCore& core);
    ~ProjectCheck();

    // `feedFile` empty: no feed. Problems with the files go to `err`.
    int Run(const std::string& projectFile, const std::string& feedFile, std::ostream& out,
            std::ostream& err, const std::string& recordFile = {});

    // The file of the n-th recorder (1-based) for `recordFile`.
    static std::string NumberedFile(const std::string& recordFile, int n);

    // An instrument's state and, in state error, its error message.
    struct Verdict {
        std::string state;
        std::string error;
    };

    // The pieces of a line, for tests.
    static std::string Escape(std::string_view field);
    static Verdict Judge(const GXElement& element);
    static std::string StateText(const GXElement& element) { return Judge(element).state; }
    static std::string ValueText(const GXElement& element);
    // Whether the instrument counts against the exit code: in state error.
    static bool Failed(const GXElement& element);

  private:
    bool Feed(const std::string& feedFile, const std::string& recordFile, std::ostream& err);
    AppCore& core_;
    std::unique_ptr<QWidget> host_;
    std::unique_ptr<SheetList> sheets_;
};

}  // namespace gaugix
