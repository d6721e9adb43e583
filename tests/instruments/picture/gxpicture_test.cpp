// The picture instrument: which picture a value shows and when it hides, the static picture,
// where the picture is drawn in each view mode, files it cannot read and when files are read,
// its file section and settings no file should hold.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "instruments/picture/gxpicture.h"
#include "instruments/picture/pictureproperties.h"
#include "picturetesting.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::PictureFiles;
using testing::ShownAt;

// Tests GXPicture: the static PictureFor and DrawRect rules, then instruments on an InstrumentRig
// that receive values, paint, report file problems and save. The instrument tests keep one order:
// add the instrument, set its count and its files against the project directory of PictureFiles,
// compile, choose run or edit mode with SetHiddenVisible, then parse commands through the hub and
// refresh before checking CurrentPic, visibility, the colour at the area centre and the tool tip.
// PictureProject writes, loads and saves a single project file so the file tests can check keys
// and exact bytes. kNaN is used as a value and as a start value that is not a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GXPicture, ValuesPickTheNextHigherPicture) {
    // Expected numbers: a value at or below 0 gives 0, any other rounds up to the next whole
    // number and is capped at the count, and a value at most 0.0000005 past a whole number stays
    // with it. So among 3, 1.01 gives 2, 1.0000005 gives 1, 7 gives 3, and NaN gives the last
    // picture.
    const struct {
        double value;
        int count;
        int picture;
    } cases[] = {
        {0, 3, 0},       {0.5, 3, 1},   {1, 3, 1},   {1.0000005, 3, 1}, {1.01, 3, 2},
        {2.2, 3, 3},     {7, 3, 3},     {-4, 3, 0},  {0.0000005, 3, 0}, {kNaN, 3, 3},
        {1e300, 10, 10}, {9.5, 10, 10}, {0.5, 1, 1}, {3, 1, 1},
    };
    for (const auto& c : cases) {
        // The streamed value and count name the failing row, which the line alone would not.
        EXPECT_EQ(GXPicture::PictureFor(c.value, c.count), c.picture)
            << c.value << " among " << c.count;
    }
}

// Three pictures on channel #5, in run mode unless the row is in edit mode; the rows run in
// order, as values arriving one after another.
TEST(GXPicture, ValueZeroHidesItInRunModeAndShowsPictureOneInEditMode) {
    PictureFiles files;
    InstrumentRig rig;
    rig.sheet.show();
    auto* picture = rig.Add<GXPicture>("#5");
    picture->show();
    // Stretch fills the whole area, so the centre pixel shows the current picture's colour.
    picture->SetViewMode(GXPicture::kStretch);
    picture->SetPicCount(3);
    const char* names[] = {"rot.png", "gruen.png", "blau.png"};
    // Picture numbers start at 1; each name is given relative to the project directory of files.
    for (int n = 1; n <= 3; ++n)
        picture->SetPictureFile(n, names[n - 1], files.Project());
    // The source must compile before any command is parsed, so the assert stops the test early if
    // it did not.
    rig.manager.CompileAll();
    ASSERT_TRUE(picture->Compiled);
    // Rows depend on the one before: a zero in run mode hides the picture but leaves CurrentPic at
    // what it last showed, 3 after the "#5F7;" row and 1 after the edit-mode zero, while in edit
    // mode the same zero shows picture 1.
    const struct {
        bool editMode;
        const char* command;
        int picture;
        bool visible;
    } cases[] = {
        {false, "#5F0,5;", 1, true}, {false, "#5F2,2;", 3, true}, {false, "#5F7;", 3, true},
        {false, "#5F0;", 3, false},  {false, "#5F2;", 2, true},   {true, "#5F0;", 1, true},
        {false, "#5F0;", 1, false},  {false, "#5F3;", 3, true},   {true, "#5F-1;", 1, true},
        {true, "#5F1,5;", 2, true},
    };
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.editMode ? " in edit mode" : " in run mode"));
        // Edit mode is SetHiddenVisible(true); it is set before each command so the row's mode is
        // in force when its value arrives.
        rig.walks.SetHiddenVisible(c.editMode);
        rig.hub->ParseCommand(c.command, nullptr, true);
        // The checks follow RefreshChanged, which brings the instrument up to date with the value
        // just parsed.
        rig.walks.RefreshChanged();
        EXPECT_EQ(picture->CurrentPic(), c.picture);
        EXPECT_EQ(picture->isVisible(), c.visible);
        // A hidden picture paints nothing, so its colour is checked only when visible; colours
        // follows the order of names, so picture n maps to colours[n - 1].
        if (c.visible) {
            EXPECT_EQ(ShownAt(*picture, picture->Area().center()), colours[c.picture - 1]);
        }
    }
}

