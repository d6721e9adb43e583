// Numeric display and numeric output: shown values, the key filter, what is sent, and their
// project-file sections.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "instruments/framework/formatdecimals.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "widgets/sendanimation.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;

TEST(FormatDecimals, CutsFillsAndKeepsTheExponent) {
    // FormatDecimals cuts and never rounds: 0,666… with 2 decimals gives 0,66, and 12,7 with 0
    // gives 12. fixed fills with zeros, as 12 becomes 12,00. An exponent is kept after the cut
    // mantissa, so 1,23456E20 becomes 1,23E20, and a number written with a point keeps its point.
    const struct {
        const char* number;
        int decimals;
        bool fixed;
        const char* shown;
    } cases[] = {
        {"13,3", 2, false, "13,3"},
        {"13,3", 2, true, "13,30"},
        {"0,666666666666667", 2, false, "0,66"},
        {"12", 2, true, "12,00"},
        {"12", 2, false, "12"},
        {"12,99", 1, false, "12,9"},
        {"13,3", 0, false, "13"},
        {"12,7", 0, true, "12"},
        {"12", 0, true, "12"},
        {"1,5E-7", 2, false, "1,5E-7"},
        {"1,23456E20", 2, true, "1,23E20"},
        {"-0,5", 3, true, "-0,500"},
        {"7.25", 1, false, "7.2"},
        // What is cut to zero shows no sign.
        {"-0,001", 2, true, "0,00"},
        {"-0,004", 0, false, "0"},
        {"-0", 2, false, "0"},
        {"-0,01", 2, false, "-0,01"},
        {"-1,5E-7", 2, false, "-1,5E-7"},
        {"-0,0E5", 1, false, "0,0E5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimals(c.number, c.decimals, c.fixed, ','), c.shown)
            << c.number << " " << c.decimals << (c.fixed ? " fixed" : "");
    }
}

// A narrowed display keeps its value whole and cuts the caption with an ellipsis, never
// drawing one over the other; widened again, the caption comes back whole.
TEST(NumericDisplay, NarrowedItCutsTheCaptionNotTheValue) {
    InstrumentRig rig;
    rig.sheet.show();
    auto* display = rig.Add<GXNumericDisp>("#5");
    display->show();
    display->SetDenom("Kesseltemperatur");
    display->SetShowName(true);
    display->SetShowSource(true);
    rig.manager.CompileAll();
    rig.hub->ParseCommand("#5F12345.67;", nullptr, true);
    rig.walks.RefreshChanged();
    ASSERT_EQ(display->ValueText(), "12345.67");
    const QFontMetrics metrics = display->fontMetrics();
    const int valueWidth = metrics.horizontalAdvance(display->ValueText());
    // Frame, padding and the gap between caption and value.
    const int whole = metrics.horizontalAdvance(display->CaptionText()) + valueWidth + 2 * 6 +
                      2 * 3 + GXNumericDisp::kCaptionGap;
    // Widths wider than needed, exactly fitting, one pixel short, half and very narrow.
    for (int width : {whole + 20, whole, whole - 1, whole / 2, 90}) {
        SCOPED_TRACE(width);
        display->resize(width, 50);
        EXPECT_GE(display->ValueRect().width(), std::min(valueWidth, width - 22));
        EXPECT_LT(display->CaptionRect().right(), display->ValueRect().left());
        const bool cut = display->ShownCaption() != display->CaptionText();
        // The caption is cut exactly when the width is below whole; at whole it still fits.
        EXPECT_EQ(cut, width < whole);
        if (cut && !display->ShownCaption().isEmpty()) {
            // A cut caption that still shows something ends with the ellipsis character U+2026.
            EXPECT_TRUE(display->ShownCaption().endsWith(QChar(0x2026)));
        }
    }
    display->resize(whole, 50);
    // Widened again, the caption is whole: Denom, '=', Source and '='.
    EXPECT_EQ(display->ShownCaption(), "Kesseltemperatur=#5=");
}

TEST(NumericDisplay, ShowsTheFormulaResultWithTheDisplaySeparator) {
    InstrumentRig rig;
    // With Comma, the formula #5+1 with #5 at 12,3 shows 13,3.
    rig.hub->SetDecimalSetting(DecimalSetting::Comma);
    auto* display = rig.Add<GXNumericDisp>("#5+1");
    EXPECT_EQ(display->ValueText(), "0");
    rig.manager.CompileAll();
    rig.hub->ParseCommand("#5F12,3;", nullptr, true);
    rig.walks.RefreshChanged();
    EXPECT_EQ(display->ValueText(), "13,3");
    display->SetDecimals(0);
    EXPECT_EQ(display->ValueText(), "13");
    // A decimal count above 20 is clamped to 20.
    display->SetDecimals(25);
    EXPECT_EQ(display->Decimals(), 20);
    rig.hub->SetDecimalSetting(DecimalSetting::Point);
    display->SetDecimals(2);
    display->SetFixedDecimals(true);
    // The unit is appended after the value, and only its first ten characters are kept:
    // "mV_und_mehr" becomes "mV_und_meh". The next step shows they are counted as characters, not
    // bytes.
    display->SetUnitText("mV_und_mehr");
    display->SetShowUnit(true);
    EXPECT_EQ(display->ValueText(), "13.30mV_und_meh");
    display->SetUnitText("µs/°C Ärger");  // eleven characters, fourteen bytes
    EXPECT_EQ(display->UnitText(), "µs/°C Ärge");
    // With fixed decimals off, a value set directly as 1.5e-7 keeps its exponent.
    display->SetValue(1.5e-7);
    display->SetFixedDecimals(false);
    display->SetShowUnit(false);
    EXPECT_EQ(display->ValueText(), "1.5E-7");
    display->SetText("kein Wert");
    rig.walks.RefreshChanged();
    EXPECT_EQ(display->ValueText(), "1.5E-7") << "a text leaves the number shown";
}

TEST(NumericDisplay, CaptionShowsNameAndSource) {
    InstrumentRig rig;
    auto* display = rig.Add<GXNumericDisp>("#5+1");
    display->SetDenom("Temp");
    // With name and source not shown, the caption is empty; with both shown it reads
    // Denom=Source=.
    EXPECT_EQ(display->CaptionText(), "");
    display->SetShowName(true);
    display->SetShowSource(true);
    EXPECT_EQ(display->CaptionText(), "Temp=#5+1=");
}

// The numeric output on a sheet, connected through a real UDP port to a peer on 127.0.0.1.
class NumericOutputTest : public ::testing::Test {
  protected:
    // The hub gets the port list before the port is added, and the formulas are compiled after the
    // sheet is shown. No test is connected by this constructor, so each test calls Connect itself
    // and NothingIsQueuedWhileDisconnected can start unconnected.
    NumericOutputTest() {
        rig.hub->SetPorts(&ports);
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        out = rig.Add<GXNumericOut>("#5");
        out->resize(200, 40);
        rig.sheet.show();
        rig.manager.CompileAll();
    }
    // Runs before the members are destroyed, so the port is disconnected while rig, ports and peer
    // still exist.
    ~NumericOutputTest() override { rig.hub->Disconnect(); }

    // Clears the field first, so each case starts empty, then types key by key so the key filter
    // sees each character.
    void Type(const QString& keys) {
        out->EditField()->setFocus();
        out->EditField()->clear();
        QTest::keyClicks(out->EditField(), keys);
    }
    // The send animation is looked up among out's children; when there is none yet, a default
    // SendResult is returned.
    SendResult LastAnimation() const {
        auto* anim = out->findChild<SendAnimation*>();
        return anim == nullptr ? SendResult{} : anim->Type();
    }

    InstrumentRig rig;
    // Declared after rig because it is built from rig.hub, and members are initialized in
    // declaration order.
    PortList ports{*rig.hub};
    LoopbackPeer peer;
    GXNumericOut* out = nullptr;
};

TEST_F(NumericOutputTest, EnterSendsTheTypedNumberWhileConnected) {
    rig.hub->Connect();
    ASSERT_TRUE(rig.hub->Connected);
    Type("12");
    // Return sends the field; the peer receives the source, 'F', the text and ';', which makes
    // #5F12;.
    QTest::keyClick(out->EditField(), Qt::Key_Return);
    EXPECT_EQ(peer.Receive(), "#5F12;");
    EXPECT_EQ(LastAnimation(), SendResult::Accepted);
}

TEST_F(NumericOutputTest, NothingIsQueuedWhileDisconnected) {
    Type("12");
    QTest::keyClick(out->EditField(), Qt::Key_Return);
    // Refused at once while disconnected; connecting afterwards delivers nothing within the wait
    // given to Receive.
    EXPECT_EQ(LastAnimation(), SendResult::NotAccepted);
    rig.hub->Connect();
    EXPECT_EQ(peer.Receive(300), std::nullopt) << "nothing was left in the queue";
}

TEST_F(NumericOutputTest, TypedTextIsSentAsTypedWithTheChosenSeparator) {
    rig.hub->Connect();
    const struct {
        DecimalSetting setting;
        const char* typed;
        const char* sent;
    } cases[] = {
        {DecimalSetting::Point, "12,3", "#5F12.3;"}, {DecimalSetting::Comma, "12,3", "#5F12,3;"},
        {DecimalSetting::Comma, "12.3", "#5F12,3;"}, {DecimalSetting::Point, "0012", "#5F0012;"},
        {DecimalSetting::Point, "-1e3", "#5F-1e3;"},
    };
    for (const auto& c : cases) {
        rig.hub->SetDecimalSetting(c.setting);
        Type(c.typed);
        EXPECT_EQ(out->Send(), SendResult::Accepted) << c.typed;
        EXPECT_EQ(peer.Receive(), c.sent) << c.typed;
    }
}

TEST_F(NumericOutputTest, PastedTextThatIsNoNumberIsRefusedAtSendTime) {
    rig.hub->Connect();
    QApplication::clipboard()->setText(QStringLiteral("zwölf"));
    out->EditField()->setFocus();
    out->EditField()->selectAll();
    // Ctrl+V puts the text in past the key filter; Send then checks the whole text, refuses it as
    // Invalid, and nothing reaches the peer.
    QTest::keyClick(out->EditField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(out->EditField()->text(), "zwölf") << "paste is not blocked by the key filter";
    EXPECT_EQ(out->Send(), SendResult::Invalid);
    EXPECT_EQ(LastAnimation(), SendResult::Invalid);
    EXPECT_EQ(peer.Receive(300), std::nullopt);
}

TEST_F(NumericOutputTest, UncompiledOutputSendsNothing) {
    // Even after CompileAll, the source "#5+1" leaves the output unable to send: Send answers
    // Invalid and the peer receives nothing.
    out->SetSource("#5+1");
    rig.manager.CompileAll();
    rig.hub->Connect();
    Type("1");
    EXPECT_EQ(out->Send(), SendResult::Invalid);
    EXPECT_EQ(peer.Receive(300), std::nullopt);
}

TEST_F(NumericOutputTest, KeyFilterTakesNumberCharactersAndLeavesEditingKeysAlone) {
    // a, b and x are dropped; digits, point, comma, E and minus pass, giving "12.,3E-".
    Type("1a2.b,3E-x");
    EXPECT_EQ(out->EditField()->text(), "12.,3E-");
    // With IntOnly, only digits pass: "4.5,e6" becomes "456".
    out->SetIntOnly(true);
    Type("4.5,e6");
    EXPECT_EQ(out->EditField()->text(), "456");
    // Navigation and editing keys still work.
    QTest::keyClick(out->EditField(), Qt::Key_Home);
    // Home then Delete removes the 4, giving "56". End then Left puts the cursor before the 6, so
    // 7 gives "576", and two Backspaces remove the 7 and the 5, leaving "6".
    QTest::keyClick(out->EditField(), Qt::Key_Delete);
    QTest::keyClick(out->EditField(), Qt::Key_End);
    QTest::keyClick(out->EditField(), Qt::Key_Left);
    QTest::keyClicks(out->EditField(), "7");
    QTest::keyClick(out->EditField(), Qt::Key_Backspace);
    QTest::keyClick(out->EditField(), Qt::Key_Backspace);
    EXPECT_EQ(out->EditField()->text(), "6");
    QTest::keyClick(out->EditField(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(out->EditField()->selectedText(), "6");
}

// Both sections saved through the registry and read back into fresh instruments.
TEST(NumericInstruments, FileSectionsRoundTrip) {
    namespace fs = std::filesystem;
    // Named after the process id, so runs in parallel processes do not write the same file.
    const fs::path file = fs::temp_directory_path() / ("gaugix-num-" + std::to_string(getpid()));
    {
        // The saving rig lives in its own scope and is gone before loading, so the loaded
        // instruments can only come from the file.
        InstrumentRig rig;
        ProjectFile fileLoad;
        // Saving passes each instrument together with its section, so these factories only return
        // nullptr.
        FLSet& displaySet = GXNumericDisp::AddFileSet(fileLoad, [] { return nullptr; });
        FLSet& outSet = GXNumericOut::AddFileSet(fileLoad, [] { return nullptr; });
        auto* display = rig.Add<GXNumericDisp>("#5+1");
        display->SetDenom("Spannung \"U\"");
        display->SetUnitText("V");
        display->SetShowUnit(true);
        display->SetDecimals(3);
        display->SetFixedDecimals(true);
        display->move(10, 20);
        display->SetBackColor(0x00112233);
        auto* out = rig.Add<GXNumericOut>("#7");
        out->SetIntOnly(true);
        out->SetEditText("42");
        out->ShowAnim = false;
        out->SetFrameWidth(2);
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&displaySet, display}, {&outSet, out}}));
    }
    InstrumentRig rig;
    ProjectFile fileLoad;
    // On load, each section's factory adds a fresh instrument to the new rig, in file order: the
    // display first, then the output.
    GXNumericDisp::AddFileSet(fileLoad, [&rig] { return rig.Add<GXNumericDisp>(); });
    GXNumericOut::AddFileSet(fileLoad, [&rig] { return rig.Add<GXNumericOut>(); });
    fileLoad.SetProjectFileName(file.string());
    ASSERT_TRUE(fileLoad.LoadProject());
    // Removed as soon as it has been read, before the checks below.
    fs::remove(file);
    ASSERT_EQ(rig.list.Elements().size(), 2u);
    auto* display = dynamic_cast<GXNumericDisp*>(rig.list.Elements()[0]);
    auto* out = dynamic_cast<GXNumericOut*>(rig.list.Elements()[1]);
    ASSERT_TRUE(display && out);
    EXPECT_EQ(display->Source, "#5+1");
    EXPECT_EQ(display->Denom, "Spannung \"U\"");
    EXPECT_EQ(display->UnitText(), "V");
    EXPECT_TRUE(display->ShowUnit());
    EXPECT_EQ(display->Decimals(), 3);
    EXPECT_TRUE(display->FixedDecimals());
    EXPECT_EQ(display->pos(), QPoint(10, 20));
    // The test never resized the display, yet its 200 × 50 size is kept through the file.
    EXPECT_EQ(display->size(), QSize(200, 50));
    EXPECT_EQ(display->BackColor(), 0x00112233u);
    EXPECT_EQ(out->Source, "#7");
    EXPECT_TRUE(out->IntOnly());
    EXPECT_EQ(out->EditText(), "42");
    EXPECT_FALSE(out->ShowAnim);
    EXPECT_EQ(out->FrameWidth(), 2);
    // The output's back colour was never set; its starting value of 0x00F0F0F0 comes back
    // unchanged from the file.
    EXPECT_EQ(out->BackColor(), 0x00F0F0F0u);
}

}  // namespace
}  // namespace gaugix
