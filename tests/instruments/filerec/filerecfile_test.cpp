// The file recorder's file section (key order, round trip, hostile values), its caption and its
// property page with the column rows following the number of channels.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "comm/terminal.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/filepickerrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagetesting.h"
#include "support/sectiontext.h"

namespace gaugix {
namespace {

using testing::CopyThroughSection;
using testing::ExpectedRow;
using testing::ExpectRows;
using testing::LoadSection;
using testing::SectionKeys;
using testing::SectionLines;

// The members are built in the order they are declared, so the hub and the sheet exist before both
// recorders that take them, and they are destroyed after those recorders.
class FileRecSectionTest : public ::testing::Test {
  protected:
    FileRecSectionTest() {
        // The section set is registered once per fixture and kept as a pointer to the returned
        // reference.
        set = &GXFileRec::AddFileSet(fileLoad, [] { return nullptr; });
    }

    Terminal hub;
    QWidget sheet;
    ProjectFile fileLoad;
    FLSet* set = nullptr;
    GXFileRec recorder{hub, &sheet};
    GXFileRec copy{hub, &sheet};
};

// Keys in their order; the sources of further columns only for the columns in use.
TEST_F(FileRecSectionTest, KeysInOrder) {
    const std::vector<std::string> head = {"disabled", "denom", "channelQty", "source"};
    const std::vector<std::string> tail = {"showDenom", "showSource", "position",
                                           "size",      "file",       "ordinal",
                                           "timestamp", "csvfile",    "hideInRun"};
    // For count 3 the keys are "source", "source2" and "source3"; columns beyond the count write
    // no key.
    for (int count : {1, 3, 10}) {
        SCOPED_TRACE(count);
        recorder.SetChannelCount(count);
        std::vector<std::string> expected = head;
        for (int n = 2; n <= count; ++n)
            expected.push_back("source" + std::to_string(n));
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(SectionKeys(*set, recorder), expected);
    }
    // A fresh recorder writes every key, its defaults included, after the section name line; its
    // default size is 120 x 40, and it has one channel.
    EXPECT_EQ(SectionLines(*set, GXFileRec(hub, &sheet)),
              (std::vector<std::string>{"GXFILEREC", "disabled false", "denom \"Rekorder\"",
                                        "channelQty 1", "source \"\"", "showDenom true",
                                        "showSource true", "position x=0 y=0", "size x=120 y=40",
                                        "file \"record.dat\"", "ordinal true", "timestamp false",
                                        "csvfile false", "hideInRun false"}));
}

TEST_F(FileRecSectionTest, RoundTrip) {
    recorder.SetDisabled(true);
    recorder.SetDenom("Messung");
    recorder.SetChannelCount(4);
    recorder.SetColumnSource(1, "#5");
    recorder.SetColumnSource(2, "#6*2");
    // An empty column source still round-trips, because the column is within the count of 4.
    recorder.SetColumnSource(3, "");
    recorder.SetColumnSource(4, "#8");
    // Column 7 lies beyond the count of 4, so the copy gets "" for it while the recorder keeps
    // "#70".
    recorder.SetColumnSource(7, "#70");  // out of use: kept in memory, not in the file
    recorder.SetShowName(false);
    recorder.SetShowSource(false);
    recorder.SetPositionX(30);
    recorder.SetPositionY(40);
    recorder.SetSizeX(200);
    recorder.SetSizeY(50);
    // Backslashes in the name must survive the file's quoting on the way out and back.
    recorder.SetFileName("C:\\Daten\\log.txt");
    recorder.SetOrdinal(false);
    recorder.SetTimestamp(true);
    recorder.SetCsv(true);
    recorder.SetHideInRun(true);
    CopyThroughSection(*set, recorder, copy);
    EXPECT_EQ(SectionLines(*set, copy), SectionLines(*set, recorder));
    EXPECT_TRUE(copy.Disabled);
    EXPECT_EQ(copy.Denom, "Messung");
    EXPECT_EQ(copy.ChannelCount(), 4);
    EXPECT_EQ(copy.ColumnSource(2), "#6*2");
    EXPECT_EQ(copy.ColumnSource(4), "#8");
    EXPECT_EQ(copy.ColumnSource(7), "");
    EXPECT_EQ(copy.geometry(), QRect(30, 40, 200, 50));
    EXPECT_EQ(copy.FileName(), "C:\\Daten\\log.txt");
    EXPECT_TRUE(copy.Timestamp() && copy.Csv() && copy.HidesInRun());
    EXPECT_FALSE(copy.Ordinal() || copy.ShowName() || copy.ShowSource());
    EXPECT_EQ(recorder.ColumnSource(7), "#70");
}

// What a damaged or hostile file holds is limited or refused; nothing crashes.
TEST_F(FileRecSectionTest, HostileValues) {
    const std::string longText(300, 'x');
    const std::string longName(100000, 'y');
    // Forty "ä", each two bytes in UTF-8, make 80 bytes; the cut to 64 bytes keeps 32 whole
    // characters because 64 is even.
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "ä";
        return text;
    }();
    const struct {
        std::string line;
        int count;
        std::string denom;
        std::string source2;
        // Cases that give only four values take this default file name.
        std::string file = "record.dat";  // the default: the line was refused
    } cases[] = {
        {"channelQty 0", 1, "Rekorder", ""},
        {"channelQty -5", 1, "Rekorder", ""},
        {"channelQty 99", 10, "Rekorder", ""},
        {"channelQty 2147483647", 10, "Rekorder", ""},
        {"channelQty abc", 1, "Rekorder", ""},
        {"denom \"" + umlauts + "\"", 1, umlauts.substr(0, 64), ""},
        {"source2 \"" + longText + "\"", 1, "Rekorder", longText.substr(0, 255)},
        {"source11 \"#11\"", 1, "Rekorder", ""},
        {"source0 \"#0\"", 1, "Rekorder", ""},
        {"file " + longText, 1, "Rekorder", ""},
        // Taken as they stand: the system decides at connect whether such a file opens (the
        // frame turns red when not).
        {"file \"" + longName + "\"", 1, "Rekorder", "", longName},
        {"file \"a\tb\x01.csv\"", 1, "Rekorder", "", "a\tb\x01.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh recorder for each line, so no earlier case's values carry over.
        GXFileRec fresh(hub, &sheet);
        LoadSection(*set, fresh, c.line + "\r\n");
        EXPECT_EQ(fresh.ChannelCount(), c.count);
        EXPECT_EQ(fresh.Denom, c.denom);
        EXPECT_EQ(fresh.ColumnSource(2), c.source2);
        // No line in any case may reach column 1, whose key is "source".
        EXPECT_EQ(fresh.ColumnSource(1), "");
        EXPECT_EQ(fresh.FileName(), c.file);
    }
}

// Name "=" source when both are shown and there, else what is shown and there.
TEST_F(FileRecSectionTest, Caption) {
    // "=" joins the name and the source only when both are shown and non-empty; an empty or hidden
    // part is left out, and the "=" stays with a shown source.
    const struct {
        const char* denom;
        const char* source;
        bool showName, showSource;
        const char* caption;
    } cases[] = {
        {"Log", "#5", true, true, "Log=#5"},
        {"Log", "#5", true, false, "Log"},
        {"Log", "#5", false, true, "=#5"},
        {"Log", "#5", false, false, ""},
        {"", "#5", true, true, "=#5"},
        {"Log", "", true, true, "Log"},
        {"", "", true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.denom) + "|" + c.source);
        recorder.SetDenom(c.denom);
        recorder.SetSource(c.source);
        recorder.SetShowName(c.showName);
        recorder.SetShowSource(c.showSource);
        EXPECT_EQ(recorder.CaptionLabel().text, QString::fromUtf8(c.caption));
    }
    // Laid out as the panel's resize event does once it is on show.
    recorder.resize(200, 40);
    recorder.PanelResize();
    // Both text lines end 3 pixels inside the 200-pixel width; the file line lies below the
    // caption, and the caption starts at or right of the icon.
    EXPECT_EQ(recorder.CaptionLabel().rect.right() + 1, 200 - 3);
    EXPECT_EQ(recorder.FileLabel().rect.right() + 1, 200 - 3);
    EXPECT_GT(recorder.FileLabel().rect.top(), recorder.CaptionLabel().rect.top());
    EXPECT_GE(recorder.CaptionLabel().rect.left(), GXFileRec::IconRect().right());
}

// The editor sits in a 400-wide panel at the right of a 1200 x 900 window, which is shown so row
// visibility can be checked; the fixture owns one recorder.
class FileRecPageTest : public ::testing::Test {
  protected:
    FileRecPageTest() {
        window.resize(1200, 900);
        panel->setGeometry(800, 0, 400, 900);
        window.show();
        BuildInstrumentPages(editor);
    }
    // The destructor body runs before the window member is destroyed, so the recorder is deleted
    // first; Qt removes a deleted child from its parent, so the window does not delete it again.
    ~FileRecPageTest() override { delete recorder; }

