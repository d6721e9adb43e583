// Positions, sizes and frame widths from a hand-edited file or typed into the property editor
// stay within bounds in which no rectangle arithmetic can overflow; the loaded panel draws.
// Run in the sanitizer build, an overflow anywhere on this path stops the test.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "appcore/appcore.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/framework/gxelement.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "project/geometrylimits.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "support/findpart.h"

namespace gaugix {

using testing::FindPart;
namespace {

// Each value as written in a file and as typed into its editor field.
struct Hostile {
    // The values are kept as strings so that numbers beyond the int range, such as
    // 99999999999999999999 or -2147483649, reach the file parser and the editor fields exactly as
    // written.
    const char* x;
    const char* y;
    const char* width;
    const char* height;
    const char* frameWidth;

    // Joins the five values with spaces into the SCOPED_TRACE label used for the typed case, so a
    // failure names the row.
    std::string Trace() const {
        return std::string(x) + " " + y + " " + width + " " + height + " " + frameWidth;
    }
};

// Each row holds extremes: numbers past the int and 64-bit limits, the int minimum and maximum,
// negative or zero sizes, and values around 100000 in either sign.
constexpr Hostile kHostile[] = {
    {"99999999999999999999", "-99999999999999", "-5", "0", "-2147483649"},
    {"-2147483648", "-2147483648", "2147483647", "2147483647", "2147483647"},
    {"-100001", "100001", "100001", "-1", "101"},
    {"9000", "-100000", "9000", "9000", "100"},
};

// Checks one element against the limits from geometrylimits.h; the trace names the input so a
// failing expectation shows which row or file section produced it.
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
    // The sheet's own picture size is hostile too: picWidth is the int minimum and picHeight the
    // int maximum; every line ends in \r\n.
    std::string text =
        "GXSHEET\r\nname \"Feind\"\r\npicWidth -2147483648\r\n"
        "picHeight 2147483647\r\n";
    for (const Hostile& h : kHostile) {
        // Each row is written once as GXNUMERICDISP and once as GXNUMERICOUT, giving 2 * 4 = 8
        // sections, the count checked after loading.
        for (const char* kind : {"GXNUMERICDISP", "GXNUMERICOUT"}) {
            text += std::string(kind) + "\r\nposition x=" + h.x + " y=" + h.y +
                    "\r\nsize x=" + h.width + " y=" + h.height + "\r\nframewidth " + h.frameWidth +
                    "\r\n";
        }
    }
    const QString file = dir.filePath("feind.gaux");
    // Written in binary mode so the \r\n line endings reach the file unchanged.
    std::ofstream(file.toStdString(), std::ios::binary) << text;

    AppCore core;

    MainForm window(core);
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(FindPart<FileHandling>(window).OpenFile(file));
    Sheet& sheet = FindPart<SheetList>(window).At(0);
    ASSERT_EQ(sheet.Elements().Elements().size(), 2 * std::size(kHostile));
    for (const GXElement* element : sheet.Elements().Elements())
        ExpectBounded(*element, element->FileSection());
    // The negative picWidth must come out as a requested width of zero or more.
    EXPECT_GE(sheet.Background().RequestedWidth(), 0);

    // Drawn once, in edit mode and in run mode, with every instrument in view.
    for (int mode : {MainForm::kEdit, MainForm::kRun}) {
        window.SelectMode(mode);
        for (GXElement* element : sheet.Elements().Elements()) {
            // Scrolling each element into view and processing events lets it lay out and paint at
            // its bounded geometry; grab() then renders the whole window, where any overflow stops
            // the sanitizer build.
            sheet.ScrollArea()->ensureWidgetVisible(element);
            QCoreApplication::processEvents();
            EXPECT_FALSE(window.grab().isNull());
        }
    }
}

TEST(GeometryBounds, HostileTypedValuesAreBounded) {
    AppCore core;
    MainForm window(core);
    window.resize(1200, 800);
    window.show();
    Sheet& sheet = FindPart<SheetList>(window).At(0);
    QTemporaryDir dir;
    const QString file = dir.filePath("one.gaux");
    // A file with one display and no values of its own, so the typed values are the only hostile
    // input.
    std::ofstream(file.toStdString(), std::ios::binary) << "GXSHEET\r\nGXNUMERICDISP\r\n";
    ASSERT_TRUE(FindPart<FileHandling>(window).OpenFile(file));
    GXElement* display = sheet.Elements().Elements().at(0);
    // EditElement opens the property editor on the display; its rows are then found by their
    // captions and cast to the row types that hold the fields.
    ASSERT_TRUE(EditElement(FindPart<PropertyEditor>(window), display));
    PropertyListing* listing = FindPart<PropertyEditor>(window).Listing("GXNUMERICDISP");
    ASSERT_NE(listing, nullptr);
    auto* position = dynamic_cast<IntPairRow*>(listing->Entry("Position"));
    auto* size = dynamic_cast<IntPairRow*>(listing->Entry("Abmaße"));
    auto* frame = dynamic_cast<IntRow*>(listing->Entry("Rahmenbreite"));
    ASSERT_TRUE(position && size && frame);

    // Each value is set as text and confirmed with Enter, the path a user's typing takes to commit
    // a field.
    const auto type = [](QLineEdit* field, const char* value) {
        field->setText(QString::fromLatin1(value));
        QTest::keyClick(field, Qt::Key_Enter);
    };
    // All five fields take each row in turn, so every row is applied on top of the clamped values
    // left by the previous one.
    for (const Hostile& h : kHostile) {
        type(position->Field(0), h.x);
        type(position->Field(1), h.y);
        type(size->Field(0), h.width);
        type(size->Field(1), h.height);
        type(frame->Field(), h.frameWidth);
        ExpectBounded(*display, h.Trace());
    }
    // A final render with the last row's values in place.
    EXPECT_FALSE(window.grab().isNull());
}

}  // namespace
}  // namespace gaugix