// Without a source the picture never receives values: it shows the picture of its start
// value, after creation, a change of the start value and "Werte löschen" alike.
// Name "=" source when both are shown, else what is shown.
TEST(GXPicture, CaptionShowsNameAndSourceAsChosen) {
    InstrumentRig rig;
    auto* picture = rig.Add<GXPicture>("#5");
    // The name that the caption puts before "=" and the source.
    picture->SetDenom("Lampe");
    const struct {
        bool showName, showSource;
        const char* caption;
    } cases[] = {
        {true, true, "Lampe=#5"}, {true, false, "Lampe"}, {false, true, "=#5"}, {false, false, ""}};
    for (const auto& c : cases) {
        picture->SetShowDenom(c.showName);
        picture->SetShowSource(c.showSource);
        // Both flags are set for every row, so no row inherits the previous row's choice.
        EXPECT_EQ(picture->CaptionText(), c.caption) << c.showName << c.showSource;
    }
}

TEST(GXPicture, StaticPictureShowsTheStartValuesPicture) {
    PictureFiles files;
    // Only picture 1 has a file, yet the empty pictures still count: 2.5 picks 3 and 9 is capped
    // at 3, while 0 shows picture 1 in edit mode and hides the instrument in run mode.
    const struct {
        double startValue;
        int picture;
        bool hiddenInRun;
    } cases[] = {{1.0, 1, false}, {2.0, 2, false}, {2.5, 3, false}, {9, 3, false}, {0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startValue);
        // A new rig for each row, so each starts from a new instrument with start value 1.0 and
        // picture 1.
        InstrumentRig rig;
        rig.sheet.show();
        auto* picture = rig.Add<GXPicture>();
        picture->show();
        EXPECT_EQ(picture->StartValue, 1.0);
        EXPECT_EQ(picture->CurrentPic(), 1);
        picture->SetPicCount(3);
        picture->SetPictureFile(1, "rot.png", files.Project());
        picture->SetStartValue(c.startValue);
        EXPECT_EQ(picture->CurrentPic(), c.picture) << "in edit mode";
        // SetHiddenVisible(false) is run mode; compiling with no source sets SourceEmpty, so no
        // value reaches the picture through the hub.
        rig.walks.SetHiddenVisible(false);
        rig.manager.CompileAll();
        EXPECT_TRUE(picture->SourceEmpty);
        // After ResetAllValues the picture still follows the start value.
        rig.walks.ResetAllValues();
        rig.walks.RefreshChanged();
        EXPECT_EQ(picture->CurrentPic(), c.picture) << "in run mode";
        EXPECT_EQ(picture->isVisible(), !c.hiddenInRun);
    }
}

