// Sheets of 200 instruments reading 50 channels: the receive path from raw bytes to the
// displays' values, and one display refresh of all of them including the painting it causes,
// for every kind of instrument that shows a value, side by side. The numeric displays are the
// anchor the other kinds are compared with.
//
// Left out: the senders (switch bar, buttons, bitmap button, switch and slider, text sender,
// clocked output, in/out channel), which show what the operator or their own timer sends and
// no value that arrives; the beep, the recorder and the lookup table, which show nothing that
// changes with a value; the blink LED, whose flash follows the arrival of a value on its own
// timer; and the picture, which shows one of its loaded images as it is.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "comm/framer.h"
#include "comm/terminal.h"
#include "formula/dynafunctionmanager.h"
#include "formula/formulaengine.h"
#include "instruments/analog/gxanalogdisp.h"
#include "instruments/bargraph/gxbargraph.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/led/gxled.h"
#include "instruments/led/gxmultiled.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "instruments/timechart/gxtimechart.h"
#include "instruments/xychart/gxxychart.h"

namespace {

using namespace gaugix;

constexpr int kInstruments = 200;

// The look each kind gets on the sheet: the numeric displays at the size the panels use, the
// analog displays with their value and scale labels shown (the instrument grows so that the
// scale keeps its size), the bargraphs as they are created, the others at the size they are
// created with and with the captions the demo project shows.
void Prepare(GXNumericDisp& display) {
    display.resize(200, 40);
}
void Prepare(GXAnalogDisp& display) {
    display.SetShowNumeric(true);
    display.SetScaleLabeling(true);
}
void Prepare(GXBargraph&) {}
void Prepare(GXLED& led) {
    led.SetDenom("Füllstand");
    led.SetShowDenom(true);
    led.SetColorCount(3);
}
void Prepare(GXMultiLED& bar) {
    bar.SetDenom("Zähler in Bits");
    bar.SetShowDenom(true);
    bar.SetShowValue(true);
}
void Prepare(GXRemoteLabel&) {}
void PrepareChart(GXChart& chart) {
    chart.SetDenom("Kurve");
    chart.SetShowName(true);
    chart.SetYMin(0);
    chart.SetYMax(210);
}
void Prepare(GXTimeChart& chart) {
    PrepareChart(chart);
}
void Prepare(GXXYChart& chart) {
    PrepareChart(chart);
    chart.SetXMin(0);
    chart.SetXMax(100);
    chart.SetCurveSource(1, "#101*2+1");
}

// Each instrument reads its channel through a small formula; a remote label takes the text of
// its channel as it is.
std::string SourceOf(const GXElement&, const std::string& channel) {
    return channel + "*2+1";
}
std::string SourceOf(const GXRemoteLabel&, const std::string& channel) {
    return channel;
}

template <class Instrument>
GXElement* Make(Terminal& hub, QWidget* sheet, int i) {
    auto* instrument = new Instrument(hub, sheet);
    instrument->SetSource(SourceOf(*instrument, "#" + std::to_string(100 + i % 50)));
    Prepare(*instrument);
    return instrument;
}

// How a new value reaches an instrument of each kind, `value` running through 0..100: as the
// hub hands it on (SetValue; the lamps' values mapped so that the colour changes each time),
// as a text (the remote label), or sampled from its channels (the time chart, every 100 ms).
void SetNumber(GXElement& instrument, double value, std::uint64_t) {
    instrument.SetValue(value);
}
void SetLampNumber(GXElement& instrument, double value, std::uint64_t) {
    instrument.SetValue(std::fmod(value, 3.0));
}
void SetText(GXElement& instrument, double value, std::uint64_t) {
    char text[32];
    std::snprintf(text, sizeof text, "Status %.2f", value);
    instrument.SetText(text);
}
void Sample(GXElement& instrument, double, std::uint64_t ms) {
    static_cast<GXTimeChart&>(instrument).Sample(ms);
}

struct Kind {
    const char* name;
    GXElement* (*make)(Terminal& hub, QWidget* sheet, int i);
    int columns;
    void (*set)(GXElement& instrument, double value, std::uint64_t ms);
};

const Kind kKinds[] = {
    {"numeric", Make<GXNumericDisp>, 8, SetNumber},
    {"analog", Make<GXAnalogDisp>, 8, SetNumber},
    {"bargraph", Make<GXBargraph>, 20, SetNumber},
    {"led", Make<GXLED>, 32, SetLampNumber},
    {"multiled", Make<GXMultiLED>, 8, SetNumber},
    {"remotelabel", Make<GXRemoteLabel>, 8, SetText},
    {"timechart", Make<GXTimeChart>, 8, Sample},
    {"xychart", Make<GXXYChart>, 8, SetNumber},
};

struct Panel {
    const Kind& kind;
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    Framer framer{*hub};
    QWidget sheet;
    std::vector<GXElement*> instruments;
    double value = 0.0;
    std::uint64_t ms = 0;

