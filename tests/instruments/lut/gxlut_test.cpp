// The lookup table instrument: loading its file with the status texts, the function in
// formulas fed by a real UDP port, registration under its name, compile state, labels, its
// file section and file values no editor would write.
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "formula/lexer.h"
#include "instruments/led/ledtesting.h"
#include "instruments/lut/gxlut.h"
#include "instruments/lut/lutproperties.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/sectiontext.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LinkedRig;

// A project directory of its own with the table files a test writes, removed afterwards.
class ProjectDir {
  public:
    // The directory name carries the current test's name, the suffix and the process id, so tests
    // and concurrent runs do not share files, and one test can hold two directories through the
    // suffix.
    explicit ProjectDir(const std::string& suffix = "") {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("gaugix-lut-" + std::string(test->name()) +
                                                         suffix + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    // remove_all also deletes every table file a test wrote.
    ~ProjectDir() { std::filesystem::remove_all(dir_); }
    // Copies are deleted so that only one object removes the directory.
    ProjectDir(const ProjectDir&) = delete;
    ProjectDir& operator=(const ProjectDir&) = delete;

    // The project path as the program keeps it: with its trailing separator.
    std::string Path() const { return dir_.string() + "/"; }
    // Binary mode writes the text byte for byte, keeping "\r\n" and a byte-order mark as the cases
    // give them; the full path is returned.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    // A table that points to this directory, as the file set and the page leave it.
    GXLUT* AddTable(InstrumentRig& rig, const std::string& name, const std::string& file) const {
        auto* table = rig.Add<GXLUT>();
        table->SetDenom(name);
        // The callback captures a copy of the path, so it does not refer back to this object.
        table->SetProjectPath([path = Path()] { return path; });
        // The file name goes through the property, as the page writes it, rather than through a
        // setter.
        LutProperties::FileName().write(*table, 0, file);
        return table;
    }

  private:
    std::filesystem::path dir_;
};

// Builds lines "i 1" with strictly rising X. ManyLines(3) gives "0 1\n1 1\n2 1\n", and 11 bytes
// per line is reserved up front.
std::string ManyLines(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 11);
    for (int i = 0; i < count; ++i) {
        text += std::to_string(i);
        text += " 1\n";
    }
    return text;
}

TEST(GXLUT, LoadingGivesItsStatusText) {
    ProjectDir project;
    const std::string good = "0 0\n10 100\n20 400\n";
    // A directory named like a table file makes opening that name fail the same way a missing file
    // does.
    std::filesystem::create_directories(project.Path() + "folder.txt");
    const struct {
        const char* what;
        std::string name;  // as typed
        std::string text;  // written to "t.txt" in the project directory, if not empty
        const char* status;
        const char* reason;  // the line at fault where there is one
        int lines;
    } cases[] = {
        {"no name", "", good, "Keine Datei angegeben!", "Keine Datei angegeben!", 0},
        {"only blanks", " \t ", good, "Keine Datei angegeben!", "Keine Datei angegeben!", 0},
        {"missing file", "missing.txt", good, "Fehler beim Öffnen der Datei.",
         "Fehler beim Öffnen der Datei.", 0},
        {"a directory", "folder.txt", good, "Fehler beim Öffnen der Datei.",
         "Fehler beim Öffnen der Datei.", 0},
        {"a bare name in the project directory", "t.txt", good, "Anforderungen erfüllt.", "", 3},
        {"blanks and TAB around the name", "\t t.txt \r\n", good, "Anforderungen erfüllt.", "", 3},
        {"a path used as it is", project.Path() + "t.txt", good, "Anforderungen erfüllt.", "", 3},
        {"saved with a byte-order mark", "t.txt", "\xEF\xBB\xBF" + good, "Anforderungen erfüllt.",
         "", 3},
        {"semicolon", "t.txt", "1,5;2,5\n", "Fehler beim Laden der Datei",
         "Zeile 1: kein Leerzeichen oder Tabulator zwischen X und Y", 0},
        {"X no number", "t.txt", "0 0\n1 1\nzwei 2\n", "Fehler beim Laden der Datei",
         "Zeile 3: X ist keine Zahl", 0},
        {"Y no number", "t.txt", "0 0\n1 1e999\n", "Fehler beim Laden der Datei",
         "Zeile 2: Y ist keine Zahl", 0},
        {"a line too long", "t.txt", "0 0\n1 " + std::string(2000, '1') + "\n",
         "Fehler beim Laden der Datei", "Zeile 2: länger als 1024 Zeichen", 0},
        {"not ascending", "t.txt", "1 1\n1 2\n2 3\n", "Fehler: Indexwerte müssen aufsteigend sein.",
         "Zeile 2: X nicht aufsteigend", 0},
        {"empty file", "t.txt", "", "Fehler: Die Datei enthält keine Tabellenwerte.",
         "Fehler: Die Datei enthält keine Tabellenwerte.", 0},
        {"too many lines", "t.txt", ManyLines(LutTable::kMaxLines + 1),
         "Fehler beim Laden der Datei", "Zeile 1000001: mehr als 1000000 Zeilen", 0},
    };
    // One table is reused for every case, so a failing case also shows that a failed load drops
    // what the previous case loaded: the first "semicolon" case follows a good one and expects
    // size 0.
    InstrumentRig rig;
    GXLUT* table = project.AddTable(rig, "Kennlinie", "");
    // With an empty name and no PrepareLUT yet, neither the status nor the reason is set.
    EXPECT_EQ(table->StatusText(), "");
    EXPECT_EQ(table->Reason().toStdString(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is rewritten in every case, even when the typed name points elsewhere.
        project.Write("t.txt", c.text);
        table->SetFileName(c.name);
        EXPECT_EQ(table->PrepareLUT(), c.lines > 0);
        EXPECT_EQ(table->StatusText(), c.status);
        EXPECT_EQ(table->Reason().toStdString(), c.reason);
        EXPECT_EQ(table->TableLoaded(), c.lines > 0);
        EXPECT_EQ(table->Table()->Size(), c.lines);
        // Without loaded lines, a lookup yields NaN; with any loaded table, it yields a number.
        EXPECT_EQ(std::isnan(table->Lookup(5)), c.lines == 0);
    }
}

// The table's function in display formulas, the values arriving from a device through a real
// UDP port: one table without and one with interpolation on the same file.
TEST(GXLUT, FormulasLookUpValuesArrivingThroughUdp) {
    // Without interpolation the Y of the line at or below x is taken; with it, the Y is linear
    // between lines. For 15 between (10,100) and (20,400), that gives 100 and 100 + 5/10·300 =
    // 250. Below the first line or above the last, both give the end Y. The "empty third line"
    // case gives 100 for 25, so reading stops at the blank line.
    const struct {
        const char* what;
        std::string text;
        const char* sent;
        double plain;  // NaN: the formulas do not compile
        double interpolated;
    } cases[] = {
        {"between lines", "0 0\n10 100\n20 400\n", "5", 0, 50},
        {"between later lines", "0 0\n10 100\n20 400\n", "15", 100, 250},
        {"below", "0 0\n10 100\n20 400\n", "-3", 0, 0},
        {"above", "0 0\n10 100\n20 400\n", "25", 400, 400},
        {"on a line", "0 0\n10 100\n20 400\n", "10", 100, 100},
        {"X unlike line numbers", "1000 1\n2000 2\n", "1500", 1, 1.5},
        {"uneven X", "0 0\n8 1\n8,5 2\n9 3\n10 4\n", "7", 0, 0.875},
        {"TAB and comma decimals", "1,5\t2,5\n3,5\t4,5\n", "2,5", 2.5, 3.5},
        {"empty third line", "0 0\n10 100\n\n20 400\n", "25", 100, 100},
        {"one line", "5 42\n", "-7", 42, 42},
        {"semicolon", "1,5;2,5\n", "1", NAN, NAN},
        {"not ascending", "1 1\n1 2\n2 3\n", "1", NAN, NAN},
        {"too many lines", ManyLines(LutTable::kMaxLines + 1), "1", NAN, NAN},
    };
    ProjectDir project;
    LinkedRig rig;
    // Both tables read the same file and differ only in interpolation.
    GXLUT* steps = project.AddTable(rig, "Stufen", "kennlinie.txt");
    GXLUT* line = project.AddTable(rig, "Linie", "kennlinie.txt");
    line->SetInterpolate(true);
    auto* plain = rig.Add<GXNumericDisp>();
    auto* interpolated = rig.Add<GXNumericDisp>();
    // Incremented before use, so each case reads a channel of its own, starting with 11.
    int channel = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hub is disconnected before the file changes, since a later test shows that loading
        // while connected keeps the old table.
        rig.hub->Disconnect();
        project.Write("kennlinie.txt", c.text);
        ++channel;
        // One formula calls the name in lower case and the other in capitals, both differing from
        // the stored names, so calls match regardless of case.
        plain->SetSource("stufen(#" + std::to_string(channel) + ")");
        interpolated->SetSource("LINIE(#" + std::to_string(channel) + ")");
        // Connect compiles every formula, which is where the rewritten file and the new sources
        // are read.
        ASSERT_TRUE(rig.Connect());
        // -1 marks each value as not yet received; no expected result is -1, so the wait below
        // ends only on a fresh value.
        plain->StoreValue(-1);
        interpolated->StoreValue(-1);
        const bool usable = !std::isnan(c.plain);
        EXPECT_EQ(steps->Compiled, usable);
        EXPECT_EQ(plain->Compiled, usable);
        EXPECT_EQ(interpolated->Compiled, usable);
        if (!usable) continue;
        // For the first case the datagram is "#11F5;".
        rig.DeviceSends("#" + std::to_string(channel) + "F" + c.sent + ";");
        EXPECT_TRUE(testing::WaitFor(
            [&] { return plain->GetValue() != -1 && interpolated->GetValue() != -1; }, 5000));
        EXPECT_DOUBLE_EQ(plain->GetValue(), c.plain);
        EXPECT_DOUBLE_EQ(interpolated->GetValue(), c.interpolated);
    }
}

// A table is callable only while enabled, usable and alone with its name (in any case); the
// registered name is cut to 20 characters.
TEST(GXLUT, RegistrationByNameAndState) {
    // Names that differ only in case count as one name, and none of them compiles. With 21 letters
    // the table itself still compiles; only the call with the full name fails.
    const struct {
        const char* what;
        std::vector<std::string> names;
        bool disabled;
        const char* formula;
        bool tablesCompiled;
        bool formulaCompiled;
    } cases[] = {
        {"one table", {"Curve"}, false, "curve(#1)", true, true},
        {"called in capitals", {"Curve"}, false, "CURVE(#1)", true, true},
        {"disabled", {"Curve"}, true, "curve(#1)", false, false},
        {"two tables, one name", {"Tab", "tab"}, false, "tab(#1)", false, false},
        {"three tables, one name", {"Tab", "TAB", "tab"}, false, "tab(#1)", false, false},
        {"a name of 21 letters",
         {"Abcdefghijklmnopqrstu"},
         false,
         "abcdefghijklmnopqrstu(#1)",
         true,
         false},
        {"a name of 20 letters",
         {"Abcdefghijklmnopqrst"},
         false,
         "abcdefghijklmnopqrst(#1)",
         true,
         true},
    };
    ProjectDir project;
    project.Write("t.txt", "0 0\n10 100\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig per case keeps the names of earlier cases from clashing.
        InstrumentRig rig;
        std::vector<GXLUT*> tables;
        for (const std::string& name : c.names) {
            tables.push_back(project.AddTable(rig, name, "t.txt"));
            tables.back()->SetDisabled(c.disabled);
        }
        auto* display = rig.Add<GXNumericDisp>(c.formula);
        rig.manager.CompileAll();
        for (const GXLUT* table : tables)
            EXPECT_EQ(table->Compiled, c.tablesCompiled);
        EXPECT_EQ(display->Compiled, c.formulaCompiled);
        if (c.formulaCompiled) {
            // The command goes straight to the hub without a port. 15 lies above the last line,
            // 10, so the plain lookup gives that line's 100.
            rig.hub->ParseCommand("#1F15;", nullptr, true);
            EXPECT_EQ(display->GetValue(), 100);
        }
    }
}

TEST(GXLUT, FrameShowsWhetherTheTableIsCallable) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    const struct {
        const char* what;
        const char* name;
        const char* file;
        bool disabled;
        Color frame;
        const char* tip;
    } cases[] = {
        {"callable", "Gut", "good.txt", false, kGreen, ""},
        {"disabled", "Aus", "bad.txt", true, kSilver, ""},
        {"no name", "", "good.txt", false, kSilver, ""},
        {"no file", "Leer", "", false, kRed, "Keine Datei angegeben!"},
        {"file not ascending", "Falsch", "bad.txt", false, kRed, "Zeile 2: X nicht aufsteigend"},
        {"file with a broken line", "Kaputt", "broken.txt", false, kRed,
         "Zeile 3: Y ist keine Zahl"},
        {"same name as the next", "Doppelt", "good.txt", false, kRed,
         "Der Name ist nicht eindeutig."},
        {"same name as the one before", "doppelt", "good.txt", false, kRed,
         "Der Name ist nicht eindeutig."},
    };
    // The frames and tips are only checked after the compile states are shown, since showing them
    // is what sets them.
    ProjectDir project;
    project.Write("good.txt", "0 0\n1 1\n");
    project.Write("bad.txt", "1 0\n0 1\n");
    project.Write("broken.txt", "0 0\n1 1\n2 zwei\n");
    InstrumentRig rig;
    std::vector<GXLUT*> tables;
    for (const auto& c : cases) {
        tables.push_back(project.AddTable(rig, c.name, c.file));
        tables.back()->SetDisabled(c.disabled);
    }
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(tables[i]->PenColor(), cases[i].frame);
        EXPECT_EQ(tables[i]->toolTip(), cases[i].tip);
    }
    rig.walks.HideAllCompileStates();
    // Hiding the compile states returns even a callable table's frame to the default silver.
    EXPECT_EQ(tables[0]->PenColor(), kSilver);
}