TEST(GXPicture, DrawRectCoversFillsOrFitsTheAreaByMode) {
    const QRect area(6, 6, 200, 288);
    // Area 200x288 at (6,6). Fit scales by the larger ratio so the picture covers the area:
    // 400x200 takes 288/200 = 1.44 and becomes 576x288, and 100x400 takes 200/100 = 2 and becomes
    // 200x800. Fixed width scales 400x200 to 200x100, fixed height scales 100x400 to 72x288, and
    // an empty picture gives an empty rectangle.
    const struct {
        int mode;
        QSize picture;
        QRectF drawn;
    } cases[] = {
        {GXPicture::kFit, {400, 200}, {6, 6, 576, 288}},  // wider than the area: cut at the right
        {GXPicture::kFit, {100, 400}, {6, 6, 200, 800}},  // taller: cut at the bottom
        {GXPicture::kFit, {200, 288}, {6, 6, 200, 288}},
        {GXPicture::kStretch, {400, 200}, {6, 6, 200, 288}},
        {GXPicture::kFixWidth, {400, 200}, {6, 6, 200, 100}},
        {GXPicture::kFixHeight, {100, 400}, {6, 6, 72, 288}},
        {GXPicture::kOriginal, {20, 10}, {6, 6, 200, 100}},
        {GXPicture::kFit, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GXPicture::DrawRect(c.mode, area, c.picture), c.drawn)
            << "mode " << c.mode << ", picture " << c.picture.width() << "x" << c.picture.height();
    }
    // A zero-width area yields nothing to draw even for a non-empty picture.
    EXPECT_TRUE(GXPicture::DrawRect(GXPicture::kFit, QRect(6, 6, 0, 10), {4, 2}).isEmpty());
}

