// The terminal page's parts on their own: the character grid, its painting of control
// characters and the command lists.
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "monitor/characterarea.h"
#include "monitor/characterview.h"
#include "monitor/commandlist.h"

namespace gaugix {
namespace {

// The width leaves room for exactly ten cells of 14 pixels beside the scroll bar, as the assert
// confirms; 25 characters then fill rows of 10, 10 and 5, so three rows result.
TEST(CharacterViewTest, RowsFollowTheWidthAndTheOldestRowGoesAtTheLimits) {
    CharacterView box;
    box.resize(14 * 10 + box.ScrollBar()->sizeHint().width(), 300);
    box.show();
    ASSERT_EQ(box.PerRow(), 10);
    EXPECT_EQ(box.Rows(), 1) << "an empty grid has one empty row";
    box.Append(std::string(25, 'a'));
    EXPECT_EQ(box.Rows(), 3);
    EXPECT_EQ(box.FirstRow(), 1);
    EXPECT_EQ(box.ScrollBar()->maximum(), 1) << "three rows fit";

    // 200 rows of 10: the next row pushes out the oldest one.
    std::string stream;
    // 2100 characters make 210 full rows of ten, ten more than the limit, so the oldest rows are
    // dropped whole; every row starts with '0', which is why CharAt(0) is still '0'.
    for (int i = 0; i < 2100; ++i)
        stream.push_back(static_cast<char>('0' + i % 10));
    box.Clear();
    box.Append(stream);
    EXPECT_EQ(box.Rows(), CharacterView::kMaxRows);
    EXPECT_EQ(box.CharCount(), CharacterView::kMaxRows * 10);
    EXPECT_EQ(box.CharAt(0), '0');
    // Rows count from 1, so with kMaxRows rows the last first-visible row is kMaxRows minus
    // VisibleRows plus one.
    EXPECT_EQ(box.ScrollBar()->maximum(), CharacterView::kMaxRows - box.VisibleRows() + 1);

    // New characters do not move the position; a shrinking range pulls it back.
    box.ScrollBar()->setValue(50);
    box.Append("xyz");
    EXPECT_EQ(box.FirstRow(), 50);
    box.Clear();
    EXPECT_EQ(box.FirstRow(), 1);

    // A wide grid hits the character limit first.
    box.resize(14 * 400 + box.ScrollBar()->sizeHint().width(), 300);
    ASSERT_EQ(box.PerRow(), 400);
    // 50000 characters pass kMaxChars; dropping whole rows of 400 leaves the count at most the
    // limit and less than one row below it, which the two checks bound.
    box.Append(std::string(50000, 'b'));
    EXPECT_LE(box.CharCount(), CharacterView::kMaxChars);
    EXPECT_GT(box.CharCount(), CharacterView::kMaxChars - 400);
}

TEST(CharacterAreaTest, ControlCharactersAreShownAsTheirPictures) {
    struct Case {
        unsigned char byte;
        char16_t symbol;
    };
    const Case cases[] = {{0x00, 0x2400}, {0x0A, 0x240A}, {0x0D, 0x240D}, {0x1F, 0x241F},
                          {0x7F, 0x2421}, {'#', u'#'},    {0xE4, 0x00E4}};
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterArea::Symbol(c.byte), QString(QChar(c.symbol))) << int(c.byte);
        // IsControl must be true exactly where the expected symbol lies at or above 0x2400; '#'
        // and 0xE4 show as themselves and are not control characters.
        EXPECT_EQ(CharacterArea::IsControl(c.byte), c.symbol >= 0x2400) << int(c.byte);
    }
}

// 60 entries against kMaxRows of 51 leave entries 10 to 60, each row prefixed with its running
// number; even entries are passed as processed and show "x" in column 1, so row 50 (entry 60) has
// it and row 49 (entry 59) does not; after Clear numbering restarts at 1.
TEST(CommandListTest, KeepsTheLast51EntriesWithTheirRunningNumbers) {
    CommandList list({QStringLiteral("Empfangene Befehle"), QStringLiteral("verarbeitet")});
    list.BeginBatch();
    for (int i = 1; i <= 60; ++i)
        list.Add("'#" + std::to_string(i) + "F1;'", i % 2 == 0);
    list.EndBatch();
    ASSERT_EQ(list.rowCount(), CommandList::kMaxRows);
    EXPECT_EQ(list.Text(0), "10 | '#10F1;'");
    EXPECT_EQ(list.Text(50), "60 | '#60F1;'");
    EXPECT_EQ(list.index(50, 1).data().toString(), "x");
    EXPECT_EQ(list.index(49, 1).data().toString(), "");
    list.Clear();
    list.Add("'#1F1;'", false);
    EXPECT_EQ(list.Text(0), "1 | '#1F1;'");
}

}  // namespace
}  // namespace gaugix
