// Saving and loading a project of 2000 numeric displays on 10 sheets, through the program's own
// project commands.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "filehandling.h"
#include "gxnumericdisp.h"
#include "mainform.h"
#include "sheet.h"
#include "sheetlist.h"
#include "tableiste.h"

namespace {

using namespace gaugix;

struct Project {
    QTemporaryDir dir;
    std::unique_ptr<MainForm> window;
    QString file;

    Project() {
        QDir::setCurrent(dir.path());
        window = std::make_unique<MainForm>();
        file = dir.filePath(QStringLiteral("big.gaux"));
        SheetList& sheets = window->Sheets();
        for (int s = 0; s < 10; ++s) {
            if (s > 0) sheets.Strip().SelectIndex(sheets.IndexOf(&sheets.CreateSheet()));
            for (int i = 0; i < 200; ++i) {
                auto* display = static_cast<GXNumericDisp*>(window->AddInstrument("GXNumericDisp"));
                display->SetSource("#" + std::to_string(100 + i % 50) + "*2+1");
                display->SetDenom("Anzeige " + std::to_string(i));
                display->SetPositionX((i % 8) * 200);
                display->SetPositionY((i / 8) * 40);
            }
        }
        window->Loader().SetProjectFileName(file.toStdString());
    }
};

void BM_SaveProject2000(benchmark::State& state) {
    Project project;
    for (auto _ : state)
        benchmark::DoNotOptimize(project.window->Files().SaveProject());
}
BENCHMARK(BM_SaveProject2000)->Unit(benchmark::kMillisecond);

void BM_LoadProject2000(benchmark::State& state) {
    Project project;
    project.window->Files().SaveProject();
    for (auto _ : state) {
        state.PauseTiming();
        project.window->Files().NewProject();
        state.ResumeTiming();
        project.window->Files().OpenFile(project.file);
    }
}
BENCHMARK(BM_LoadProject2000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