// The wide picture is red on its left half and blue on its right: "fit" covers the area with
// its left part and cuts the rest, "stretch" squeezes all of it in.
TEST(GXPicture, FitCutsWhatReachesPastTheAreaAndStretchShowsAll) {
    PictureFiles files;
    InstrumentRig rig;
    rig.sheet.show();
    const struct {
        int mode;
        QColor right;
    } cases[] = {{GXPicture::kFit, Qt::red}, {GXPicture::kStretch, Qt::blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* picture = rig.Add<GXPicture>();
        picture->show();
        picture->SetViewMode(c.mode);
        // The size is set before the file, and the assert below shows that reading breit.png in
        // these modes leaves it at 212x300.
        picture->resize(212, 300);
        // A full path with an empty project directory.
        picture->SetPictureFile(1, files.Path("breit.png"), "");
        ASSERT_EQ(picture->size(), QSize(212, 300));
        // breit.png is 400x200, as the round trip test shows. Fit scales it by 1.44 to 576x288, so
        // only its red left half, 288 wide, reaches x 200; stretch halves its width to 200, which
        // puts the blue half there.
        EXPECT_EQ(ShownAt(*picture, {10, 150}), QColor(Qt::red));
        EXPECT_EQ(ShownAt(*picture, {200, 150}), c.right);
        // x 2 lies left of the area, on the frame.
        EXPECT_EQ(ShownAt(*picture, {2, 150}), QColor(0xC0, 0xC0, 0xC0)) << "the frame";
    }
}

// A file that cannot be read leaves its picture empty (the grey area shows) and the tool tip
// names the file and the reason, next to a compile error while the compile state is shown.
TEST(GXPicture, UnreadableFilesLeaveThePictureEmptyAndSayWhy) {
    PictureFiles files;
    {
        QFile broken(files.dir.filePath("kaputt.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // kaputt.png exists but cannot be read as a picture, which the tip reports as damaged
        // rather than missing.
        broken.write("\x89PNG\r\n\x1a\nnot really");
    }
    InstrumentRig rig;
    rig.sheet.show();
    auto* picture = rig.Add<GXPicture>("#5+");
    picture->show();
    // Original mode takes the instrument's size from the picture it reads, so the expected sizes
    // below tell whether a file was read.
    picture->SetViewMode(GXPicture::kOriginal);
    picture->SetFrameWidth(4);
    const QString project = QString::fromStdString(files.Project());
    // Rows run in order on picture 1: failed reads leave the 200x200 size alone, rot.png changes
    // it to 48x28, and the missing file after it keeps 48x28 while the centre turns grey.
    const struct {
        const char* file;
        QSize size;
        QString tip;
    } cases[] = {
        {"fehlt.png", {200, 200}, "Bilddatei „" + project + "fehlt.png“: Datei nicht gefunden"},
        {"kaputt.png", {200, 200}, "Bilddatei „" + project + "kaputt.png“: Bilddaten beschädigt"},
        {"rot.png", {48, 28}, ""},
        {"fehlt.png", {48, 28}, "Bilddatei „" + project + "fehlt.png“: Datei nicht gefunden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        picture->SetPictureFile(1, c.file, files.Project());
        EXPECT_EQ(picture->PictureFile(1), c.file);
        // Picture(1) is null exactly when the tip reports a problem.
        EXPECT_EQ(picture->Picture(1).isNull(), !c.tip.isEmpty());
        EXPECT_EQ(picture->size(), c.size) << "an empty picture keeps the size";
        EXPECT_EQ(picture->toolTip().toStdString(), c.tip.toStdString());
        const QColor centre = ShownAt(*picture, picture->Area().center());
        EXPECT_EQ(centre, c.tip.isEmpty() ? QColor(Qt::red) : QColor(0x80, 0x80, 0x80));
    }

    // A second picture's problem counts once it is in use.
    picture->SetPictureFile(2, "kaputt.png", files.Project());
    // With the count still 1, the damaged file of picture 2 stays out of the tip.
    const QString first = picture->toolTip();
    EXPECT_FALSE(first.contains("kaputt.png"));
    picture->SetPicCount(2);
    // Two file lines now: fehlt.png for picture 1 and kaputt.png for picture 2.
    EXPECT_EQ(picture->toolTip().count("Bilddatei"), 2);

    // The assert requires this source to fail to compile, so CompileError has something to show.
    rig.manager.CompileAll();
    ASSERT_FALSE(picture->Compiled);
    picture->ShowCompileState();
    // While the compile state is shown the tip has three lines, the compile error first and then
    // both file lines; hiding it drops the error and keeps the file lines.
    const QStringList lines = picture->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), picture->CompileError);
    picture->HideCompileState();
    EXPECT_EQ(picture->toolTip().count("Bilddatei"), 2);
}

// Every key away from its default, the files stored bare in the project directory; read back
// with the working directory elsewhere.
TEST(GXPicture, FileSectionRoundTripsWithPicturesBesideTheProject) {
    namespace fs = std::filesystem;
    PictureFiles files;
    const fs::path file = fs::path(files.Project()) / "anlage.gaux";
    QSize savedSize;
    {
        InstrumentRig rig;
        ProjectFile fileLoad;
        fileLoad.SetProjectPath(files.Project());
        // Saving creates no instruments, so the factory returns nullptr; the returned FLSet is
        // paired with the picture in SaveProject.
        FLSet& set = GXPicture::AddFileSet(fileLoad, [] { return nullptr; });
        auto* picture = rig.Add<GXPicture>("#4*2");
        picture->SetDisabled(true);
        picture->SetDenom("Ventil");
        picture->SetShowDenom(true);
        picture->SetShowSource(true);
        picture->SetViewMode(GXPicture::kFixHeight);
        picture->move(15, 25);
        picture->resize(150, 90);
        picture->SetPicCount(3);
        const char* names[] = {"rot.png", "gruen.png", "breit.png"};
        for (int n = 1; n <= 3; ++n)
            picture->SetPictureFile(n, names[n - 1], files.Project());
        picture->SetPictureFile(4, "blau.png", files.Project());  // not in use: not written
        picture->SetStartValue(2.5);
        // Of these font fields the reload checks size 14, italic and the colour.
        picture->SetFont({"Sans", 14, 0x00FF00FF, false, true, false, false});
        picture->SetFrameColor(0x00332211);
        picture->SetFrameWidth(4);
        savedSize = picture->size();
        // Fixed height with frame 4 leaves 90 - 8 = 82 inside; start value 2.5 shows picture 3,
        // breit.png at 400x200, so the inside is 164 wide and the instrument 172.
        EXPECT_EQ(savedSize, QSize(8 + 2 * 82, 90)) << "twice as wide as high inside the frame";
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&set, picture}}));
    }
    std::vector<std::string> keys;
    std::string viewModeLine;
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            // Saved lines may end in CR LF; dropping the CR keeps it out of the keys and of
            // viewModeLine.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines and the GXPICTURE section line hold no key; rfind at position 0 tests
            // for that prefix.
            if (line.empty() || line.rfind("GXPICTURE", 0) == 0) continue;
            // The key is the text before the first space; a line without a space is taken whole.
            keys.push_back(line.substr(0, line.find(' ')));
            if (keys.back() == "viewMode") viewModeLine = line;
        }
    }
    // The exact order of keys as written, without picFile4 because only 3 pictures are in use.
    EXPECT_EQ(keys, (std::vector<std::string>{"disabled", "denom", "source", "showDenom",
                                              "showSource", "viewMode", "position", "size",
                                              "picQty", "picFile1", "picFile2", "picFile3", "init",
                                              "font", "frameColor", "framewidth"}));
    // The view mode is stored by name, not by number.
    EXPECT_EQ(viewModeLine, "viewMode fixHeight");

    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // Loading from another working directory shows that picture files are found through the
    // project path, not relative to the current directory.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    InstrumentRig rig;
    ProjectFile fileLoad;
    fileLoad.SetProjectPath(files.Project());
    GXPicture::AddFileSet(fileLoad, [&rig] { return rig.Add<GXPicture>(); });
    fileLoad.SetProjectFileName(file.string());
    const bool loaded = fileLoad.LoadProject();
    // The directory is restored before the asserts, since a failed ASSERT returns from the test
    // and would leave it changed.
    QDir::setCurrent(previous);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(rig.list.Elements().size(), 1u);
    auto* picture = dynamic_cast<GXPicture*>(rig.list.Elements()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Disabled);
    EXPECT_EQ(picture->Denom, "Ventil");
    EXPECT_EQ(picture->Source, "#4*2");
    EXPECT_EQ(picture->CaptionText(), "Ventil=#4*2");
    EXPECT_EQ(picture->ViewMode(), GXPicture::kFixHeight);
    EXPECT_EQ(picture->pos(), QPoint(15, 25));
    EXPECT_EQ(picture->size(), savedSize);
    EXPECT_EQ(picture->PicCount(), 3);
    EXPECT_EQ(picture->PictureFile(1), "rot.png");
    EXPECT_EQ(picture->PictureFile(3), "breit.png");
    EXPECT_EQ(picture->PictureFile(4), "");
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(picture->Picture(n).isNull()) << n;
    // Picture 3 keeps breit.png's own 400x200 size, apart from the instrument size restored above.
    EXPECT_EQ(picture->Picture(3).size(), QSize(400, 200));
    EXPECT_EQ(picture->StartValue, 2.5);
    // The reloaded start value 2.5 selects picture 3 again.
    EXPECT_EQ(picture->CurrentPic(), 3);
    EXPECT_EQ(picture->Font().size, 14);
    EXPECT_TRUE(picture->Font().italic);
    EXPECT_EQ(picture->Font().color, 0x00FF00FFu);
    EXPECT_EQ(picture->FrameColor(), 0x00332211u);
    EXPECT_EQ(picture->FrameWidth(), 4);
    // No file problem is reported after the reload.
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

