// The set/entry framework on its own: writing a block, reading one through the entries and
// their index, copying, the stored rule and what registration refuses.

#include "project/flset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "project/linereader.h"
#include "project/linewriter.h"
#include "testkinds.h"

namespace gaugix::test {
namespace {

// A gauge whose values differ from the defaults in each kind the sample block shows: a negative
// coordinate and decimal, a fractional factor, a text holding double quotes, a font with two style
// flags. Setting curves 2 with three sources lets the tests show that source3 is copied but not
// written.
TestGauge SampleGauge() {
    TestGauge g;
    g.disabled = true;
    g.denom = "Druck \"innen\"";
    g.show = true;
    g.position = {-5, 16};
    g.size = {160, 60};
    g.decimal = -3;
    g.factor = 2.5;
    g.frameColor = 0x00E9DCD1;
    g.font = FontSpec{"Arial", 10, 0x000000FF, true, false, false, true};
    g.curves = 2;
    g.sources = {"#5", "#6+1", "#7"};
    return g;
}

// The exact block SaveSet gives for SampleGauge: CR LF after each line, the header first, entries
// in the order the gauge set declares them, a decimal comma in the factor, colors as $ with eight
// hex digits, and a text put between quotes as it is, inner quotes included. showName is written
// with its unchanged value, so a stored entry is written whether or not it was set.
constexpr const char* kSampleBlock =
    "GXGAUGE\r\n"
    "disabled true\r\n"
    "denom \"Druck \"innen\"\"\r\n"
    "show true\r\n"
    "showName false\r\n"
    "position x=-5 y=16\r\n"
    "size x=160 y=60\r\n"
    "decimal -3\r\n"
    "factor 2,5\r\n"
    "frameColor $00E9DCD1\r\n"
    "font name=\"Arial\" size=10 color=$000000FF style=bold,underline\r\n"
    "curves 2\r\n"
    "source1 \"#5\"\r\n"
    "source2 \"#6+1\"\r\n";  // source3 is beyond `curves` and not stored

// Feeds LoadSet a block without its header line. The reader's two limits, both 1 << 20 (1048576),
// lie far above any line in these tests.
void LoadBlock(const FLSet& set, const std::string& lines, Persistent& object) {
    std::istringstream in(lines);
    LineReader reader(in, 1 << 20, 1 << 20);
    set.LoadSet(reader, object);
}

TEST(FLSetTest, WritesEveryKindInDeclarationOrderAndSkipsUnstoredEntries) {
    TestWorkspace ws;
    LineWriter out;
    ws.gaugeSet->SaveSet(out, SampleGauge());
    EXPECT_EQ(out.Text(), kSampleBlock);
}

TEST(FLSetTest, ReadsBackWhatItWrote) {
    TestWorkspace ws;
    LineWriter out;
    const TestGauge sample = SampleGauge();
    ws.gaugeSet->SaveSet(out, sample);
    TestGauge loaded;
    // The header line is the caller's business; LoadSet starts after it.
    LoadBlock(*ws.gaugeSet, out.Text().substr(out.Text().find('\n') + 1), loaded);
    EXPECT_EQ(loaded.disabled, sample.disabled);
    EXPECT_EQ(loaded.denom, sample.denom);
    EXPECT_EQ(loaded.show, sample.show);
    EXPECT_EQ(loaded.position, sample.position);
    EXPECT_EQ(loaded.size, sample.size);
    EXPECT_EQ(loaded.decimal, sample.decimal);
    EXPECT_EQ(loaded.factor, sample.factor);
    EXPECT_EQ(loaded.frameColor, sample.frameColor);
    EXPECT_EQ(loaded.font, sample.font);
    EXPECT_EQ(loaded.curves, sample.curves);
    EXPECT_EQ(loaded.sources[0], "#5");
    EXPECT_EQ(loaded.sources[1], "#6+1");
    EXPECT_EQ(loaded.sources[2], "");  // not written, so not read
}

// The blank line is passed over, and picWidth 6 belongs to the GXGAUGE block, so the sheet keeps
// 5. The header must still be the reader's next line; if LoadSet consumed it, the caller would
// lose the block that follows.
TEST(FLSetTest, StopsAtTheNextHeaderAndLeavesItForTheCaller) {
    TestWorkspace ws;
    std::istringstream in("picWidth 5\n\nGXGAUGE\npicWidth 6\n");
    LineReader reader(in, 1 << 20, 1 << 20);
    TestSheet sheet;
    ws.sheetSet->LoadSet(reader, sheet);
    EXPECT_EQ(sheet.picWidth, 5);
    FileLine next;
    ASSERT_TRUE(reader.Next(next));
    EXPECT_EQ(next.text, "GXGAUGE");
}

// Unlike SaveSet, ValueCopy ignores curves. sources is compared whole, so the third source, which
// the sample never writes, has to arrive too.
TEST(FLSetTest, ValueCopyCopiesEveryEntryStoredOrNot) {
    TestWorkspace ws;
    const TestGauge source = SampleGauge();
    TestGauge copy;
    ws.gaugeSet->ValueCopy(copy, source);
    EXPECT_EQ(copy.denom, source.denom);
    EXPECT_EQ(copy.position, source.position);
    EXPECT_EQ(copy.font, source.font);
    EXPECT_EQ(copy.factor, source.factor);
    EXPECT_EQ(copy.sources, source.sources);  // source3 included although not stored
}

TEST(FLSetTest, AccessorsNeverTouchAnObjectOfAnotherKind) {
    TestWorkspace ws;
    TestSheet sheet;
    const TestSheet before = sheet;
    // Every line matches a gauge key, yet the set's accessors are handed a TestSheet, so none of
    // them may write into it.
    LoadBlock(*ws.gaugeSet, "decimal 7\ndenom \"x\"\nposition x=1 y=2\n", sheet);
    EXPECT_EQ(sheet.name, before.name);
    EXPECT_EQ(sheet.picWidth, before.picWidth);
    LineWriter out;
    ws.gaugeSet->SaveSet(out, sheet);  // reads give defaults instead of garbage
    // The gauge default for decimal is 1 (see the reload test in projectfile_test), so decimal 0
    // shows the read fell back to the value type's zero instead of treating the sheet as a gauge.
    EXPECT_NE(out.Text().find("decimal 0\r\n"), std::string::npos);
}

// The one-line property: a getter or a data member to read, a setter (with its own limits) to
// write, and still nothing done to an object of another kind.
TEST(FLSetTest, PropertyReadsThroughGetterOrMemberAndWritesThroughTheSetter) {
    // SetLevel clamps to 0..10 and SetLabel appends "!", so the values read back prove writes go
    // through the setter: 42 becomes 10, "b" becomes "b!".
    struct Dial : Persistent {
        int level = 3;
        std::string label = "a";
        int Level() const { return level; }
        void SetLevel(int value) { level = std::clamp(value, 0, 10); }
        void SetLabel(std::string_view text) { label = std::string(text) + "!"; }
        const std::string& Label() const { return label; }
    };
    // Reads through the getter Level and writes through SetLevel.
    const Accessor<std::int32_t> level =
        Property<Dial, std::int32_t>(&Dial::Level, &Dial::SetLevel);
    // Reads the data member label directly, writes through SetLabel.
    const Accessor<std::string> label = Property<Dial, std::string>(&Dial::label, &Dial::SetLabel);
    Dial dial;
    EXPECT_EQ(level.read(dial, 0), 3);
    level.write(dial, 0, 42);
    EXPECT_EQ(dial.level, 10);
    label.write(dial, 0, "b");
    EXPECT_EQ(label.read(dial, 0), "b!");
    // A TestSheet is not a Dial. Writing 1 leaves it alone, and the read gives 0, the value type's
    // default.
    TestSheet other;
    level.write(other, 0, 1);
    EXPECT_EQ(level.read(other, 0), 0);

    // The short form takes kind and value type from the getter; a getter returning a
    // reference gives an accessor of the value.
    const auto shortLevel = Property(&Dial::Level, &Dial::SetLevel);
    const auto shortLabel = Property(&Dial::Label, &Dial::SetLabel);
    // Level returns int and Label returns const std::string&, so the deduced accessors hold int
    // and std::string, not a reference.
    static_assert(std::is_same_v<decltype(shortLevel), const Accessor<int>>);
    static_assert(std::is_same_v<decltype(shortLabel), const Accessor<std::string>>);
    // SetLevel clamps -5 to 0.
    shortLevel.write(dial, 0, -5);
    EXPECT_EQ(shortLevel.read(dial, 0), 0);
    shortLabel.write(dial, 0, "c");
    EXPECT_EQ(shortLabel.read(dial, 0), "c!");
    shortLevel.write(other, 0, 7);
    EXPECT_EQ(shortLevel.read(other, 0), 0);
}

// Family entries source1..source3 report 1..3 as Index, and the accessor uses that number to pick
// a slot.
TEST(FLSetTest, FamilyEntriesCarryTheirNumberAsIndex) {
    TestWorkspace ws;
    for (int i = 1; i <= 3; ++i) {
        const FileEntry* entry = ws.gaugeSet->FindEntry("source" + std::to_string(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Index(), i);
    }
    TestGauge g;
    // The lines come out of order but still land by number: source3 fills sources[2] and source1
    // fills sources[0]. The absent source2 keeps its empty default.
    LoadBlock(*ws.gaugeSet, "source3 \"#3\"\nsource1 \"#1\"\n", g);
    EXPECT_EQ(g.sources[0], "#1");
    EXPECT_EQ(g.sources[1], "");
    EXPECT_EQ(g.sources[2], "#3");
}

// The set is built by hand with no provider. TestSheet{} has picWidth 1920, so only "kept 1920"
// follows the header.
TEST(FLSetTest, StoredFlagSwitchesAnEntryOffForWriting) {
    TestWorkspace ws;
    FLSet set("GXFLAG", nullptr);
    set.Add<IntegerEntry>("kept", Field(&TestSheet::picWidth));
    set.Add<IntegerEntry>("dropped", Field(&TestSheet::picHeight)).SetStored(false);
    LineWriter out;
    set.SaveSet(out, TestSheet{});
    EXPECT_EQ(out.Text(), "GXFLAG\r\nkept 1920\r\n");
    TestSheet sheet;
    LoadBlock(set, "dropped 5\n", sheet);  // an unstored entry still reads
    EXPECT_EQ(sheet.picHeight, 5);
}

// A numbered family in use only up to a count: its lines are read after the rest of the
// block, so the count governs them wherever it stands, and lines beyond it are dropped.
// Copying still takes every entry; saving writes those in use.
TEST(FLSetTest, EntriesInUseOnlyFollowTheBlocksCountWhereverItStands) {
    using G = TestGauge;
    FLSet set("GXINUSE", nullptr);
    set.Add<IntegerEntry>("curves", Field(&G::curves));
    // The accessor's index is 1-based: source1 maps to sources.at(0). at() throws on an index
    // outside the three slots.
    const auto source = Access<G, std::string>(
        [](const G& g, int index) { return g.sources.at(static_cast<std::size_t>(index - 1)); },
        [](G& g, int index, std::string v) {
            g.sources.at(static_cast<std::size_t>(index - 1)) = std::move(v);
        });
    for (StringEntry* entry : AddFamily<StringEntry>(set, "source", 1, 3, source))
        entry->SetInUseWhen(StoredIf<G>([](const G& g, int index) { return index <= g.curves; }));
    const struct {
        const char* what;
        const char* block;
        std::int32_t curves;
        std::array<std::string, 3> sources;
    } cases[] = {
        {"beyond the count",
         "curves 2\nsource1 \"#1\"\nsource2 \"#2\"\nsource3 \"#3\"\n",
         2,
         {"#1", "#2", ""}},
        {"count after its entries",
         "source3 \"#3\"\nsource2 \"#2\"\ncurves 3\n",
         3,
         {"", "#2", "#3"}},
        {"count lowered at the end",
         "curves 3\nsource3 \"#3\"\nsource1 \"#1\"\ncurves 1\n",
         1,
         {"#1", "", ""}},
        {"no count: the default", "source2 \"#2\"\nsource1 \"#1\"\n", 1, {"#1", "", ""}},
        {"a key twice", "source1 \"a\"\ncurves 2\nsource1 \"b\"\n", 2, {"b", "", ""}},
    };
    // Trace of "count lowered at the end": curves 3, then curves 1. The later value wins, so
    // curves is 1 when the family is applied; source3 is dropped and source1 kept. With no count
    // line, TestGauge's default of 1 keeps only source1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGauge g;
        LoadBlock(set, c.block, g);
        EXPECT_EQ(g.curves, c.curves);
        EXPECT_EQ(g.sources, c.sources);
    }

    // full keeps the default curves 1. So SaveSet below writes source1 alone, while ValueCopy
    // copies all three.
    TestGauge full;
    full.sources = {"#1", "#2", "#3"};
    TestGauge copy;
    set.ValueCopy(copy, full);
    EXPECT_EQ(copy.sources, full.sources);
    LineWriter out;
    set.SaveSet(out, full);
    EXPECT_EQ(out.Text(), "GXINUSE\r\ncurves 1\r\nsource1 \"#1\"\r\n");
}

// A name that is empty, lacks the GX start or holds a blank is refused. A longer one is cut to 16
// characters: GXABCDEFGHIJKLMNOPQ (19) becomes GXABCDEFGHIJKLMN.
TEST(FLSetTest, RegistrationRefusesNamesTheReaderCouldNotFind) {
    EXPECT_THROW(FLSet("", nullptr), std::invalid_argument);
    EXPECT_THROW(FLSet("SHEET", nullptr), std::invalid_argument);
    EXPECT_THROW(FLSet("GX SHEET", nullptr), std::invalid_argument);
    EXPECT_EQ(FLSet("GXABCDEFGHIJKLMNOPQ", nullptr).Name(), "GXABCDEFGHIJKLMN");

    FLSet set("GXKEYS", nullptr);
    const auto width = Field(&TestSheet::picWidth);
    // Each of these keys is refused: empty, starting with a capital or a digit, holding a blank,
    // or spelled like a header.
    for (const char* bad : {"", "Width", "9lives", "pic width", "GXSHEET"}) {
        EXPECT_THROW(set.Add<IntegerEntry>(bad, width), std::invalid_argument) << bad;
    }
    set.Add<IntegerEntry>("width", width);
    // A key already in the set is refused.
    EXPECT_THROW(set.Add<IntegerEntry>("width", width), std::invalid_argument);
    // Keys are cut to 16 characters as names are: averyveryverylongkey becomes averyveryverylon.
    EXPECT_EQ(set.Add<IntegerEntry>("averyveryverylongkey", width).Key(), "averyveryverylon");
    // A default-built Accessor has no functions to call and is refused at registration.
    EXPECT_THROW(set.Add<IntegerEntry>("noaccessor", Accessor<std::int32_t>{}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace gaugix::test
