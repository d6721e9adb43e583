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

// "gaugix --check PROJECT [--feed FILE]": loads a project into the core and sheets of its own
// on a widget that is never shown (no main window), compiles it as entering run mode does,
// optionally hands the lines of a feed file to the hub as simulated receives, and writes one line
// per instrument:
//
//   sheet <TAB> section <TAB> name <TAB> state <TAB> value [<TAB> error]
//
// sheet counts from 1; state is ok, empty, error, disabled, or "-" for a kind without a
// source; value is the number as the program formats it with "." ("nan", "inf", "-inf"), a
// text in double quotes, or "-" for a kind without input. Backslash, tab, CR and LF are
// escaped in every field, a double quote inside a text as \", so one instrument is one line.
// User-interface thread; the hub stays disconnected.
class ProjectCheck {
  public:
    enum ExitCode { kAllCompiled = 0, kCompileErrors = 1, kUnreadable = 2 };

    // Makes the sheets and attaches them to `core`, which has none yet; the core outlives the
    // check.
    explicit ProjectCheck(AppCore& core);
    ~ProjectCheck();

    // `feedFile` empty: no feed. Problems with the files go to `err`.
    int Run(const std::string& projectFile, const std::string& feedFile, std::ostream& out,
            std::ostream& err);

    // The pieces of a line, for tests.
    static std::string Escape(std::string_view field);
    static std::string StateText(const GXElement& element);
    static std::string ValueText(const GXElement& element);
    // Whether the instrument counts against the exit code: enabled, with a source, and not
    // compiled.
    static bool Failed(const GXElement& element);

  private:
    bool Feed(const std::string& feedFile, std::ostream& err);
    AppCore& core_;
    std::unique_ptr<QWidget> host_;
    std::unique_ptr<SheetList> sheets_;
};

}  // namespace gaugix
