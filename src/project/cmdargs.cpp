/*
 * Turns the command line into the answers start-up asks for, and builds the version and help
 * texts. The constructor copies every argument after the program name into parameters_. Has
 * compares prefixes without ASCII case, while HasExactly compares whole strings. Language and
 * CaptureFile scan all parameters and keep the last match. ProjectParameter accepts only a first
 * parameter that is no option and ends in ".gaux", and LocateProject then turns such a name into
 * an absolute file name and its directory.
 */
#include "project/cmdargs.h"

#include <algorithm>
#include <array>

#include "project/asciicase.h"
#include "project/filenames.h"

namespace gaugix {

namespace {

// Compared with ends_with, so case counts and "kessel.GAUX" is not taken as a project.
constexpr std::string_view kProjectExtension = ".gaux";

}  // namespace

// The system and the architecture are chosen independently and joined by a blank, so an arm64
// Linux build gives "Linux arm64". An unknown architecture leaves only the system name.
std::string PlatformName() {
#if defined(_WIN32)
    std::string system = "Windows";
#elif defined(__APPLE__)
    std::string system = "macOS";
#elif defined(__linux__)
    std::string system = "Linux";
#elif defined(__FreeBSD__)
    std::string system = "FreeBSD";
#else
    std::string system = "Unix";
#endif
#if defined(__x86_64__) || defined(_M_X64)
    return system + " x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return system + " arm64";
#elif defined(__i386__) || defined(_M_IX86)
    return system + " x86";
#elif defined(__arm__)
    return system + " arm";
#else
    return system;
#endif
}

std::string VersionLine() {
    return std::string(kProgramName) + " " + std::string(kProgramVersion) + " (" + PlatformName() +
           ")";
}

// The text is fixed and does not follow the -lang option.
std::string HelpText() {
    return "Aufruf: gaugix [PROJEKT.gaux] [OPTIONEN]\n"
           "\n"
           "Startet Gaugix, lädt optional ein Projekt und wählt die Startart.\n"
           "\n"
           "  PROJEKT.gaux   dieses Projekt laden (nur als erster Parameter)\n"
           "  -lang=de       Oberfläche auf Deutsch\n"
           "  -lang=en       Oberfläche auf Englisch\n"
           "  -lang=zh       Oberfläche auf Chinesisch\n"
           "  -fullscreen    Vollbild\n"
           "  -fullwindow    Vollfenster\n"
           "  -runmode       in den Modus \"Ausführen\" wechseln (nach einem Projekt)\n"
           "  -connect       \"Ausführen\" und alle Schnittstellen verbinden (nach einem Projekt)\n"
           "  -quickview     \"Ausführen\" mit der Schnellansicht aller empfangenen Kanäle,\n"
           "                 verbunden; ohne Projekt mit den Schnittstellen des zuletzt\n"
           "                 benutzten Projekts\n"
           "  -capture=DATEI jeden empfangenen Befehl in DATEI mitschneiden (Mitschnitt)\n"
           "  --demo         das Demo-Panel als Kopie in ~/Gaugix/demo mit dem Gerätesimulator\n"
           "                 öffnen und verbinden\n"
           "  -h, --help     diese Hilfe zeigen und beenden\n"
           "  --version      die Version zeigen und beenden\n"
           "  --check PROJEKT.gaux [--feed DATEI [--record DATEI]]\n"
           "                 Projekt ohne Fenster laden und übersetzen, optional die Zeilen\n"
           "                 der DATEI als Empfang einspeisen; eine Zeile je Instrument\n"
           "                 ausgeben (Exit 0: alles übersetzt, 1: Fehler, 2: nicht lesbar);\n"
           "                 mit --record schreiben die Dateirekorder des Projekts dabei\n"
           "                 in DATEI (weitere in DATEI-2, DATEI-3 ...), die Zeit aus der\n"
           "                 ersten Spalte eines Mitschnitts\n"
           "\n"
           "Beispiel: gaugix anlage/kessel.gaux -connect\n"
           "Die globalen Einstellungen liegen in \"gaugix.settings\" im Arbeitsverzeichnis,\n"
           "wenn es dort eine solche Datei gibt, sonst im Konfigurationsordner des Benutzers\n"
           "(~/.config/Gaugix/gaugix.settings).\n";
}

// Index 0 is the program name and is skipped, so an argc of 0 or 1 leaves no parameters.
CmdArgs::CmdArgs(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        parameters_.emplace_back(argv[i]);
}

bool CmdArgs::Has(std::string_view option) const {
    // A prefix test in any position: "-lang=english" counts as "-lang=en", and so does any longer
    // word beginning with an option.
    return std::any_of(parameters_.begin(), parameters_.end(), [option](const std::string& p) {
        return StartsWithIgnoringCase(p, option);
    });
}

bool CmdArgs::HasExactly(std::string_view option) const {
    // Whole string with case counting, so "--Version" does not match "--version".
    return std::find(parameters_.begin(), parameters_.end(), option) != parameters_.end();
}

std::string CmdArgs::CaptureFile() const {
    constexpr std::string_view kOption = "-capture=";
    std::string file;
    for (const std::string& p : parameters_) {
        // There is no break, so later parameters overwrite earlier ones: "-capture=a -capture=b"
        // gives "b", and a bare "-capture=" gives an empty name, the same as none.
        if (StartsWithIgnoringCase(p, kOption)) file = p.substr(kOption.size());
    }
    return file;
}

std::string CmdArgs::Language() const {
    std::string language;
    // Each code found overwrites the previous one, so the fixed order de, en, zh decides and not
    // the command-line order: "-lang=zh -lang=de" yields "zh".
    for (const std::string_view code : std::array<std::string_view, 3>{"de", "en", "zh"}) {
        if (Has("-lang=" + std::string(code))) language = code;
    }
    return language;
}

bool CmdArgs::FirstIsNoOption() const {
    // An empty first parameter has no leading '-' and so counts as no option.
    return !parameters_.empty() && !parameters_.front().starts_with('-');
}

std::string CmdArgs::ProjectParameter() const {
    if (!FirstIsNoOption()) return {};
    const std::string& first = parameters_.front();
    // A first parameter without ".gaux" gives no project, yet RunMode and Connect still hold for
    // it, since they test only FirstIsNoOption.
    return first.ends_with(kProjectExtension) ? first : std::string();
}

char NativeSeparator() {
#if defined(_WIN32)
    return '\\';
#else
    return '/';
#endif
}

ProjectLocation LocateProject(std::string_view parameter, std::string_view workingDirectory,
                              char separator) {
    std::string name(parameter);
    if (separator == '/') std::replace(name.begin(), name.end(), '\\', '/');
    std::string directory(workingDirectory);
    // The separator is added only when none ends the directory, so an empty working directory
    // becomes just the separator: "a.gaux" turns into "/a.gaux".
    if (directory.empty() || (directory.back() != '/' && directory.back() != '\\')) {
        directory += separator;
    }
    // A relative name lies in the working directory. It is made absolute here, because the
    // project's directory is kept in the settings file and a later start may run elsewhere.
    const bool absolute =
        name.starts_with('/') || name.starts_with('\\') || (name.size() >= 2 && name[1] == ':');
    // Any character before a ':' counts as a drive here. Example: "anlage/kessel.gaux" in
    // "/home/u" becomes "/home/u/anlage/kessel.gaux".
    if (!absolute) name = directory + name;
    // The directory comes from ExtractPath, which is empty when the last component has no ".":
    // "/x/kessel" gives an empty path.
    return {name, ExtractPath(name)};
}

}  // namespace gaugix