// A formula that calls a table whose file was refused fails with the table's own reason, which
// its instrument shows as its tool tip; a word that names no refused table keeps the lexer's
// message.
TEST(GXLUT, FormulasCallingARefusedTableTellItsReason) {
    // Words that name no refused table keep this lexer message.
    const std::string unknown(Lexer::kUnclassifiable);
    const struct {
        const char* formula;
        std::string tip;  // "": compiled
    } cases[] = {
        {"gut(#1)", ""},
        {"falsch(#1)", "Zeile 2: X nicht aufsteigend"},
        {"1 + FALSCH(#1) * 2", "Zeile 2: X nicht aufsteigend"},
        {"gut(#1) + kaputt(#1)", "Zeile 3: Y ist keine Zahl"},
        {"ohnedatei(#1)", "Keine Datei angegeben!"},
        {"falschx(#1)", unknown},
        {"fals(#1)", unknown},
        {"doppelt(#1)", unknown},
        {"aus(#1)", unknown},
    };
    ProjectDir project;
    project.Write("good.txt", "0 0\n1 1\n");
    project.Write("bad.txt", "1 0\n0 1\n");
    project.Write("broken.txt", "0 0\n1 1\n2 zwei\n");
    InstrumentRig rig;
    project.AddTable(rig, "Gut", "good.txt");
    project.AddTable(rig, "Falsch", "bad.txt");
    project.AddTable(rig, "Kaputt", "broken.txt");
    project.AddTable(rig, "OhneDatei", "");
    project.AddTable(rig, "Doppelt", "good.txt");
    project.AddTable(rig, "doppelt", "good.txt");
    project.AddTable(rig, "Aus", "bad.txt")->SetDisabled(true);
    std::vector<GXNumericDisp*> displays;
    for (const auto& c : cases)
        displays.push_back(rig.Add<GXNumericDisp>(c.formula));
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < displays.size(); ++i) {
        SCOPED_TRACE(cases[i].formula);
        EXPECT_EQ(displays[i]->Compiled, cases[i].tip.empty());
        EXPECT_EQ(displays[i]->CompileError, cases[i].tip);
        EXPECT_EQ(displays[i]->toolTip().toStdString(), cases[i].tip);
    }
}

