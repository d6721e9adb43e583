// The quick view in the program's window: every channel a device sends, shown at once, never
// part of the project until it is taken over as a sheet.
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "appcore/appcore.h"
#include "appcore/projectcheck.h"
#include "comm/terminal.h"
#include "editmode/editmode.h"
#include "editmode/history/edithistory.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "instruments/timechart/gxtimechart.h"
#include "project/filenames.h"
#include "quickview/quickview.h"
#include "ribbon/ribbonpages.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "startupfixture.h"
#include "support/childprocess.h"
#include "support/eventwait.h"
#include "support/findpart.h"
#include "support/waitfor.h"

namespace gaugix::test {
namespace {

using testing::WaitWithEvents;

class QuickViewTest : public StartupTest {
  protected:
    QuickView& View() const { return FindPart<QuickView>(*window); }
    RibbonPages& Ribbon() const { return FindPart<RibbonPages>(*window); }
    SheetList& Sheets() const { return FindPart<SheetList>(*window); }
    Terminal& Hub() const { return core->Hub(); }

    // A project without ports, connected (so the display tick runs), quick view on.
    void StartPlainWithQuickView() {
        Write("plain.gaux", PlainPanel("Kessel"));
        StartWith({"plain.gaux", "-quickview"});
        ASSERT_TRUE(Hub().Connected.load());
        ASSERT_TRUE(View().IsOn());
    }
    // Commands as a port delivers them, then one display tick.
    void Receive(const std::vector<std::string>& commands) {
        for (const std::string& command : commands)
            Hub().ParseCommand(command, nullptr, true);
        Hub().DisplayTick();
    }
    // The instruments of a sheet, sub-elements left out.
    static std::vector<GXElement*> Instruments(const Sheet& sheet) {
        std::vector<GXElement*> all;
        for (GXElement* element : sheet.Elements().Elements()) {
            if (!element->IsSubElement) all.push_back(element);
        }
        return all;
    }
    GXElement* InstrumentOf(int channel) const {
        for (GXElement* element : Instruments(*View().ViewSheet())) {
            if (element->Source == "#" + std::to_string(channel)) return element;
        }
        return nullptr;
    }
};

// "gaugix -quickview" without a project connects the last used one's port; a board's first
// values show within the display tick after they arrived: one instrument per channel in
// channel order (a channel the project shows too included, console text left out), the number
// channels also as curves in order of arrival.
TEST_F(QuickViewTest, ShowsEveryChannelOfTheBoardWithinOneTick) {
    const auto [own, device] = FreeUdpPorts();
    ASSERT_NE(own, 0);
    Write("udp.gaux", UdpPanel(own, device));
    Write("gaugix.settings",
          "GXGLOBALGENERAL\r\nprojectPath \"" + Cwd() + "/\"\r\nlastProjectFile \"udp.gaux\"\r\n");
    StartWith({"-quickview"});
    ASSERT_TRUE(Hub().Connected.load());
    EXPECT_EQ(window->CurrentMode(), MainForm::kRun);
    EXPECT_TRUE(Ribbon().quickView->isChecked());
    EXPECT_TRUE(Ribbon().takeOver->isEnabled());
    ASSERT_NE(View().ViewSheet(), nullptr);
    EXPECT_EQ(&Sheets().Current(), View().ViewSheet());
    EXPECT_EQ(Sheets().Caption(*View().ViewSheet()), "Schnellansicht");

    UdpSocket board;
    std::string error;
    ASSERT_TRUE(board.Open("127.0.0.1", std::to_string(device), error)) << error;
    ASSERT_TRUE(board.SetPeer("127.0.0.1", std::to_string(own), error)) << error;
    for (const char* command : {"#12F3.5;", "#10F1.25;", "#13Sbereit;", "#0SHallo;", "#11F-2;"})
        ASSERT_TRUE(board.Send(command));
    ASSERT_TRUE(testing::WaitFor([this] { return Hub().Arrivals().Count() == 4; }));
    Hub().DisplayTick();

    EXPECT_EQ(View().Channels(), (std::vector<int>{10, 11, 12, 13}));
    const struct {
        int channel;
        double value;
    } numbers[] = {{10, 1.25}, {11, -2.0}, {12, 3.5}};
    for (const auto& n : numbers) {
        auto* display = dynamic_cast<GXNumericDisp*>(InstrumentOf(n.channel));
        ASSERT_NE(display, nullptr) << n.channel;
        EXPECT_EQ(display->GetValue(), n.value);
        EXPECT_NE(display->ValueText(), "0") << "not refreshed: #" << n.channel;
        EXPECT_TRUE(display->isVisible());
    }
    auto* label = dynamic_cast<GXRemoteLabel*>(InstrumentOf(13));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->LabelText(), "bereit");

    GXTimeChart* chart = View().Chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->CurveQty(), 3);
    EXPECT_EQ(chart->CurveSource(1), "#12");
    EXPECT_EQ(chart->CurveSource(2), "#10");
    EXPECT_EQ(chart->CurveSource(3), "#11");
    EXPECT_LE(chart->YMin(), -2.0);
    EXPECT_GE(chart->YMax(), 3.5);

