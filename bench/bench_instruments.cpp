// Sheets of 200 instruments reading 50 channels: the receive path from raw bytes to the
// displays' values, and one display refresh of all of them including the painting it causes,
// for numeric displays, analog displays and bargraphs side by side. The numeric displays are
// the anchor the other two are compared with.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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
#include "instruments/numeric/gxnumericdisp.h"

namespace {

using namespace gaugix;

constexpr int kInstruments = 200;

// The look each kind gets on the sheet: the numeric displays at the size the panels use, the
// analog displays with their value and scale labels shown (the instrument grows so that the
// scale keeps its size), the bargraphs as they are created. Returns the columns of the grid.
int Prepare(GXNumericDisp& display) {
    display.resize(200, 40);
    return 8;
}
int Prepare(GXAnalogDisp& display) {
    display.SetShowNumeric(true);
    display.SetScaleLabeling(true);
    return 8;
}
int Prepare(GXBargraph&) {
    return 20;
}

template <class Instrument>
struct Panel {
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    QWidget sheet;
    std::vector<GXElement*> instruments;

    Panel() {
        hub->SetCalcSink(&manager);
        manager.SetAfterCompile([this] { walks.RebuildDisplayList(); });
        // Four instruments per channel 100..149, each with a small formula, in a grid.
        int right = 0;
        int bottom = 0;
        for (int i = 0; i < kInstruments; ++i) {
            auto* instrument = new Instrument(*hub, &sheet);
            instrument->SetSource("#" + std::to_string(100 + i % 50) + "*2+1");
            const int columns = Prepare(*instrument);
            instrument->move((i % columns) * instrument->width(),
                             (i / columns) * instrument->height());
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
};

void BM_ReceiveIntoDisplays(benchmark::State& state) {
    Panel<GXNumericDisp> panel;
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

// Every instrument gets a new value within the default range 0..100, so that each display
// changes its text, each needle moves and each bar changes its level.
template <class Instrument>
void BM_RefreshChangedAndPaint(benchmark::State& state) {
    Panel<Instrument> panel;
    QImage image(panel.sheet.size(), QImage::Format_ARGB32_Premultiplied);
    double value = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        value = std::fmod(value + 1.25, 100.0);
        for (GXElement* instrument : panel.instruments)
            instrument->SetValue(value);
        state.ResumeTiming();
        panel.walks.RefreshChanged();
        // Render the sheet so the repaints the refresh caused are counted too.
        QPainter painter(&image);
        panel.sheet.render(&painter);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kInstruments);
}
// The same refresh as the window paints it: only what changed is repainted (the needle, the
// bar, the value texts), through the window's own backing store.
template <class Instrument>
void BM_RefreshChangedAndRepaint(benchmark::State& state) {
    Panel<Instrument> panel;
    QCoreApplication::processEvents();
    double value = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        value = std::fmod(value + 1.25, 100.0);
        for (GXElement* instrument : panel.instruments)
            instrument->SetValue(value);
        state.ResumeTiming();
        panel.walks.RefreshChanged();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kInstruments);
}

BENCHMARK(BM_RefreshChangedAndPaint<GXNumericDisp>)
    ->Name("BM_RefreshChangedAndPaint/numeric")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChangedAndPaint<GXAnalogDisp>)
    ->Name("BM_RefreshChangedAndPaint/analog")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChangedAndPaint<GXBargraph>)
    ->Name("BM_RefreshChangedAndPaint/bargraph")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChangedAndRepaint<GXNumericDisp>)
    ->Name("BM_RefreshChangedAndRepaint/numeric")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChangedAndRepaint<GXAnalogDisp>)
    ->Name("BM_RefreshChangedAndRepaint/analog")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChangedAndRepaint<GXBargraph>)
    ->Name("BM_RefreshChangedAndRepaint/bargraph")
    ->Unit(benchmark::kMillisecond);

}  // namespace