// Every file a project names lies in the project directory, also with directories in its name
// ("\" as well as "/"); a table file only in the working directory is taken from there.
TEST(GXLUT, TableFileLiesInTheProjectDirectory) {
    ProjectDir project;
    ProjectDir work("-work");
    // The subdirectory must exist before Write puts a file into it.
    std::filesystem::create_directories(project.Path() + "tabellen");
    project.Write("tabellen/k.txt", "0 0\n10 100\n");
    project.Write("both.txt", "0 0\n10 100\n");
    work.Write("both.txt", "0 0\n10 200\n");
    work.Write("work.txt", "0 0\n10 300\n");
    const struct {
        const char* what;
        const char* name;
        double at10;  // NaN: not loaded
    } cases[] = {
        {"with a directory", "tabellen/k.txt", 100},
        {"with a Windows directory", "tabellen\\k.txt", 100},
        {"in both places", "both.txt", 100},
        {"only in the working directory", "work.txt", 300},
        {"nowhere", "tabellen/missing.txt", NAN},
    };
    // The working directory is restored at the end, before the ProjectDir destructors run, so the
    // directory being removed is not the current one.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    InstrumentRig rig;
    GXLUT* table = project.AddTable(rig, "Kennlinie", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table->SetFileName(c.name);
        // On failure the message adds the path that was tried.
        EXPECT_EQ(table->PrepareLUT(), !std::isnan(c.at10)) << table->TablePath();
        if (std::isnan(c.at10)) {
            EXPECT_EQ(table->StatusText().toStdString(), "Fehler beim Öffnen der Datei.");
        } else {
            EXPECT_EQ(table->Lookup(10), c.at10);
        }
    }
    std::filesystem::current_path(previous);
}