// A project file beside the pictures of `files`, and the pictures it makes.
class PictureProject {
  public:
    // files_ is a reference, so the PictureFiles must outlive this object; the project file lies
    // in its directory.
    explicit PictureProject(const PictureFiles& files)
        : files_(files), file_(std::filesystem::path(files.Project()) / "anlage.gaux") {}

    // Binary mode keeps the CR LF endings exactly as given; each call replaces the file with a
    // GXPICTURE section line followed by block.
    void Write(const std::string& block) const {
        std::ofstream(file_, std::ios::binary) << "GXPICTURE\r\n" << block;
    }
    // The whole file as raw bytes, so two saves can be compared byte for byte.
    std::string Text() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Each instrument the loader asks for is added to rig and recorded, so the caller sees how
    // many pictures the file made; a failed load is reported by EXPECT_TRUE and still returns what
    // was made.
    std::vector<GXPicture*> Load(InstrumentRig& rig) const {
        std::vector<GXPicture*> loaded;
        ProjectFile fileLoad;
        fileLoad.SetProjectPath(files_.Project());
        GXPicture::AddFileSet(fileLoad, [&] {
            loaded.push_back(rig.Add<GXPicture>());
            return loaded.back();
        });
        fileLoad.SetProjectFileName(file_.string());
        EXPECT_TRUE(fileLoad.LoadProject());
        return loaded;
    }
    // Writes this one picture through a new ProjectFile, replacing the file, and returns whether
    // SaveProject succeeded.
    bool Save(GXPicture& picture) const {
        ProjectFile fileLoad;
        fileLoad.SetProjectPath(files_.Project());
        FLSet& set = GXPicture::AddFileSet(fileLoad, [] { return nullptr; });
        fileLoad.SetProjectFileName(file_.string());
        return fileLoad.SaveProject({{&set, &picture}});
    }