    explicit Panel(const Kind& shown) : kind(shown) {
        hub->SetCalcSink(&manager);
        manager.SetAfterCompile([this] { walks.RebuildDisplayList(); });
        // Four instruments per channel 100..149, each with a small formula, in a grid.
        int right = 0;
        int bottom = 0;
        for (int i = 0; i < kInstruments; ++i) {
            GXElement* instrument = kind.make(*hub, &sheet, i);
            instrument->move((i % kind.columns) * instrument->width(),
                             (i / kind.columns) * instrument->height());
            right = std::max(right, instrument->geometry().right() + 1);
            bottom = std::max(bottom, instrument->geometry().bottom() + 1);
            list.Add(instrument);
            for (GXElement* sub : instrument->SubElements())
                list.Add(sub);
            instruments.push_back(instrument);
        }
        sheet.resize(right, bottom);
        manager.CompileAll();
        sheet.show();
    }
    ~Panel() {
        for (GXElement* element : list.Elements())
            hub->Unregister(element);
    }

    // Every channel and every instrument gets a new value within the default range 0..100, so
    // that each display changes its text, each needle moves, each bar changes its level, each
    // lamp its colour and each chart gains a point.
    void NextValues() {
        value = std::fmod(value + 1.25, 100.0);
        ms += 100;
        char command[32];
        for (int channel = 100; channel < 150; ++channel) {
            std::snprintf(command, sizeof command, "#%dF%.2f;", channel, value);
            framer.FeedStream(command, nullptr);
        }
        for (GXElement* instrument : instruments)
            kind.set(*instrument, value, ms);
    }
    // The display tick, and the work it posts (the LED bars' values, the charts' replots).
    void Refresh() {
        walks.RefreshChanged();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
};

void BM_ReceiveIntoDisplays(benchmark::State& state) {
    Panel panel(kKinds[0]);
    std::string stream;
    int commands = 0;
    for (int round = 0; stream.size() < (1u << 20); ++round) {
        stream +=
            "#" + std::to_string(100 + round % 50) + "F" + std::to_string(round % 997) + ".25;";
        ++commands;
    }
    Framer framer(*panel.hub);
    for (auto _ : state)
        framer.FeedStream(stream, nullptr);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * commands);
}
BENCHMARK(BM_ReceiveIntoDisplays)->Unit(benchmark::kMillisecond);

// One refresh, then the sheet rendered, so that the repaints the refresh caused are counted
// too (and everything else on the sheet with them).
void BM_RefreshChangedAndPaint(benchmark::State& state, const Kind& kind) {
    Panel panel(kind);
    QImage image(panel.sheet.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        panel.NextValues();
        state.ResumeTiming();
        panel.Refresh();
        QPainter painter(&image);
        panel.sheet.render(&painter);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kInstruments);
}

// The same refresh as the window paints it: only what changed is repainted (the needle, the
// bar, the lamp, the value texts), through the window's own backing store.
void BM_RefreshChangedAndRepaint(benchmark::State& state, const Kind& kind) {
    Panel panel(kind);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        panel.NextValues();
        state.ResumeTiming();
        panel.Refresh();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kInstruments);
}

const bool registered = [] {
    using Body = void (*)(benchmark::State&, const Kind&);
    const struct {
        const char* prefix;
        Body body;
    } runs[] = {{"BM_RefreshChangedAndPaint/", BM_RefreshChangedAndPaint},
                {"BM_RefreshChangedAndRepaint/", BM_RefreshChangedAndRepaint}};
    for (const auto& run : runs) {
        for (const Kind& kind : kKinds) {
            const Body body = run.body;
            benchmark::RegisterBenchmark(
                (std::string(run.prefix) + kind.name).c_str(),
                [body, &kind](benchmark::State& state) { body(state, kind); })
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