// While the hub is connected the lookups read the table: loading then changes nothing.
TEST(GXLUT, LoadingWhileConnectedLeavesTheTableAlone) {
    ProjectDir project;
    project.Write("t.txt", "0 0\n10 100\n");
    LinkedRig rig;
    GXLUT* table = project.AddTable(rig, "Kurve", "t.txt");
    auto* display = rig.Add<GXNumericDisp>("kurve(#3)");
    ASSERT_TRUE(rig.Connect());
    // The shared pointer is kept to compare identity after the reload attempt.
    const std::shared_ptr<const LutTable> loaded = table->Table();
    project.Write("t.txt", "rubbish");
    table->SetFileName("other.txt");
    // PrepareLUT still reports success and keeps the same table object, although the new name
    // points to a missing file and the old file now holds rubbish.
    EXPECT_TRUE(table->PrepareLUT());
    EXPECT_EQ(table->Table(), loaded);
    EXPECT_EQ(table->StatusText(), "Anforderungen erfüllt.");
    // 12 lies above the last line of the table read before connecting, so the display shows that
    // line's 100.
    rig.DeviceSends("#3F12;");
    EXPECT_TRUE(testing::WaitFor([&] { return display->GetValue() == 100; }, 5000));
}

TEST(GXLUT, LabelsShowNameAndFile) {
    InstrumentRig rig;
    // The sheet is shown so the table widget can be shown and grabbed.
    rig.sheet.show();
    auto* table = rig.Add<GXLUT>();
    table->show();
    EXPECT_EQ(table->Denom, "LUT");
    EXPECT_EQ(table->size(), QSize(150, 40));
    EXPECT_EQ(table->FrameWidth(), 4);
    EXPECT_EQ(table->Kind, 18);
    EXPECT_EQ(table->Mode, InputMode::None);
    EXPECT_EQ(table->CaptionLabel().text, "LUT");
    // The file name is stored with its surrounding blanks trimmed, and the label shows the trimmed
    // name.
    table->SetFileName("  kennlinie.txt ");
    EXPECT_EQ(table->FileName(), "kennlinie.txt");
    EXPECT_EQ(table->FileLabel().text, "kennlinie.txt");
    table->SetShowName(false);
    EXPECT_EQ(table->CaptionLabel().text, "");
    table->SetShowName(true);
    table->SetDenom("Kennlinie");
    EXPECT_EQ(table->CaptionLabel().text, "Kennlinie");
    table->SetSizeX(200);
    // After widening to 200, both labels span from kTextLeft to 196; QRect's right() is left +
    // width − 1, hence the + 1, which puts the edge 3 pixels inside the width.
    for (const auto* label : {&table->CaptionLabel(), &table->FileLabel()}) {
        EXPECT_EQ(label->rect.left(), GXLUT::kTextLeft);
        EXPECT_EQ(label->rect.right() + 1, 200 - 3);
    }
    EXPECT_GT(table->FileLabel().rect.top(), table->CaptionLabel().rect.top());
    EXPECT_FALSE(table->grab().isNull());
}