    // A channel arriving later joins in its place.
    ASSERT_TRUE(board.Send("#5F7;"));
    ASSERT_TRUE(testing::WaitFor([this] { return Hub().Arrivals().Count() == 5; }));
    Hub().DisplayTick();
    EXPECT_EQ(View().Channels(), (std::vector<int>{5, 10, 11, 12, 13}));
    EXPECT_EQ(chart->CurveQty(), 4);
    EXPECT_EQ(InstrumentOf(5)->GetValue(), 7.0);
    EXPECT_LT(InstrumentOf(5)->y(), InstrumentOf(10)->y() + 1);
    EXPECT_LT(InstrumentOf(5)->x(), InstrumentOf(10)->x());
}

// Switching the view on and off, and saving while it is on, leave the project as it was.
TEST_F(QuickViewTest, IsNeverPartOfTheProject) {
    StartPlainWithQuickView();
    Receive({"#10F1;", "#20STest;", "#30F2;"});
    ASSERT_EQ(View().Channels().size(), 3u);
    EXPECT_EQ(Sheets().Count(), 2);
    EXPECT_FALSE(FindPart<FileHandling>(*window).History().Modified());
    EXPECT_FALSE(window->windowHandle()->title().contains('*'));

    ASSERT_TRUE(core->SaveProject());
    const std::string savedWhileOn = Read("plain.gaux");
    EXPECT_EQ(savedWhileOn.find("Schnellansicht"), std::string::npos);
    EXPECT_EQ(savedWhileOn.find("#20"), std::string::npos);

    Ribbon().quickView->click();
    EXPECT_FALSE(View().IsOn());
    EXPECT_FALSE(Ribbon().takeOver->isEnabled());
    EXPECT_EQ(Sheets().Count(), 1);
    EXPECT_EQ(Sheets().Caption(Sheets().Current()), "Kessel");
    EXPECT_EQ(Hub().Channel(20).Inputs.size(), 0u) << "the view's instruments stayed registered";
    EXPECT_FALSE(FindPart<FileHandling>(*window).History().Modified());
    ASSERT_TRUE(core->SaveProject());
    EXPECT_EQ(Read("plain.gaux"), savedWhileOn);

    // On again, it shows what arrived before at once.
    Ribbon().quickView->click();
    EXPECT_EQ(View().Channels(), (std::vector<int>{10, 20, 30}));
}