    const PropertyListing& Listing() { return *editor.Listing(GXFileRec::kFileSection); }
    // Index 3 is "Anzahl Kanäle" after the title, line and name rows; index 5 is "Eingang Spalte
    // 2", right after the "Eingang" row.
    static constexpr std::size_t kCountRow = 3;
    static constexpr std::size_t kFirstColumnRow = 5;

    Terminal hub;
    QWidget window;
    QWidget* panel = new QWidget(&window);
    PropertyEditor editor{panel};
    GXFileRec* recorder = new GXFileRec(hub, &window);
};

TEST_F(FileRecPageTest, RowsInOrder) {
    std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Dateirekorder"},
        {typeid(LineRow), ""},
        {typeid(TextCheckRow), "Name"},
        {typeid(IntRow), "Anzahl Kanäle"},
        {typeid(InputCheckRow), "Eingang"},
    };
    // The rows for columns 2 to kMaxChannels are always in the listing; only their visibility
    // changes.
    for (int n = 2; n <= GXFileRec::kMaxChannels; ++n)
        expected.push_back({typeid(InputRow), QString("Eingang Spalte %1").arg(n)});
    for (const ExpectedRow& row : std::vector<ExpectedRow>{
             {typeid(LineRow), ""},
             {typeid(IntPairRow), "Position"},
             {typeid(IntPairRow), "Abmaße"},
             {typeid(LineRow), ""},
             {typeid(FilePickerRow), "Dateiname"},
             {typeid(CheckRow), "Nummerierung"},
             {typeid(CheckRow), "Zeitstempel"},
             {typeid(CheckRow), "Dateiformat"},
             {typeid(CheckRow), "Beim Ausführen"},
             {typeid(LineRow), ""},
             {typeid(DescriptionRow), ""},
             {typeid(LineRow), ""},
         }) {
        expected.push_back(row);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRows(Listing(), expected));
    // The description is the second-last entry, just before the closing line row.
    const auto* description =
        dynamic_cast<const DescriptionRow*>(Listing().Entries().at(Listing().Entries().size() - 2));
    ASSERT_NE(description, nullptr);
    // The given height, or more where the font needs more lines for the text.
    EXPECT_GE(description->height(), 260);
}

