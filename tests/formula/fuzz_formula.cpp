// libFuzzer target: arbitrary bytes as a formula through lexer, parser and both interpreters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "comm/channelfilter.h"
#include "comm/channelrecord.h"
#include "formula/dynafunction.h"
#include "formula/formulaengine.h"

// Runs every input through compile and, when it compiles, through both interpreters. The target
// always returns 0, so only crashes or sanitizer reports count as findings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto store =
        std::make_unique<std::array<gaugix::ChannelRecord, gaugix::kChannelCount>>();
    static gaugix::FormulaEngine engine(store->data());
    static gaugix::TraceCapture trace;
    static gaugix::DynaFunction table([](double x) { return x * 2; });
    // The lambda runs once per process: it names the doubling function "tab" so formulas can call
    // it, and fills channels 0–15 with ch·1.5−7 (channel 0 gives −7, channel 15 gives 15.5).
    static bool wired = [] {
        table.SetName("tab");
        engine.DynamicFunctions().push_back(&table);
        for (int ch = 0; ch < 16; ++ch)
            (*store)[static_cast<std::size_t>(ch)].Value = ch * 1.5 - 7;
        return true;
    }();
    (void)wired;
    // Inputs longer than 255 bytes are cut to their first 255.
    const std::string_view source(reinterpret_cast<const char*>(data), size < 255 ? size : 255);
    // Memory-function state from the previous input is destroyed before compiling, then reset
    // before running, so every input starts alike.
    engine.MemFunctions().DestroyAll();
    gaugix::Formula formula;
    if (!engine.Compile(source, formula).ok) return 0;
    engine.MemFunctions().ResetAll();
    engine.Interpret(formula.postfix, 1.0);
    engine.SetTraceSink(&trace);
    engine.Interpret(formula.postfix, 1.0);
    engine.SetTraceSink(nullptr);
    // The trace is emptied after each input so it does not grow across the whole run.
    trace.Clear();
    return 0;
}
