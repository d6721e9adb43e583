// The sheet background: display sizes of the four picture modes with their rounding, picture
// loading and its silent failure, the 9000 limit, and what a sheet paints.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "comm/terminal.h"
#include "sheets/background/sheetbackground.h"
#include "sheets/sheet.h"
#include "widgets/colors.h"

namespace gaugix {
namespace {

// One display size case: the mode, the requested size, the picture size and the size expected.
struct SizeCase {
    int mode;
    int requestedWidth;
    int requestedHeight;
    int pictureWidth;
    int pictureHeight;
    QSize expected;
};

TEST(SheetBackground, DisplaySizeFollowsTheMode) {
    // kStretch takes the requested size. kFixWidth keeps the width and scales the height, 400 *
    // 600 / 800 = 300. kFixHeight scales the width, 1000 * 800 / 600 = 1333.3, which shows as
    // 1333. kOriginal keeps the picture size whatever is requested.
    const SizeCase cases[] = {
        {SheetBackground::kStretch, 400, 1000, 800, 600, {400, 1000}},
        {SheetBackground::kFixWidth, 400, 1000, 800, 600, {400, 300}},
        {SheetBackground::kFixHeight, 400, 1000, 800, 600, {1333, 1000}},
        {SheetBackground::kOriginal, 400, 1000, 800, 600, {800, 600}},
        // Halves round to the even neighbour.
        {SheetBackground::kFixWidth, 5, 0, 2, 1, {5, 2}},   // 2.5
        {SheetBackground::kFixWidth, 7, 0, 2, 1, {7, 4}},   // 3.5
        {SheetBackground::kFixHeight, 0, 5, 1, 2, {2, 5}},  // 2.5
        {SheetBackground::kFixHeight, 0, 3, 3, 2, {4, 3}},  // 4.5
        {SheetBackground::kFixHeight, 0, 3, 7, 4, {5, 3}},  // 5.25
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(SheetBackground::DisplaySize(c.mode, c.requestedWidth, c.requestedHeight,
                                               c.pictureWidth, c.pictureHeight),
                  c.expected)
            << "mode " << c.mode << ", requested " << c.requestedWidth << "x" << c.requestedHeight;
    }
}

class SheetBackgroundPicture : public ::testing::Test {
  protected:
    // Writes an 800 by 600 picture of one colour into a fresh temporary directory for each test.
    // If saving fails, the test stops before using the file.
    void SetUp() override {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        file_ = dir_.filePath("picture.png").toStdString();
        ASSERT_TRUE(picture.save(QString::fromStdString(file_)));
    }
    QTemporaryDir dir_;
    std::string file_;
};

TEST_F(SheetBackgroundPicture, FixedWidthScalesTheLoadedPicture) {
    int changes = 0;
    // The callback counts change notices; setting the width and loading the file give the two
    // checked below.
    SheetBackground background([&changes] { ++changes; });
    background.SetRequestedWidth(400);
    background.SetPictureFile(file_);
    EXPECT_TRUE(background.HasPicture());
    // A new background starts in kFixWidth, so a requested width of 400 yields 400 by 300.
    EXPECT_EQ(background.PictureMode(), SheetBackground::kFixWidth);
    EXPECT_EQ(background.DisplayWidth(), 400);
    EXPECT_EQ(background.DisplayHeight(), 300);
    EXPECT_EQ(background.ScaledPicture().size(), QSize(400, 300));
    EXPECT_EQ(changes, 2);

    // In kOriginal mode the requested size is stored but not used, so the display stays 800 by
    // 600.
    background.SetPictureMode(SheetBackground::kOriginal);
    background.SetRequestedWidth(123);
    background.SetRequestedHeight(45);
    EXPECT_EQ(background.DisplayWidth(), 800);
    EXPECT_EQ(background.DisplayHeight(), 600);

    background.SetRequestedWidth(9001);  // ignored, the previous value stays
    // A height above 9000 is refused in the same way as the width.
    background.SetRequestedHeight(9500);
    EXPECT_EQ(background.RequestedWidth(), 123);
    EXPECT_EQ(background.RequestedHeight(), 45);
    // An unknown mode number is refused, and the mode stays as it was.
    background.SetPictureMode(7);
    EXPECT_EQ(background.PictureMode(), SheetBackground::kOriginal);
}

struct SizeFieldCase {
    int mode;
    QSize shown;
    bool widthEditable;
    bool heightEditable;
};

// What the size pair of the background listing shows and lets the user change, by mode.
TEST_F(SheetBackgroundPicture, SizeFieldsShowRequestedOrDerivedValues) {
    const SizeFieldCase cases[] = {
        {SheetBackground::kStretch, {400, 1000}, true, true},
        {SheetBackground::kFixWidth, {400, 300}, true, false},
        {SheetBackground::kFixHeight, {1333, 1000}, false, true},
        {SheetBackground::kOriginal, {800, 600}, false, false},
    };
    SheetBackground background;
    background.SetRequestedWidth(400);
    background.SetRequestedHeight(1000);
    background.SetPictureFile(file_);
    for (const SizeFieldCase& c : cases) {
        background.SetPictureMode(c.mode);
        EXPECT_EQ(QSize(background.ShownWidth(), background.ShownHeight()), c.shown)
            << "mode " << c.mode;
        EXPECT_EQ(background.WidthEditable(), c.widthEditable) << "mode " << c.mode;
        EXPECT_EQ(background.HeightEditable(), c.heightEditable) << "mode " << c.mode;
    }
}

TEST_F(SheetBackgroundPicture, UnreadableFilesLeaveNoPicture) {
    const std::string notAPicture = dir_.filePath("notes.png").toStdString();
    {
        QFile text(QString::fromStdString(notAPicture));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture in here");
    }
    for (const std::string& file : {notAPicture, dir_.filePath("missing.png").toStdString()}) {
        SheetBackground background;
        // Loading a good picture first shows that a failed load drops the earlier picture, while
        // the new file name is still stored.
        background.SetPictureFile(file_);
        background.SetPictureFile(file);
        EXPECT_FALSE(background.HasPicture()) << file;
        EXPECT_TRUE(background.ScaledPicture().isNull());
        EXPECT_EQ(background.DisplayWidth(), 0);
        EXPECT_EQ(background.PictureFile(), file);
    }
}

// In the default kFixWidth mode the picture is 200 wide, so 200 by 150. (199,149) is its last
// pixel, and (200,10) and (10,150) lie just beyond it on the run colour. The last check shows that
// ToQColor puts the low byte of 0x00332211 into red.
TEST_F(SheetBackgroundPicture, SheetPaintsThePictureAtTheTopLeftOnItsRunColour) {
    auto hub = std::make_unique<Terminal>();
    Sheet sheet(*hub, nullptr);
    sheet.resize(600, 400);
    sheet.show();
    sheet.Background().SetRunColor(0x00332211);
    sheet.Background().SetRequestedWidth(200);
    sheet.Background().SetPictureFile(file_);
    const QImage shot = sheet.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_EQ(shot.pixelColor(199, 149), QColor(10, 200, 30));
    EXPECT_EQ(shot.pixelColor(200, 10), ToQColor(0x00332211));
    EXPECT_EQ(shot.pixelColor(10, 150), ToQColor(0x00332211));
    EXPECT_EQ(shot.pixelColor(599, 399), QColor(0x11, 0x22, 0x33));
}

}  // namespace
}  // namespace gaugix