// The column rows follow the number of channels, which stays within 1..10; a column's source
// typed into its row goes to that column.
TEST_F(FileRecPageTest, ColumnRowsFollowTheNumberOfChannels) {
    ASSERT_TRUE(EditElement(editor, recorder));
    QCoreApplication::processEvents();
    auto* count = dynamic_cast<IntRow*>(Listing().Entries().at(kCountRow));
    ASSERT_NE(count, nullptr);
    // The typed 0 and 12 are held to 1 and 10, and each case changes the count from the case
    // before.
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"3", 3}, {"10", 10}, {"0", 1}, {"12", 10}, {"1", 1}, {"4", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testing::TypeInto(count->Field(), c.typed);
        EXPECT_EQ(recorder->ChannelCount(), c.count);
        for (int n = 2; n <= GXFileRec::kMaxChannels; ++n) {
            // Column n's row is at index 5 + n - 2, so column 2 is at 5 and column 10 at 13; a row
            // is visible only while n is at most the count.
            EXPECT_EQ(Listing().Entries()[kFirstColumnRow + n - 2]->isVisible(), n <= c.count)
                << "column row " << n;
        }
    }
    // kFirstColumnRow + 1 is column 3's row, so the text must reach column 3 and leave column 2
    // empty.
    auto* third = dynamic_cast<InputRow*>(Listing().Entries().at(kFirstColumnRow + 1));
    ASSERT_NE(third, nullptr);
    testing::TypeInto(third->Field(), "#33");
    EXPECT_EQ(recorder->ColumnSource(3), "#33");
    EXPECT_EQ(recorder->ColumnSource(2), "");
}

}  // namespace
}  // namespace gaugix
