// The page of the analog display: the input rows only in the modes that show the input, the
// output rows only in those that send, following a mode picked on the page itself.
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "comm/terminal.h"
#include "instruments/analog/gxanalogdisp.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "support/pagerig.h"

namespace gaugix {
namespace {

using AnalogPage = testing::PageTest;

// Each case moves the mode list by arrow keys from where the case before left it, so the page must
// update on the way back down as well as going up.
TEST_F(AnalogPage, RowsFollowTheModePickedOnThePage) {
    auto* analog = new GXAnalogDisp(hub, &window);
    ASSERT_TRUE(EditElement(editor, analog));
    PropertyListing& page = *editor.Listing(GXAnalogDisp::kFileSection);
    // The mode row must be a ChoiceRow; if the entry is of another row type the cast gives null
    // and the assertion stops the test.
    auto* mode = dynamic_cast<ChoiceRow*>(page.Entry("Modus"));
    ASSERT_NE(mode, nullptr);
    const struct {
        int mode;
        bool input;
        bool output;
    } cases[] = {{kModeIn, true, false},
                 {kModeOut, false, true},
                 {kModeInOut, true, true},
                 {kModeOut, false, true},
                 {kModeIn, true, false}};
    // The first case presses no key, so the test relies on a fresh display opening in kModeIn.
    int at = kModeIn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each key press moves the list by one entry, so these loops assume the mode values are
        // neighbouring list positions in the same order.
        while (at < c.mode) {
            QTest::keyClick(mode->List(), Qt::Key_Down);
            ++at;
        }
        while (at > c.mode) {
            QTest::keyClick(mode->List(), Qt::Key_Up);
            --at;
        }
        // Lets the change made through the list reach the display and the page before they are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(analog->ScaleMode(), c.mode);
        EXPECT_EQ(!page.Entry("Eingang")->isHidden(), c.input);
        EXPECT_EQ(!page.Entry("Ausgang")->isHidden(), c.output);
        EXPECT_EQ(!page.Entry("Name Ausgang")->isHidden(), c.output);
        EXPECT_EQ(!page.Entry("Schritte Schieber")->isHidden(), c.output);
        // The name row stays visible in every mode.
        EXPECT_FALSE(page.Entry("Name")->isHidden());
        // Shown rows are stacked without gaps.
        int top = 0;
        // Each shown row must start where the shown rows above it end; hidden rows take no space.
        for (PropertyRow* row : page.Entries()) {
            if (row->isHidden()) continue;
            EXPECT_EQ(row->y(), top);
            top += row->height();
        }
    }
    editor.Close();
    delete analog;
}

}  // namespace
}  // namespace gaugix
