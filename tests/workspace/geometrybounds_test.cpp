// Positions, sizes and frame widths from a hand-edited file or typed into the property editor
// stay within bounds in which no rectangle arithmetic can overflow; the loaded panel draws.
// Run in the sanitizer build, an overflow anywhere on this path stops the test.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "eeeintfeld.h"
#include "eeeintpaar.h"
#include "eelisting.h"
#include "filehandling.h"
#include "geometrylimits.h"
#include "gxelement.h"
#include "mainform.h"
#include "propertyeditor.h"
#include "sheet.h"
#include "sheetlist.h"

namespace gaugix {
namespace {

// Feeds the rows of kHostile to numeric elements by two routes: written into a sheet file that
// MainForm opens, and typed into the Position, Abmaße and Rahmenbreite fields of the property
// editor for one loaded display. After each route, ExpectBounded checks each element's x and y
// against kMinPosition and kMaxPosition, its width and height against 0 and kMaxSize, and its
// frame width against 0 and kMaxFrameWidth. The file test writes every row once as a display and
// once as an output. It then grabs the window once for each element, in edit mode and in run mode,
// so painting runs on the bounded values.
struct Hostile {
    const char* position;
    const char* size;
    const char* frameWidth;
};

// The rows include a number too long for any integer type, the int32 extremes, negative sizes, and
// a frame width one below INT_MIN.
constexpr Hostile kHostile[] = {
    {"x=99999999999999999999 y=-99999999999999", "x=-5 y=0", "-2147483649"},
    {"x=-2147483648 y=-2147483648", "x=2147483647 y=2147483647", "2147483647"},
    {"x=-100001 y=100001", "x=100001 y=-1", "101"},
    {"x=9000 y=-100000", "x=9000 y=9000", "100"},
};

// SCOPED_TRACE labels any failed check with trace, which is the element's file section or the
// typed values.
void ExpectBounded(const GXElement& element, const std::string& trace) {
    SCOPED_TRACE(trace);
    EXPECT_GE(element.x(), kMinPosition);
    EXPECT_LE(element.x(), kMaxPosition);
    EXPECT_GE(element.y(), kMinPosition);
    EXPECT_LE(element.y(), kMaxPosition);
    EXPECT_GE(element.width(), 0);
    EXPECT_LE(element.width(), kMaxSize);
    EXPECT_GE(element.height(), 0);
    EXPECT_LE(element.height(), kMaxSize);
    EXPECT_GE(element.FrameWidth(), 0);
    EXPECT_LE(element.FrameWidth(), kMaxFrameWidth);
}

TEST(GeometryBounds, HostileFileValuesAreBoundedAndThePanelDraws) {
    QTemporaryDir dir;
    // The sheet's own picture width and height are int32 extremes as well; every line ends in CR
    // LF.
    std::string text =
        "GXSHEET\r\nname \"Feind\"\r\npicWidth -2147483648\r\n"
        "picHeight 2147483647\r\n";
    for (const Hostile& h : kHostile) {
        // Each row becomes one element of each kind, which is why 2 * std::size(kHostile) elements
        // are expected.
        for (const char* kind : {"GXNUMERICDISP", "GXNUMERICOUT"}) {
            text += std::string(kind) + "\r\nposition " + h.position + "\r\nsize " + h.size +
                    "\r\nframewidth " + h.frameWidth + "\r\n";
        }
    }
    const QString file = dir.filePath("feind.gaux");
    // Binary mode writes the CR LF pairs unchanged.
    std::ofstream(file.toStdString(), std::ios::binary) << text;

    MainForm window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(window.Files().OpenFile(file));
    Sheet& sheet = window.Sheets().At(0);
    ASSERT_EQ(sheet.Elements().Elements().size(), 2 * std::size(kHostile));
    for (const GXElement* element : sheet.Elements().Elements())
        ExpectBounded(*element, element->FileSection());
    // picWidth -2147483648 must not leave the background with a negative requested width.
    EXPECT_GE(sheet.Background().RequestedWidth(), 0);

    // Drawn once, in edit mode and in run mode, with every instrument in view.
    for (int mode : {MainForm::kEdit, MainForm::kRun}) {
        window.SelectMode(mode);
        for (GXElement* element : sheet.Elements().Elements()) {
            // The element is scrolled into view and events are processed before the grab, so the
            // grab paints it.
            sheet.ensureWidgetVisible(element);
            QCoreApplication::processEvents();
            EXPECT_FALSE(window.grab().isNull());
        }
    }
}

TEST(GeometryBounds, HostileTypedValuesAreBounded) {
    MainForm window;
    window.resize(1200, 800);
    window.show();
    Sheet& sheet = window.Sheets().At(0);
    QTemporaryDir dir;
    const QString file = dir.filePath("one.gaux");
    // A sheet with a single display in its default geometry; the typed values then replace that
    // geometry.
    std::ofstream(file.toStdString(), std::ios::binary) << "GXSHEET\r\nGXNUMERICDISP\r\n";
    ASSERT_TRUE(window.Files().OpenFile(file));
    GXElement* display = sheet.Elements().Elements().at(0);
    // ShowFor must succeed so the listing's fields edit this display.
    ASSERT_TRUE(window.Editor().ShowFor(display));
    EEListing* listing = window.Editor().Listing("GXNUMERICDISP");
    ASSERT_NE(listing, nullptr);
    auto* position = dynamic_cast<EEEIntPaar*>(listing->Entry("Position"));
    auto* size = dynamic_cast<EEEIntPaar*>(listing->Entry("Abmaße"));
    auto* frame = dynamic_cast<EEEIntFeld*>(listing->Entry("Rahmenbreite"));
    ASSERT_TRUE(position && size && frame);

    // Enter is what applies the typed text, since ExpectBounded reads the element straight after
    // the last field.
    const auto type = [](QLineEdit* field, const char* value) {
        field->setText(QString::fromLatin1(value));
        QTest::keyClick(field, Qt::Key_Enter);
    };
    for (const Hostile& h : kHostile) {
        // The file form "x=.. y=.." carries the two numbers the fields take.
        const std::string pos = h.position;
        const std::string sz = h.size;
        // For "x=-5 y=0" and 'x', "x=" is at 0, so at is 2 and the next space is at 4, giving
        // "-5". For 'y', at is 7 and no space follows, so substr takes the rest, "0".
        const auto part = [](const std::string& pair, char axis) {
            const std::size_t at = pair.find(std::string(1, axis) + "=") + 2;
            return pair.substr(at, pair.find(' ', at) - at);
        };
        type(position->Field(0), part(pos, 'x').c_str());
        type(position->Field(1), part(pos, 'y').c_str());
        type(size->Field(0), part(sz, 'x').c_str());
        type(size->Field(1), part(sz, 'y').c_str());
        type(frame->Field(), h.frameWidth);
        // Checked after every row, because each row overwrites what the previous one set.
        ExpectBounded(*display, pos + " " + sz + " " + h.frameWidth);
    }
    EXPECT_FALSE(window.grab().isNull());
}

}  // namespace
}  // namespace gaugix
