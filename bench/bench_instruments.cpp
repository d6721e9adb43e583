// A sheet of 200 numeric displays reading 50 channels: the receive path from raw bytes to the
// displays' values, and one display refresh of all of them including the painting it causes.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dynafunctionmanager.h"
#include "elementwalks.h"
#include "formulaengine.h"
#include "framer.h"
#include "gxnumericdisp.h"
#include "terminal.h"

namespace {

using namespace gaugix;

struct Panel {
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    QWidget sheet;

    Panel() {
        hub->SetCalcSink(&manager);
        manager.SetAfterCompile([this] { walks.RebuildDisplayList(); });
        sheet.resize(1600, 1000);
        // 200 displays, four per channel 100..149, each with a small formula.
        for (int i = 0; i < 200; ++i) {
            auto* display = new GXNumericDisp(*hub, &sheet);
            display->SetSource("#" + std::to_string(100 + i % 50) + "*2+1");
            display->move((i % 8) * 200, (i / 8) * 40);
            display->resize(200, 40);
            list.Add(display);
        }
        manager.CompileAll();
        sheet.show();
    }
    ~Panel() {
        for (GXElement* element : list.Elements())
            hub->Unregister(element);
    }
};

void BM_ReceiveIntoDisplays(benchmark::State& state) {
    Panel panel;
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

void BM_RefreshChangedAndPaint(benchmark::State& state) {
    Panel panel;
    QImage image(panel.sheet.size(), QImage::Format_ARGB32_Premultiplied);
    double value = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        value += 1.25;
        for (GXElement* element : panel.list.Elements())
            element->SetValue(value);
        state.ResumeTiming();
        panel.walks.RefreshChanged();
        // Render the sheet so the repaints the refresh caused are counted too.
        QPainter painter(&image);
        panel.sheet.render(&painter);
    }
}
BENCHMARK(BM_RefreshChangedAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
