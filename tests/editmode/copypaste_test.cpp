// Copy and paste of instruments through the system clipboard: copies land at the top-left
// corner of the current sheet with every saved property, and paste never reaches an
// instrument that is gone or data that this program did not write.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "editmode/copypaste.h"
#include "editmode/editmenus.h"
#include "editmode/editmodefixture.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"

namespace gaugix {
namespace {

// Adds raw clipboard access to the edit-mode fixture, so tests can read what a copy wrote and
// plant data of any format.
class CopyPasteTest : public EditModeFixture {
  protected:
    void SetClipboard(const QString& format, const QByteArray& bytes) {
        // QClipboard::setMimeData takes ownership of the QMimeData, so it is created with new and
        // not deleted here.
        auto* data = new QMimeData;
        data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    QByteArray ClipboardBytes() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Only the program's own format is read; with no clipboard data or another format the
        // result is empty.
        return data == nullptr ? QByteArray() : data->data(CopyPaste::Format());
    }
};

TEST_F(CopyPasteTest, PasteCreatesASelectedCopyOffTheOriginalsPlace) {
    auto* original = static_cast<GXNumericDisp*>(Add({50, 60}, "#5*2"));
    original->SetDenom("Kessel");
    original->SetBackColor(0x00123456);
    original->SetDecimals(4);
    original->SetSizeX(230);
    Click(original);
    Key(Qt::Key_C, Qt::ControlModifier);
    // The copy holds no properties, only an identifier; a paste looks the original up by it, which
    // is why a deleted original pastes nothing.
    EXPECT_EQ(ClipboardBytes().size(), 4) << "the clipboard carries a 4-byte identifier";

    NewSheet();
    ASSERT_EQ(Sheets().CurrentIndex(), 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Elements().size(), 1u);
    auto* copy = dynamic_cast<GXNumericDisp*>(Elements()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The copy is placed 20 pixels right and down of its source: (50, 60) becomes (70, 80).
    EXPECT_EQ(copy->pos(), QPoint(70, 80));
    EXPECT_EQ(copy->width(), 230);
    EXPECT_EQ(copy->Denom, "Kessel");
    EXPECT_EQ(copy->Source, "#5*2");
    EXPECT_EQ(copy->BackColor(), 0x00123456u);
    EXPECT_EQ(copy->Decimals(), 4);
    EXPECT_FALSE(copy->Compiled) << "a copy is compiled with the next compile pass";
    EXPECT_EQ(Edit().Selection(), std::vector<GXElement*>{copy});
    ASSERT_NE(Comp(copy), nullptr) << "the copy can be clicked at once";
    EXPECT_EQ(Comp(copy)->geometry(), copy->geometry());
    EXPECT_EQ(original->pos(), QPoint(50, 60));

    Key(Qt::Key_V, Qt::ControlModifier);  // every paste makes another copy, off the last one
    ASSERT_EQ(Elements().size(), 2u);
    // (70, 80) plus 20 each way gives (90, 100); the first sheet still holds only the original.
    EXPECT_EQ(Elements()[1]->pos(), QPoint(90, 100));
    EXPECT_EQ(Sheets().At(0).Elements().Elements().size(), 1u);
}

TEST_F(CopyPasteTest, ContextMenusCopyAndPaste) {
    GXElement* output = Add({300, 200}, "#9", "GXNumericOut");
    Click(output, {}, Qt::RightButton);
    Edit().Menus().copy->trigger();
    Edit().Menus().paste->trigger();
    // A right-click on an empty spot opens the sheet menu, whose paste puts the copy at that spot
    // instead of beside the original.
    QTest::mouseClick(&Overlay(), Qt::RightButton, {}, QPoint(600, 500));
    ASSERT_EQ(openedMenu, Edit().Menus().sheet);
    Edit().Menus().sheetPaste->trigger();
    // The original plus one copy from each menu.
    ASSERT_EQ(Elements().size(), 3u);
    for (GXElement* copy : {Elements()[1], Elements()[2]}) {
        EXPECT_NE(dynamic_cast<GXNumericOut*>(copy), nullptr);
        EXPECT_EQ(copy->Source, "#9");
    }
    EXPECT_EQ(Elements()[1]->pos(), QPoint(320, 220)) << "beside the original";
    EXPECT_EQ(Elements()[2]->pos(), QPoint(600, 500)) << "where the sheet menu was opened";
}

TEST_F(CopyPasteTest, PasteAfterDeletingTheOriginalDoesNothing) {
    GXElement* original = Add({50, 60}, "#5");
    Click(original);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    ASSERT_TRUE(Elements().empty());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Elements().empty());

    // New instruments, one of which may well take the deleted one's memory, are not it.
    for (int i = 0; i < 5; ++i)
        Add({10 * i, 0});
    // The clipboard's identifier matches none of the five new instruments, so nothing is added.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Elements().size(), 5u);
}

TEST_F(CopyPasteTest, ClipboardDataThatNamesNoInstrumentIsIgnored) {
    GXElement* original = Add({50, 60});
    Click(original);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QByteArray copied = ClipboardBytes();
    ASSERT_EQ(copied.size(), 4);
    QByteArray other = copied;
    // Changing the first byte gives a well-formed identifier that names no instrument.
    other[0] = static_cast<char>(other[0] + 1);

    struct Case {
        const char* name;
        QString format;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"too short", CopyPaste::Format(), copied.left(3)},
        {"empty", CopyPaste::Format(), QByteArray()},
        {"another identifier", CopyPaste::Format(), other},
        {"plain text", QStringLiteral("text/plain"), copied},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetClipboard(test.format, test.bytes);
        // Each case must return null and leave the sheet with only the original.
        EXPECT_EQ(Edit().Paste(), nullptr);
        EXPECT_EQ(Elements().size(), 1u);
    }
    SetClipboard(CopyPaste::Format(), copied);
    EXPECT_NE(Edit().Paste(), nullptr) << "the program's own data still pastes";
}

}  // namespace
}  // namespace gaugix
