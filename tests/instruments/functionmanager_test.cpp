// Compiling every instrument's source and delivering values, through the real hub, formula
// engine and widgets.
#include <gtest/gtest.h>

#include <cmath>

#include "formula/dynafunction.h"
#include "formula/lexer.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::ProbeElement;

// Exercises the function manager's CompileAll and CompileLate with the real hub, formula engine
// and widgets: how each InputMode decides whether a source compiles and which channels an
// instrument joins as reader or writer, how numbers and texts are delivered afterwards, and how
// lookup-table instruments become named formula functions. AddProbe adds a ProbeElement with a
// source and sets its mode. TableStandIn answers LookupFunction with a DynaFunction that doubles
// its argument and reports its table as loadable while usable is true. Each test compiles before
// it sends values through the hub's ParseCommand, since channel registration happens at compile
// time.
ProbeElement* AddProbe(InstrumentRig& rig, InputMode mode, std::string_view source) {
    auto* probe = rig.Add<ProbeElement>(source);
    probe->Mode = mode;
    return probe;
}

// A lookup table as the function manager sees it: a named function of one argument.
class TableStandIn : public ProbeElement {
  public:
    TableStandIn(Terminal& hub, QWidget* parent) : ProbeElement(hub, parent) {
        // The table's function returns 2 * x, so curve(#1) with #1 at 4 gives 8.
        function.SetLookup([](double x) { return 2 * x; });
    }
    DynaFunction* LookupFunction() override { return &function; }
    // Returns usable, so a test can make the table fail to load.
    bool LoadTable() override { return usable; }
    DynaFunction function;
    bool usable = true;
};

TEST(FunctionManager, CompileRulesByInputMode) {
    struct Case {
        InputMode mode;
        const char* source;
        bool compiled;
        std::vector<int> inputs;  // channels the instrument is registered on as reader
        int outChannel;
    };
    // Formula sources may combine channels, each registered once; Text and Output accept only a
    // single channel; Any accepts both; None compiles nothing. A compiled Output becomes the
    // channel's writer and sets OutChannel instead of reading.
    const Case cases[] = {
        {InputMode::Formula, "#5+#6", true, {5, 6}, 0}, {InputMode::Formula, "#5+#5", true, {5}, 0},
        {InputMode::Formula, "#5+", false, {}, 0},      {InputMode::Formula, "", false, {}, 0},
        {InputMode::Text, "#5", true, {5}, 0},          {InputMode::Text, "#5+1", false, {}, 0},
        {InputMode::Output, "#7", true, {}, 7},         {InputMode::Output, "#7+1", false, {}, 0},
        {InputMode::Output, "", false, {}, 0},          {InputMode::Any, "#5", true, {5}, 0},
        {InputMode::Any, "#5*2", true, {5}, 0},         {InputMode::None, "#5", false, {}, 0},
    };
    for (const auto& c : cases) {
        InstrumentRig rig;
        auto* probe = AddProbe(rig, c.mode, c.source);
        rig.manager.CompileAll();
        EXPECT_EQ(probe->Compiled, c.compiled) << c.source;
        EXPECT_EQ(probe->OutChannel, c.outChannel) << c.source;
        std::vector<int> registered;
        // Collects every channel whose Inputs hold the probe, in ascending order, to compare with
        // the expected readers.
        for (int ch = 0; ch < kChannelCount; ++ch) {
            for (ChannelUser* user : rig.hub->Channel(ch).Inputs) {
                if (user == probe) registered.push_back(ch);
            }
        }
        EXPECT_EQ(registered, c.inputs) << c.source;
        if (c.outChannel != 0) {
            EXPECT_EQ(rig.hub->Channel(c.outChannel).Outputs, std::vector<ChannelUser*>{probe});
        }
    }
}

TEST(FunctionManager, EmptySourceIsNotAnError) {
    InstrumentRig rig;
    // Blank text counts as empty: SourceEmpty is set and CompileError stays empty, unlike the
    // source that fails.
    auto* empty = AddProbe(rig, InputMode::Formula, "  ");
    auto* broken = AddProbe(rig, InputMode::Formula, "#5+");
    rig.manager.CompileAll();
    EXPECT_TRUE(empty->SourceEmpty);
    EXPECT_EQ(empty->CompileError, "");
    EXPECT_FALSE(broken->SourceEmpty);
    EXPECT_FALSE(broken->CompileError.empty()) << "the first error is kept for the user";
}