  private:
    const PictureFiles& files_;
    std::filesystem::path file_;
};

// A hand-edited file may name pictures beyond its "picQty", before or after it. They are not
// read wherever they stand: raising the count later shows those pictures empty, and saving
// writes the files in use only, a file that then reads and saves to the same bytes.
TEST(GXPicture, FilesBeyondTheCountInAFileAreNotRead) {
    PictureFiles files;
    const PictureProject project(files);
    // count is the PicCount after loading: the last picQty wins, so 3 then 1 gives 1, and without
    // one the count is 1. names are the files pictures 1 to 3 hold; entries past the final count
    // are dropped wherever they stand, so the lowered row keeps only picFile1 and the row with its
    // count last keeps picFile3.
    const struct {
        const char* what;
        const char* block;
        int count;
        std::vector<std::string> names;  // pictures 1, 2, 3
    } cases[] = {
        {"beyond the count",
         "picQty 2\r\npicFile1 \"rot.png\"\r\npicFile2 \"gruen.png\"\r\npicFile3 \"blau.png\"\r\n",
         2,
         {"rot.png", "gruen.png", ""}},
        {"count after its files",
         "picFile3 \"blau.png\"\r\npicFile1 \"rot.png\"\r\npicQty 3\r\n",
         3,
         {"rot.png", "", "blau.png"}},
        {"count lowered at the end",
         "picQty 3\r\npicFile2 \"gruen.png\"\r\npicFile1 \"rot.png\"\r\npicQty 1\r\n",
         1,
         {"rot.png", "", ""}},
        {"no count", "picFile2 \"gruen.png\"\r\npicFile3 \"blau.png\"\r\n", 1, {"", "", ""}},
    };
    // An empty name shows the grey of an empty picture.
    const std::map<std::string, QColor> colours = {{"rot.png", Qt::red},
                                                   {"gruen.png", Qt::green},
                                                   {"blau.png", Qt::blue},
                                                   {"", QColor(0x80, 0x80, 0x80)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stretch mode, so the centre pixel shows the picture's colour.
        project.Write(std::string("viewMode stretch\r\n") + c.block);
        InstrumentRig rig;
        rig.sheet.show();
        const std::vector<GXPicture*> loaded = project.Load(rig);
        ASSERT_EQ(loaded.size(), 1u);
        GXPicture& picture = *loaded[0];
        picture.show();
        EXPECT_EQ(picture.PicCount(), c.count);
        // No block names a picture past 3, so numbers 4 to kMaxPictures must hold no file.
        for (int n = 4; n <= GXPicture::kMaxPictures; ++n)
            EXPECT_EQ(picture.PictureFile(n), "") << n;

        // Save, reload into a new rig and save again: the two saves must match byte for byte, so
        // what is written reads back to itself.
        ASSERT_TRUE(project.Save(picture));
        const std::string saved = project.Text();
        InstrumentRig again;
        const std::vector<GXPicture*> reread = project.Load(again);
        ASSERT_EQ(reread.size(), 1u);
        ASSERT_TRUE(project.Save(*reread[0]));
        EXPECT_EQ(project.Text(), saved);

        // Raising the count to the maximum puts the dropped numbers in use; they must show grey,
        // not the files the block named.
        picture.SetPicCount(GXPicture::kMaxPictures);
        for (int n = 1; n <= 3; ++n) {
            const std::string& name = c.names[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(picture.PictureFile(n), name) << n;
            // Start value n selects picture n, as in the static picture test.
            picture.SetStartValue(n);
            ASSERT_EQ(picture.CurrentPic(), n);
            EXPECT_EQ(ShownAt(picture, picture.Area().center()), colours.at(name)) << n;
        }
        // Pictures with no file name add nothing to the tool tip.
        EXPECT_TRUE(picture.toolTip().isEmpty()) << picture.toolTip().toStdString();
    }
}

// Opening a project reads only the picture it shows; the others are read when first shown.
// Their files are removed or damaged after opening, so a picture read too early would still
// show, and the tool tip tells of each trouble only once that picture is needed.
TEST(GXPicture, OpeningAProjectReadsOnlyThePictureItShows) {
    PictureFiles files;
    const PictureProject project(files);
    project.Write(
        "source \"#5\"\r\nviewMode stretch\r\npicQty 3\r\npicFile1 \"rot.png\"\r\n"
        "picFile2 \"gruen.png\"\r\npicFile3 \"blau.png\"\r\ninit 2\r\n");
    InstrumentRig rig;
    rig.sheet.show();
    // init 2 selects picture 2 on load.
    const std::vector<GXPicture*> loaded = project.Load(rig);
    ASSERT_EQ(loaded.size(), 1u);
    GXPicture& picture = *loaded[0];
    picture.show();
    EXPECT_EQ(picture.CurrentPic(), 2);
    EXPECT_TRUE(picture.toolTip().isEmpty());

    // After loading, rot.png is removed and blau.png is overwritten with data that cannot be read;
    // gruen.png stays.
    ASSERT_TRUE(QFile::remove(files.dir.filePath("rot.png")));
    {
        QFile broken(files.dir.filePath("blau.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("\x89PNG\r\n\x1a\nnot really");
    }
    const QString dir = QString::fromStdString(files.Project());
    const QString missing = "Bilddatei „" + dir + "rot.png“: Datei nicht gefunden";
    const QString damaged = "Bilddatei „" + dir + "blau.png“: Bilddaten beschädigt";
    rig.manager.CompileAll();
    ASSERT_TRUE(picture.Compiled);
    // Run mode; values now arrive on channel #5.
    rig.walks.SetHiddenVisible(false);
    // Rows run in order. Picture 2, read at load, still shows green; picture 3 is read when first
    // shown, finds the damaged file and shows grey; picture 1 then finds its file gone. The tip
    // lists problems by picture number, missing before damaged although the damaged file was found
    // first, and keeps both once picture 2 shows again.
    const struct {
        const char* command;
        QColor centre;
        QStringList tip;
    } cases[] = {
        {"#5F2;", Qt::green, {}},
        {"#5F3;", QColor(0x80, 0x80, 0x80), {damaged}},
        {"#5F1;", QColor(0x80, 0x80, 0x80), {missing, damaged}},
        {"#5F2;", Qt::green, {missing, damaged}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        rig.hub->ParseCommand(c.command, nullptr, true);
        rig.walks.RefreshChanged();
        EXPECT_EQ(ShownAt(picture, picture.Area().center()), c.centre);
        EXPECT_EQ(picture.toolTip().toStdString(), c.tip.join('\n').toStdString());
    }
}

// Settings a hand-edited file or a typo could bring: the picture takes them without crashing,
// stays within its limits and still paints.
TEST(GXPicture, HostileSettingsAreHeldToLimits) {
    using P = PictureProperties;
    PictureFiles files;
    // Extreme side ratios: with fixed width on a 9000-wide instrument, the 1x3000 picture would
    // ask for a height of 27,000,000.
    files.Save("schmal.png", {1, 3000}, Qt::green);
    files.Save("flach.png", {3000, 1}, Qt::green);
    // Returns a step that stores value at index through a PictureProperties accessor instead of
    // the picture's own setters.
    const auto write = [](auto accessor, int index, auto value) {
        return
            [accessor, index, value](GXPicture& picture) { accessor.write(picture, index, value); };
    };
    // Sets picture 1's file through the PictureFile accessor, which is given the project directory
    // of files to resolve names against.
    const auto file = [&](const char* name) {
        return write(P::PictureFile([&files] { return files.Project(); }), 1, std::string(name));
    };
    // count and mode are what the picture must hold afterwards: a count of 0 becomes 1 and a
    // million becomes 10, while out-of-range modes and file numbers leave the defaults, so the
    // mode stays kFixWidth unless the row sets another.
    const struct {
        const char* what;
        std::function<void(GXPicture&)> apply;
        int count;
        int mode;
    } cases[] = {
        {"no pictures", write(P::PicCount(), 0, 0), 1, GXPicture::kFixWidth},
        {"a million pictures", write(P::PicCount(), 0, 1000000), 10, GXPicture::kFixWidth},
        {"mode below the list", write(P::ViewMode(), 0, -1), 1, GXPicture::kFixWidth},
        {"mode past the list", write(P::ViewMode(), 0, 5), 1, GXPicture::kFixWidth},
        {"file number 0", write(P::PictureFile({}), 0, std::string("rot.png")), 1,
         GXPicture::kFixWidth},
        {"file number 11", write(P::PictureFile({}), 11, std::string("rot.png")), 1,
         GXPicture::kFixWidth},
        {"very slim picture, fixed width", file("schmal.png"), 1, GXPicture::kFixWidth},
        {"very flat picture, fixed height",
         [&](GXPicture& picture) {
             picture.SetViewMode(GXPicture::kFixHeight);
             file("flach.png")(picture);
         },
         1, GXPicture::kFixHeight},
        {"very slim picture, fit",
         [&](GXPicture& picture) {
             picture.SetViewMode(GXPicture::kFit);
             file("schmal.png")(picture);
         },
         1, GXPicture::kFit},
        {"frame wider than the instrument",
         [&](GXPicture& picture) {
             file("rot.png")(picture);
             picture.resize(50, 50);
             picture.SetFrameWidth(150);
         },
         1, GXPicture::kFixWidth},
        {"start value not a number", write(P::StartValue(), 0, kNaN), 1, GXPicture::kFixWidth},
    };
    InstrumentRig rig;
    rig.sheet.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* picture = rig.Add<GXPicture>();
        picture->show();
        // A large start size, so that the scaling modes push the size toward kMaxCoordinate before
        // the check below.
        picture->resize(9000, 9000);
        c.apply(*picture);
        EXPECT_EQ(picture->PicCount(), c.count);
        EXPECT_EQ(picture->ViewMode(), c.mode);
        EXPECT_LE(std::max(picture->width(), picture->height()), GXElement::kMaxCoordinate);
        // Numbers 0 and 11 lie outside the picture numbers and read back empty, even after the
        // rows that wrote to them.
        EXPECT_EQ(picture->PictureFile(0), "");
        EXPECT_EQ(picture->PictureFile(11), "");
        // Painting at an ordinary size must still give an image after each of these settings.
        picture->resize(300, 200);
        EXPECT_FALSE(picture->grab().isNull());
        // The picture is taken out of the rig's list and the hub before it is deleted, so neither
        // keeps a pointer to it.
        rig.list.Remove(picture);
        rig.hub->Unregister(picture);
        delete picture;
    }
}

}  // namespace
}  // namespace gaugix