// Taken over, the view's sheet is an ordinary sheet: it saves, loads and passes the project
// check, and it is one edit step that undo takes back.
TEST_F(QuickViewTest, TakenOverItIsAnOrdinarySheetAndOneEditStep) {
    StartPlainWithQuickView();
    const std::string original = core->RenderProject();
    Receive({"#10F1.5;", "#11STest;", "#12F-4;"});
    QTest::mouseClick(Ribbon().takeOver, Qt::LeftButton);

    EXPECT_FALSE(View().IsOn());
    EXPECT_FALSE(Ribbon().quickView->isChecked());
    ASSERT_EQ(Sheets().Count(), 2);
    Sheet& taken = Sheets().At(1);
    EXPECT_FALSE(taken.Transient());
    EXPECT_EQ(Sheets().Caption(taken), "Schnellansicht 1");
    EXPECT_EQ(Instruments(taken).size(), 4u);  // three channels and the chart
    auto& history = FindPart<FileHandling>(*window).History();
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(history.Stack().undoText(), "Als Blatt übernehmen");

    const std::string file = Path("mit-schnellansicht.gaux");
    core->Project().SetProjectFileName(file);
    core->Project().SetProjectPath(ExtractPath(file));
    ASSERT_TRUE(core->SaveProject());
    {
        AppCore checkCore;
        ProjectCheck check(checkCore);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(check.Run(file, {}, out, err), ProjectCheck::kAllCompiled) << out.str();
        EXPECT_NE(out.str().find("2\tGXNUMERICDISP\t\tok"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("2\tGXREMOTELABEL\t#11\tok"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("2\tGXTIMECHART\t\tok"), std::string::npos) << out.str();
    }

    // Undo and redo work in edit mode, as for every edit.
    window->SelectMode(MainForm::kEdit);
    FindPart<EditMode>(*window).Undo();
    EXPECT_EQ(Sheets().Count(), 1);
    EXPECT_EQ(core->RenderProject(), original);
    FindPart<EditMode>(*window).Redo();
    ASSERT_EQ(Sheets().Count(), 2);
    EXPECT_EQ(Instruments(Sheets().At(1)).size(), 4u);

    // A second take-over gets the next free number.
    window->SelectMode(MainForm::kRun);
    Hub().Connect();
    Ribbon().quickView->click();
    Receive({"#10F2;"});
    QTest::mouseClick(Ribbon().takeOver, Qt::LeftButton);
    EXPECT_EQ(Sheets().Caption(Sheets().At(Sheets().Count() - 1)), "Schnellansicht 2");
}

// However many channels come, the view holds 200 instruments, the chart among them, and says
// that more are there.
TEST_F(QuickViewTest, StopsAtTwoHundredInstrumentsWithANote) {
    StartPlainWithQuickView();
    EXPECT_TRUE(View().Note()->isVisible()) << "the empty view explains itself";
    std::vector<std::string> commands;
    for (int channel = 1; channel <= 250; ++channel)
        commands.push_back("#" + std::to_string(channel) + "F" + std::to_string(channel) + ";");
    Receive(commands);

    EXPECT_EQ(Instruments(*View().ViewSheet()).size(),
              static_cast<std::size_t>(QuickView::kMaxInstruments));
    EXPECT_EQ(View().Channels().size(), 199u);
    EXPECT_EQ(View().Chart()->CurveQty(), GXChart::kMaxCurves);
    EXPECT_EQ(View().Unshown(), 51);
    ASSERT_TRUE(View().Note()->isVisible());
    EXPECT_EQ(View().Note()->text(), "… weitere Kanäle");
    EXPECT_TRUE(View().Note()->toolTip().contains("51"));
    // Channels arriving later are counted too.
    Receive({"#900F1;", "#901F1;"});
    EXPECT_EQ(View().Unshown(), 53);
    EXPECT_TRUE(View().Note()->toolTip().contains("53"));
}

// The grid follows the window: more columns when wider, never an overlap, never beyond the
// visible width while a cell fits.
TEST_F(QuickViewTest, LaysOutAgainWhenTheWindowChangesSize) {
    StartPlainWithQuickView();
    std::vector<std::string> commands;
    for (int channel = 100; channel < 130; ++channel)
        commands.push_back("#" + std::to_string(channel) + "F1;");
    Receive(commands);
    const auto columns = [this] {
        std::set<int> lefts;
        for (int channel : View().Channels())
            lefts.insert(InstrumentOf(channel)->x());
        return lefts.size();
    };
    for (int width : {1400, 700}) {
        SCOPED_TRACE(width);
        window->resize(width, 720);
        QApplication::processEvents();
        const Sheet& sheet = *View().ViewSheet();
        EXPECT_GE(columns(), static_cast<std::size_t>((sheet.width() - 40) / 210));
        const std::vector<GXElement*> all = Instruments(sheet);
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_LE(all[i]->geometry().right(), sheet.width());
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(all[i]->geometry().intersects(all[j]->geometry()))
                    << all[i]->Source << " and " << all[j]->Source;
            }
        }
    }
}

// Editing and a new project end the view; the switch follows.
TEST_F(QuickViewTest, EndsWithEditModeAndWithTheProject) {
    StartPlainWithQuickView();
    Receive({"#10F1;"});
    window->SelectMode(MainForm::kEdit);
    EXPECT_FALSE(View().IsOn());
    EXPECT_FALSE(Ribbon().quickView->isChecked());
    EXPECT_EQ(Sheets().Count(), 1);

    window->SelectMode(MainForm::kRun);
    Ribbon().quickView->click();
    ASSERT_TRUE(View().IsOn());
    FindPart<FileHandling>(*window).NewProject();
    EXPECT_FALSE(View().IsOn());
    EXPECT_FALSE(Ribbon().quickView->isChecked());
    EXPECT_EQ(Sheets().Count(), 1);
}

// The device simulator flooding the port (as fast as the link allows): the view shows its
// channels, keeps refreshing during the flood, and ends on the values the hub holds.
TEST_F(QuickViewTest, KeepsUpWithTheSimulatorsFlood) {
    const auto [own, device] = FreeUdpPorts();
    ASSERT_NE(own, 0);
    Write("udp.gaux", UdpPanel(own, device));
    StartWith({"udp.gaux", "-quickview"});
    ASSERT_TRUE(Hub().Connected.load());
    testing::ChildProcess simulator(
        GAUGIX_DEVSIM_PATH, {"--udp", std::to_string(own), "--udp-listen", std::to_string(device),
                             "--rate", "0", "--duration", "3"});
    std::set<QString> shownSine;
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            if (auto* sine =
                    dynamic_cast<GXNumericDisp*>(View().IsOn() ? InstrumentOf(10) : nullptr)) {
                shownSine.insert(sine->ValueText());
            }
            return simulator.Wait(1).has_value();
        },
        15000));
    EXPECT_EQ(View().Channels(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_NE(dynamic_cast<GXRemoteLabel*>(InstrumentOf(13)), nullptr);
    EXPECT_EQ(View().Chart()->CurveQty(), 7);
    EXPECT_GE(shownSine.size(), 3u) << "the view did not follow the flood";
    Hub().DisplayTick();
    for (int channel : View().Channels()) {
        if (channel == 13) continue;
        EXPECT_EQ(InstrumentOf(channel)->GetValue(), Hub().Value(channel)) << channel;
    }
}

}  // namespace
}  // namespace gaugix::test