// Every key away from its default, in the written order, read into a new table.
TEST(GXLUT, FileSectionRoundTripsEveryKeyInItsOrder) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    fileLoad.SetProjectPath("/projekte/kessel/");
    // The factory returns nullptr because the set is only used to write and read sections, never
    // to create instruments.
    const FLSet& set = GXLUT::AddFileSet(fileLoad, [] { return nullptr; });
    auto* a = rig.Add<GXLUT>();
    a->SetDisabled(true);
    a->SetDenom("Kennlinie");
    a->SetShowName(false);
    a->SetPositionX(30);
    a->SetPositionY(40);
    a->SetSizeX(250);
    a->SetSizeY(60);
    a->SetFileName("kennlinie 1.txt");
    a->SetInterpolate(true);
    a->SetHideInRun(true);
    // Only keys away from their defaults are expected, in exactly this written order.
    EXPECT_EQ(testing::SectionKeys(set, *a),
              (std::vector<std::string>{"disabled", "denom", "showDenom", "position", "size",
                                        "filename", "interpolate", "hideInRun"}));
    auto* b = rig.Add<GXLUT>();
    // As the program wires every instrument it creates.
    b->SetProjectPath([&fileLoad] { return fileLoad.ProjectPath(); });
    testing::CopyThroughSection(set, *a, *b);
    // b writes the same lines as a, so reading lost nothing.
    EXPECT_EQ(testing::SectionLines(set, *b), testing::SectionLines(set, *a));
    EXPECT_TRUE(b->Disabled);
    EXPECT_EQ(b->Denom, "Kennlinie");
    EXPECT_FALSE(b->ShowName());
    EXPECT_EQ(b->geometry(), QRect(30, 40, 250, 60));
    EXPECT_EQ(b->FileName(), "kennlinie 1.txt");
    EXPECT_TRUE(b->Interpolate());
    EXPECT_TRUE(b->HideInRun);
    // A bare name read from a file lives in the project directory.
    EXPECT_EQ(b->TablePath(), "/projekte/kessel/kennlinie 1.txt");
    // The path is resolved on each call through the callback, so changing the project path changes
    // TablePath without any reload.
    fileLoad.SetProjectPath("/anderswo/");
    EXPECT_EQ(b->TablePath(), "/anderswo/kennlinie 1.txt");
}