TEST(FunctionManager, NumbersRecalculateWithTheOtherChannelsCurrentValue) {
    InstrumentRig rig;
    auto* sum = AddProbe(rig, InputMode::Formula, "#5+#6");
    auto* twice = AddProbe(rig, InputMode::Formula, "#5+#5");
    rig.manager.CompileAll();
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    rig.hub->ParseCommand("#6F10;", nullptr, true);
    EXPECT_EQ(sum->GetValue(), 11.0);
    // Each number recalculates with the value the other channel last held: 1 + 10 = 11 first, then
    // 2 + 10 = 12.
    rig.hub->ParseCommand("#5F2;", nullptr, true);
    EXPECT_EQ(sum->GetValue(), 12.0);
    // With #5 at 2, #5+#5 gives 4; the two probes are the two readers on channel 5.
    EXPECT_EQ(twice->GetValue(), 4.0);
    EXPECT_EQ(rig.hub->Channel(5).Inputs.size(), 2u) << "#5+#5 is registered once";
}

TEST(FunctionManager, TextsReachTextAndSingleChannelInputsOnly) {
    InstrumentRig rig;
    auto* label = AddProbe(rig, InputMode::Text, "#5");
    auto* channel = AddProbe(rig, InputMode::Any, "#5");
    auto* formula = AddProbe(rig, InputMode::Any, "#5*2");
    rig.manager.CompileAll();
    // A bare channel in Any mode is not a formula and so takes texts; #5*2 is one and gets none.
    EXPECT_FALSE(channel->IsFormula);
    EXPECT_TRUE(formula->IsFormula);
    rig.hub->ParseCommand("#5SHallo;", nullptr, true);
    EXPECT_EQ(label->GetText(), "Hallo");
    EXPECT_EQ(channel->GetText(), "Hallo");
    EXPECT_FALSE(channel->ValueIsNumber());
    EXPECT_EQ(formula->GetText(), "");
    rig.hub->ParseCommand("#5F3;", nullptr, true);
    EXPECT_EQ(channel->GetValue(), 3.0) << "a plain channel in mode 4 takes numbers too";
    EXPECT_EQ(formula->GetValue(), 6.0);
    // After F3 the label still holds no number, since Text mode ignores numbers.
    EXPECT_FALSE(label->ValueIsNumber()) << "a text input ignores numbers";
}

TEST(FunctionManager, AnsIsTheValueShownBefore) {
    InstrumentRig rig;
    auto* counter = AddProbe(rig, InputMode::Formula, "ans()+#5");
    rig.manager.CompileAll();
    ASSERT_TRUE(counter->Compiled) << counter->CompileError;
    // ans() returns the value shown before, so three values of 2 build up 2, 4, 6.
    for (int i = 0; i < 3; ++i)
        rig.hub->ParseCommand("#5F2;", nullptr, true);
    EXPECT_EQ(counter->GetValue(), 6.0);
}

TEST(FunctionManager, DisabledInstrumentsAreNeitherCompiledNorRegistered) {
    InstrumentRig rig;
    auto* off = AddProbe(rig, InputMode::Formula, "#5");
    off->Disabled = true;
    auto* table = rig.Add<TableStandIn>();
    table->Denom = "Kurve";
    table->Disabled = true;
    auto* user = AddProbe(rig, InputMode::Formula, "kurve(#5)");
    // Disabled instruments are skipped: off registers nothing on channel 5, and the disabled
    // table's name never becomes a function, so kurve(#5) fails.
    rig.manager.CompileAll();
    EXPECT_FALSE(off->Compiled);
    EXPECT_TRUE(rig.hub->Channel(5).Inputs.empty());
    EXPECT_FALSE(user->Compiled);
}

TEST(FunctionManager, LookupTablesBecomeFunctionsUnlessTheirNamesClash) {
    InstrumentRig rig;
    auto* curve = rig.Add<TableStandIn>();
    curve->Denom = "Curve";
    auto* first = rig.Add<TableStandIn>();
    first->Denom = "Tab";
    auto* second = rig.Add<TableStandIn>();
    second->Denom = "tab";
    auto* longName = rig.Add<TableStandIn>();
    longName->Denom = "abcdefghijklmnopqrstuvwxyz";
    // Names match regardless of case, so curve and CURVE both call the table named Curve.
    auto* lower = AddProbe(rig, InputMode::Formula, "curve(#1)");
    auto* upper = AddProbe(rig, InputMode::Formula, "CURVE(#1)+1");
    auto* clash = AddProbe(rig, InputMode::Formula, "tab(1)");
    // The 26-letter name is registered cut to 20 characters, so a call with the full name finds no
    // function.
    auto* cut = AddProbe(rig, InputMode::Formula, "abcdefghijklmnopqrstuvwxyz(1)");
    rig.manager.CompileAll();
    EXPECT_TRUE(curve->Compiled);
    // Tab and tab clash, so second fails, and a call to tab fails with a message beginning with
    // Lexer::kUnclassifiable.
    EXPECT_FALSE(second->Compiled);
    EXPECT_TRUE(lower->Compiled);
    EXPECT_TRUE(upper->Compiled);
    EXPECT_FALSE(clash->Compiled);
    EXPECT_EQ(clash->CompileError.rfind(std::string(Lexer::kUnclassifiable), 0), 0u)
        << clash->CompileError;
    EXPECT_FALSE(cut->Compiled) << "the registered name is cut to 20 characters";
    rig.hub->ParseCommand("#1F4;", nullptr, true);
    // With #1 at 4, 2 * x gives 8, and the added 1 makes 9.
    EXPECT_EQ(lower->GetValue(), 8.0);
    EXPECT_EQ(upper->GetValue(), 9.0);
}

