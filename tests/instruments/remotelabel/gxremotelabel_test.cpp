// The remote label: texts arriving on its channel (through the hub and through a real UDP port
// thread), "Werte löschen", its file section and its property page.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "instruments/instrumentcatalogue.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/instrumentrig.h"
#include "support/pagetesting.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

using testing::InstrumentRig;
using testing::LoopbackPeer;
using testing::WaitFor;

// Each case uses a fresh rig. Only the plain channel "#5" compiles; the others still show "leer".
// A later S command replaces an earlier text, and ResetAllValues brings back "leer".
TEST(GXRemoteLabel, ShowsTheTextOfItsChannelAndLeerAfterReset) {
    const struct {
        const char* source;
        std::vector<const char*> commands;
        const char* shown;
    } cases[] = {
        {"#5", {"#5SEins;"}, "Eins"},
        {"#5", {"#5SEins;", "#5SZwei Worte;"}, "Zwei Worte"},
        {"#5", {"#5SEins;", "#5F12;"}, "Eins"},  // numbers are not shown
        {"#5", {"#6SSechs;"}, "leer"},
        {"#5+1", {"#5SEins;"}, "leer"},  // a formula is no text input: not compiled
        {"", {"#5SEins;"}, "leer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        InstrumentRig rig;
        auto* label = rig.Add<GXRemoteLabel>(c.source);
        EXPECT_EQ(label->LabelText(), "leer");
        rig.manager.CompileAll();
        EXPECT_EQ(label->Compiled, std::string(c.source) == "#5");
        for (const char* command : c.commands)
            rig.hub->ParseCommand(command, nullptr, true);
        // The text is checked only after this refresh walk.
        rig.walks.RefreshChanged();
        EXPECT_EQ(label->LabelText(), c.shown);
        rig.walks.ResetAllValues();
        EXPECT_EQ(label->LabelText(), "leer");
    }
}

// The port thread only stores the text; the display tick on this thread shows it.
TEST(GXRemoteLabel, TextsFromAPortThreadReachTheLabel) {
    // The port binds to loopback port "0", so the system picks a free port; BoundPort reports it
    // for the device to send to.
    InstrumentRig rig;
    PortList ports{*rig.hub};
    LoopbackPeer device;
    // The hub is given the ports before Connect.
    rig.hub->SetPorts(&ports);
    auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
    port.OwnIP = "127.0.0.1";
    port.OwnPort = "0";
    port.SetPeer("127.0.0.1", device.PortText());
    auto* label = rig.Add<GXRemoteLabel>("#5");
    rig.manager.CompileAll();
    rig.hub->Connect();
    ASSERT_TRUE(rig.hub->Connected);
    for (const char* text : {"Pumpe läuft", "Pumpe steht"}) {
        device.SendTo(port.BoundPort(), std::string("#5S") + text + ";");
        // Each poll handles pending events and runs the refresh on this thread until the label
        // shows the text. The second text must replace the first.
        const bool shown = WaitFor([&] {
            QCoreApplication::processEvents();
            rig.walks.RefreshChanged();
            return label->LabelText() == text;
        });
        EXPECT_TRUE(shown) << text << ", shown: " << label->LabelText().toStdString();
    }
    // The connection is closed before the locals are destroyed in reverse order.
    rig.hub->Disconnect();
}

TEST(GXRemoteLabel, FileSectionRoundTripsEveryKeyInItsOrder) {
    namespace fs = std::filesystem;
    // The process id keeps parallel test runs from sharing one file.
    const fs::path file = fs::temp_directory_path() / ("gaugix-rl-" + std::to_string(getpid()));
    {
        InstrumentRig rig;
        ProjectFile fileLoad;
        // Saving creates no labels, so this factory returns nullptr. Loading below uses one that
        // adds labels to the rig.
        FLSet& set = GXRemoteLabel::AddFileSet(fileLoad, [] { return nullptr; });
        auto* label = rig.Add<GXRemoteLabel>("#9");
        label->SetDisabled(true);
        label->SetDenom("Status");
        label->move(30, 40);
        label->resize(250, 70);
        label->SetFont({"Serif", 18, 0x000000FF, true, false, false, true});
        label->SetBackColor(0x00102030);
        label->SetFrameColor(0x00405060);
        label->SetFrameWidth(2);
        fileLoad.SetProjectFileName(file.string());
        ASSERT_TRUE(fileLoad.SaveProject({{&set, label}}));
    }
    std::vector<std::string> keys;
    {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        // rfind(..., 0) == 0 tests the prefix: the section must open with GXREMOTELABEL.
        EXPECT_EQ(line.rfind("GXREMOTELABEL", 0), 0u);
        while (std::getline(in, line)) {
            // The key is the text before the first space. Empty lines and the lone "\r" of a CRLF
            // ending are skipped.
            if (!line.empty() && line != "\r") keys.push_back(line.substr(0, line.find(' ')));
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"disabled", "denom", "source", "position", "size",
                                              "font", "bckGndColor", "frameColor", "framewidth"}));

    InstrumentRig rig;
    ProjectFile fileLoad;
    GXRemoteLabel::AddFileSet(fileLoad, [&rig] { return rig.Add<GXRemoteLabel>(); });
    fileLoad.SetProjectFileName(file.string());
    ASSERT_TRUE(fileLoad.LoadProject());
    fs::remove(file);
    // Exactly one label comes out of the loading factory.
    ASSERT_EQ(rig.list.Elements().size(), 1u);
    auto* label = dynamic_cast<GXRemoteLabel*>(rig.list.Elements()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->Disabled);
    EXPECT_EQ(label->Denom, "Status");
    EXPECT_EQ(label->Source, "#9");
    EXPECT_EQ(label->geometry(), QRect(30, 40, 250, 70));
    const FontSpec font = label->Font();
    EXPECT_EQ(font.size, 18);
    EXPECT_EQ(font.color, 0x000000FFu);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.underline);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(label->BackColor(), 0x00102030u);
    EXPECT_EQ(label->FrameColor(), 0x00405060u);
    EXPECT_EQ(label->FrameWidth(), 2);
    // The label area is the geometry inset by frame width 2 on every side: 250 - 4 = 246 and 70 -
    // 4 = 66.
    EXPECT_EQ(label->LabelRect(), QRect(2, 2, 246, 66));
    // The shown text is not among the saved keys, so a loaded label starts at "leer".
    EXPECT_EQ(label->LabelText(), "leer");
}

TEST(GXRemoteLabel, PageHasNameAndInputWithoutShowBoxes) {
    Terminal hub;
    QWidget window;
    PropertyEditor editor{new QWidget(&window)};
    BuildInstrumentPages(editor);
    // Name and input are plain TextRow and InputRow here, not the check variants the picture page
    // uses.
    const std::vector<ExpectedRow> expected = {
        {typeid(ActiveTitleRow), "Fernanzeige"},
        {typeid(LineRow), ""},
        {typeid(TextRow), "Name"},
        {typeid(InputRow), "Eingang"},
        {typeid(LineRow), ""},
        {typeid(IntPairRow), "Position"},
        {typeid(IntPairRow), "Abmaße"},
        {typeid(LineRow), ""},
        {typeid(FontRow), "Schriftart"},
        {typeid(ColorRow), "Hintergrundfarbe"},
        {typeid(ColorRow), "Rahmenfarbe"},
        {typeid(IntRow), "Rahmenbreite"},
        {typeid(LineRow), ""},
        {typeid(DescriptionRow), ""},
        {typeid(LineRow), ""},
    };
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*editor.Listing(GXRemoteLabel::kFileSection), expected));
}

}  // namespace
}  // namespace gaugix
