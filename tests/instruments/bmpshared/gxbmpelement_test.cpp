// What the three bitmap instruments share: the built-in pictures, the size that follows the
// main picture, a file that cannot be read, and the caption.
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bmptesting.h"
#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/bmpshared/builtinpictures.h"
#include "instruments/bmpslider/gxbmpslider.h"
#include "instruments/bmpswitch/gxbmpswitch.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

using testing::ColourAt;
using testing::InstrumentRig;
using testing::PictureFiles;

// name is for the trace. create adds the instrument on output "#5". builtInMain is its built-in
// main picture's size without the frame.
struct Kind {
    const char* name;
    std::function<GXBmpElement*(InstrumentRig&)> create;
    QSize builtInMain;
};

const Kind kKinds[] = {
    {"button", [](InstrumentRig& rig) { return rig.Add<GXBmpButton>("#5"); }, {80, 40}},
    {"switch", [](InstrumentRig& rig) { return rig.Add<GXBmpSwitch>("#5"); }, {40, 64}},
    {"slider", [](InstrumentRig& rig) { return rig.Add<GXBmpSlider>("#5"); }, {40, 160}},
};

// Every built-in picture has its size in device-independent pixels at any ratio, twice the
// device pixels at ratio 2; faces are solid in the middle, marks clear there.
TEST(BuiltInPictures, DrawnSharpAtEachRatio) {
    // size is the vertical size. solidMiddle says whether the centre pixel is opaque: true for
    // faces, false for the marked overlays.
    const struct {
        BuiltInPicture picture;
        const char* name;
        QSize size;
        bool solidMiddle;
    } cases[] = {
        {BuiltInPicture::ButtonUp, "GXBmpButtonUp", {80, 40}, true},
        {BuiltInPicture::ButtonDown, "GXBmpButtonDown", {80, 40}, true},
        {BuiltInPicture::ButtonOver, "GXBmpButtonOver", {80, 40}, true},
        {BuiltInPicture::SwitchOff, "GXBmpSwitchOff", {40, 64}, true},
        {BuiltInPicture::SwitchOn, "GXBmpSwitchOn", {40, 64}, true},
        {BuiltInPicture::SwitchMarked, "GXBmpSwitchMarked", {40, 64}, false},
        {BuiltInPicture::SliderBar, "GXBmpSliderBar", {40, 160}, true},
        {BuiltInPicture::SliderHandle, "GXBmpSliderHandle", {36, 20}, true},
        {BuiltInPicture::SliderMarked, "GXBmpSliderMarked", {40, 160}, false},
        {BuiltInPicture::SliderHandleMarked, "GXBmpSliderHandleMarked", {36, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(BuiltInName(c.picture), c.name);
        for (const bool horizontal : {false, true}) {
            // Only slider pictures turn when horizontal. For example, the handle's 36x20 becomes
            // 20x36, while button and switch pictures keep their size.
            const bool turned =
                horizontal && std::string(c.name).find("Slider") != std::string::npos;
            const QSize size = turned ? c.size.transposed() : c.size;
            EXPECT_EQ(BuiltInSize(c.picture, horizontal), size);
            // At ratio 2 the image has twice the device pixels but the same device-independent
            // size. For example, the handle drawn vertically is 72x40 pixels and still 36x20.
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = DrawBuiltIn(c.picture, ratio, horizontal);
                EXPECT_EQ(image.size(), size * ratio);
                EXPECT_EQ(image.deviceIndependentSize().toSize(), size);
                const QColor middle = image.pixelColor(image.rect().center());
                EXPECT_EQ(middle.alpha() == 255, c.solidMiddle) << ratio;
                EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corners are rounded";
            }
        }
    }
}

// The instrument is its main picture plus the frame, whatever else asks for a size; the other
// pictures do not change it, and an empty name brings the built-in size back.
TEST(GXBmpElement, SizeFollowsTheMainPicture) {
    PictureFiles files;
    files.Save("gross.png", {120, 90}, Qt::green);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        InstrumentRig rig;
        GXBmpElement* instrument = kind.create(rig);
        rig.sheet.show();
        // The default frame adds 12 in each direction. For example, the button is 80x40 plus 12,
        // which is 92x52.
        EXPECT_EQ(instrument->size(), kind.builtInMain + QSize(12, 12));
        instrument->SetPictureFile(1, "rot.png", files.Project());
        // rot.png as the main picture gives 52x32, which is its 40x20 plus the 12 of the frame.
        EXPECT_EQ(instrument->size(), QSize(52, 32));
        // Neither the stored size values nor a direct resize move the instrument off its picture
        // size.
        instrument->SetSizeX(300);
        instrument->SetSizeY(300);
        instrument->resize(10, 10);
        EXPECT_EQ(instrument->size(), QSize(52, 32));
        instrument->SetFrameWidth(3);
        // A frame of 3 adds 6, giving 46x26 around the same 40x20.
        EXPECT_EQ(instrument->size(), QSize(46, 26));
        instrument->SetPictureFile(3, "gross.png", files.Project());
        EXPECT_EQ(instrument->size(), QSize(46, 26)) << "only the main picture sizes it";
        // (4, 4) lies just inside the 3-pixel frame, on the red main picture.
        EXPECT_EQ(ColourAt(*instrument, {4, 4}), QColor(Qt::red));
        instrument->SetPictureFile(1, "", files.Project());
        // An empty name brings back the built-in main picture with the frame of 3.
        EXPECT_EQ(instrument->size(), kind.builtInMain + QSize(6, 6));
    }
}