TEST(FunctionManager, OnlyCallableLookupTablesStayCompiled) {
    InstrumentRig rig;
    auto* first = rig.Add<TableStandIn>();
    first->Denom = "Tab";
    rig.manager.CompileAll();
    EXPECT_TRUE(first->Compiled);
    auto* second = rig.Add<TableStandIn>();
    second->Denom = "TAB";
    auto* third = rig.Add<TableStandIn>();
    third->Denom = "tab";
    // TAB and tab now clash with the compiled Tab, so this pass leaves all three uncompiled.
    rig.manager.CompileAll();
    EXPECT_FALSE(first->Compiled) << "a clashing name is callable from none of them";
    EXPECT_FALSE(second->Compiled);
    EXPECT_FALSE(third->Compiled);
    second->Denom = "other";
    third->Disabled = true;
    first->usable = false;  // its table file no longer loads
    // Renaming second and disabling third ends the clash, yet first still fails because LoadTable
    // returns false.
    rig.manager.CompileAll();
    EXPECT_FALSE(first->Compiled);
    EXPECT_TRUE(second->Compiled);
    EXPECT_FALSE(third->Compiled);
}

TEST(FunctionManager, CompileWhileConnectedChangesNothing) {
    InstrumentRig rig;
    auto* probe = AddProbe(rig, InputMode::Formula, "#5");
    rig.manager.CompileAll();
    rig.hub->Connect();  // no ports: connects at once
    probe->SetSource("#6");
    // A compile while connected leaves registration as it was: the probe still reads #5 and
    // nothing reads #6.
    rig.manager.CompileAll();
    EXPECT_EQ(rig.hub->Channel(5).Inputs, std::vector<ChannelUser*>{probe});
    EXPECT_TRUE(rig.hub->Channel(6).Inputs.empty());
    rig.hub->Disconnect();
}

TEST(FunctionManager, MemoryFunctionsStartAfreshAtEveryCompile) {
    InstrumentRig rig;
    auto* count = AddProbe(rig, InputMode::Formula, "count()+#5*0");
    rig.manager.CompileAll();
    ASSERT_TRUE(count->Compiled) << count->CompileError;
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    const double before = count->GetValue();
    // count() keeps its state between values; this compile starts it again, so the next value
    // yields less than before.
    rig.manager.CompileAll();
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    EXPECT_LT(count->GetValue(), before);
}

// An instrument added while connected works at once and shows what its channels hold already,
// without disturbing the instruments compiled before.
TEST(FunctionManager, CompileLateRegistersWhileConnectedAndTakesTheStoredValues) {
    InstrumentRig rig;
    auto* before = AddProbe(rig, InputMode::Formula, "#5");
    rig.manager.CompileAll();
    rig.hub->Connect();
    // Channels 5 and 6 hold numbers and 7 a text before any late instrument exists.
    rig.hub->ParseCommand("#5F2;", nullptr, true);
    rig.hub->ParseCommand("#6F3;", nullptr, true);
    rig.hub->ParseCommand("#7Sbereit;", nullptr, true);

    struct Case {
        InputMode mode;
        const char* source;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {InputMode::Formula, "#5+#6", 5.0, ""},
        {InputMode::Text, "#7", 0.0, "bereit"},
        {InputMode::Any, "#6", 3.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto* late = AddProbe(rig, c.mode, c.source);
        // CompileLate compiles one instrument and registers it while connected; it must show the
        // stored values at once: 2 + 3 = 5, the text bereit, and 3.
        rig.manager.CompileLate(*late);
        ASSERT_TRUE(late->Compiled) << late->CompileError;
        EXPECT_EQ(late->GetValue(), c.value);
        EXPECT_EQ(late->GetText(), c.text);
    }
    auto* broken = AddProbe(rig, InputMode::Formula, "#5+");
    // A failing late compile keeps its error and joins no channel, so channel 5 gains no reader
    // from it.
    rig.manager.CompileLate(*broken);
    EXPECT_FALSE(broken->Compiled);
    EXPECT_FALSE(broken->CompileError.empty());

    // After a new number on 6 the earlier probe is untouched: still compiled, still 2, and sharing
    // channel 5 with the late formula.
    rig.hub->ParseCommand("#6F10;", nullptr, true);
    EXPECT_EQ(rig.hub->Channel(6).Inputs.size(), 2u);  // the formula and the "any" probe
    EXPECT_TRUE(rig.hub->Channel(5).Inputs.size() == 2u && before->Compiled);
    EXPECT_EQ(before->GetValue(), 2.0);
    rig.hub->Disconnect();
}

}  // namespace
}  // namespace gaugix
