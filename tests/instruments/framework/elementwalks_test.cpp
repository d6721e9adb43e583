// The whole-project walks that the hub's connect sequence and ticks run.
#include <gtest/gtest.h>

#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::ProbeElement;

// Drives the project-wide walks directly through an InstrumentRig: stream start and stop, the
// refresh of changed display-list instruments, the reset to start values, and a refresh after an
// instrument is freed. Streamer sets HasStream and counts its StreamStart and StreamStop calls, so
// the first test can tell which instruments the stream walks visited. Instruments that are
// refreshed are first compiled in formula mode through the manager, so that numbers parsed by the
// hub reach them.
struct Streamer : ProbeElement {
    Streamer(Terminal& hub, QWidget* parent) : ProbeElement(hub, parent) { HasStream = true; }
    void StreamStart() override { ++starts; }
    void StreamStop() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

TEST(ElementWalks, StreamsStartAndStopForEnabledTimedInstruments) {
    InstrumentRig rig;
    auto* on = rig.Add<Streamer>();
    auto* off = rig.Add<Streamer>();
    // A disabled streamer must be passed over by both walks, so its two counts stay at zero.
    off->Disabled = true;
    rig.walks.StreamStartAll();
    rig.walks.StreamStopAll();
    EXPECT_EQ(on->starts, 1);
    EXPECT_EQ(on->stops, 1);
    EXPECT_EQ(off->starts + off->stops, 0);
}

TEST(ElementWalks, RefreshShowsOnlyChangedListedInstruments) {
    InstrumentRig rig;
    auto* listed = rig.Add<ProbeElement>("#5");
    auto* unlisted = rig.Add<ProbeElement>("#5");
    // Only listed takes part: unlisted leaves the list here and the output never joins it, so
    // DisplayListSize is 1.
    unlisted->InDisplayList = false;
    rig.Add<GXNumericOut>("#9");  // an output is not in the display list
    for (auto* probe : {listed, unlisted})
        probe->Mode = InputMode::Formula;
    rig.manager.CompileAll();
    EXPECT_EQ(rig.walks.DisplayListSize(), 1);
    rig.walks.RefreshChanged();
    // No value has arrived yet, so nothing counts as changed and the first refresh updates
    // nothing.
    EXPECT_EQ(listed->updates, 0);
    rig.hub->ParseCommand("#5F3;", nullptr, true);
    rig.walks.RefreshChanged();
    // The second refresh finds the change already shown, so updates stays at 1; the 3.0 shown
    // comes from the F3 number on channel 5.
    rig.walks.RefreshChanged();
    EXPECT_EQ(listed->updates, 1);
    EXPECT_EQ(listed->shown, 3.0);
    EXPECT_EQ(unlisted->updates, 0);
}

TEST(ElementWalks, ResetReturnsEveryInstrumentToItsStartValue) {
    InstrumentRig rig;
    auto* probe = rig.Add<ProbeElement>("#5");
    probe->SetStartValue(7.0);
    auto* display = rig.Add<GXNumericDisp>("#5");
    display->StartValue = 5.0;  // the numeric display resets to 0 regardless
    probe->SetValue(1.0);
    display->SetValue(1.0);
    // The probe returns to the 7.0 set through SetStartValue, while the display's StartValue of
    // 5.0 has no effect.
    rig.walks.ResetAllValues();
    EXPECT_EQ(probe->GetValue(), 7.0);
    EXPECT_EQ(display->GetValue(), 0.0);
    EXPECT_EQ(display->ValueText(), "0");
}

TEST(ElementWalks, DeletedInstrumentIsNotRefreshed) {
    InstrumentRig rig;
    auto* probe = rig.Add<ProbeElement>("#5");
    probe->Mode = InputMode::Formula;
    rig.manager.CompileAll();
    probe->SetValue(1.0);
    // The instrument leaves the hub and then the list before it is freed, so the refresh that
    // follows has no path to it.
    rig.hub->Unregister(probe);
    rig.list.Remove(probe);
    delete probe;
    rig.walks.RefreshChanged();  // must not touch the freed instrument
    SUCCEED();
}

}  // namespace
}  // namespace gaugix