// A file that cannot be read leaves the picture as it was and says why in the tool tip; a
// good file clears the tip.
TEST(GXBmpElement, AFileThatCannotBeReadKeepsThePictureShown) {
    PictureFiles files;
    {
        // The file holds text, not an image, so it exists but cannot be read as a picture.
        QFile broken(files.dir.filePath("kaputt.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("kein Bild");
    }
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        InstrumentRig rig;
        GXBmpElement* instrument = kind.create(rig);
        instrument->SetPictureFile(1, "rot.png", files.Project());
        // reason is text the tool tip must hold. For the broken file only its own name is
        // required, and the empty name only resets to built-in.
        const struct {
            const char* file;
            const char* reason;
        } cases[] = {
            {"fehlt.png", "Datei nicht gefunden"},
            {"kaputt.png", "kaputt.png"},
            {"", ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            // Each case starts from rot.png with an empty tip, which shows that a good file clears
            // the tip.
            instrument->SetPictureFile(1, "rot.png", files.Project());
            ASSERT_TRUE(instrument->toolTip().isEmpty());
            instrument->SetPictureFile(1, c.file, files.Project());
            EXPECT_EQ(instrument->PictureFile(1), c.file) << "the name is kept for the file";
            if (*c.file == '\0') {
                EXPECT_FALSE(instrument->Picture(1).Custom());
                continue;
            }
            EXPECT_TRUE(instrument->toolTip().contains(c.file))
                << instrument->toolTip().toStdString();
            EXPECT_TRUE(instrument->toolTip().contains(c.reason));
            // After the failed load the instrument still has rot.png's size and colour: 52x32 with
            // the default frame, red at (7, 7) inside it.
            EXPECT_EQ(instrument->size(), QSize(52, 32));
            EXPECT_EQ(ColourAt(*instrument, {7, 7}), QColor(Qt::red));
        }
    }
}

TEST(GXBmpElement, CaptionShowsNameAndOutput) {
    const struct {
        bool denom;
        bool source;
        const char* caption;
    } cases[] = {
        {true, true, "Pumpe =>#5"},
        {true, false, "Pumpe"},
        {false, true, "=>#5"},
        {false, false, ""},
    };
    InstrumentRig rig;
    // Unnamed, the button's caption is "Taster" and the switch's is empty.
    EXPECT_EQ(rig.Add<GXBmpButton>()->CaptionText(), "Taster") << "the button shows its name";
    EXPECT_EQ(rig.Add<GXBmpSwitch>()->CaptionText(), "") << "the switch does not";
    // The same rig holds every instrument, so each kind is added beside the ones before.
    for (const Kind& kind : kKinds) {
        GXBmpElement* instrument = kind.create(rig);
        instrument->SetDenom("Pumpe");
        for (const auto& c : cases) {
            instrument->SetShowDenom(c.denom);
            instrument->SetShowSource(c.source);
            EXPECT_EQ(instrument->CaptionText(), c.caption) << kind.name;
        }
    }
}

}  // namespace
}  // namespace gaugix