// Values no editor would produce: trimmed, cut or ignored, never a crash.
TEST(GXLUT, HostileFileValues) {
    const std::string longName(100000, 'x');
    const struct {
        std::string entries;
        std::string fileName;
        bool interpolate;
    } cases[] = {
        {"filename \"\x01\x02 a.txt \x7F\"\r\n", "a.txt \x7F", false},
        {"filename \"" + longName + "\"\r\n", std::string(GXLUT::kMaxFileName, 'x'), false},
        {"filename 17\r\ninterpolate 17\r\n", "", false},
        {"interpolate \"ja\"\r\nfilename \"\"\r\n", "", false},
        {"interpolate true\r\n", "", true},
        {"size x=-5 y=99999\r\nposition x=2000000000 y=-2000000000\r\n", "", false},
    };
    InstrumentRig rig;
    ProjectFile fileLoad;
    const FLSet& set = GXLUT::AddFileSet(fileLoad, [] { return nullptr; });
    for (const auto& c : cases) {
        // Only the first 40 characters go into the trace, so the long name does not flood the
        // output.
        SCOPED_TRACE(c.entries.substr(0, 40));
        auto* table = rig.Add<GXLUT>();
        testing::LoadSection(set, *table, c.entries);
        EXPECT_EQ(table->FileName(), c.fileName);
        EXPECT_EQ(table->Interpolate(), c.interpolate);
        // Extreme size and position values must not leave a negative width.
        EXPECT_GE(table->width(), 0);
        // Preparing each table after loading exercises the stored name, and none of these cases
        // ends with a loaded table.
        table->PrepareLUT();
        EXPECT_FALSE(table->TableLoaded());
    }
}

}  // namespace
}  // namespace gaugix
