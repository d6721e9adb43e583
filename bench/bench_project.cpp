// Saving and loading a project of 2000 numeric displays on 10 sheets, and one of 10,000 empty
// sheets, through the program's own project commands. The anchor for the sheets: creating as
// many bare QWidgets on a shown window in the same run.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "appcore/appcore.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/filehandling.h"
#include "mainwindow/mainform.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace {

using namespace gaugix;

// Builds a 2000-display project in a temporary folder that is made the current directory. Members
// are destroyed in reverse order: the window goes before the core it was built on, and the folder
// is removed last.
struct Project {
    QTemporaryDir dir;
    std::unique_ptr<AppCore> core;
    std::unique_ptr<MainForm> window;
    QString file;

    Project() {
        QDir::setCurrent(dir.path());
        core = std::make_unique<AppCore>();
        window = std::make_unique<MainForm>(*core);
        file = dir.filePath(QStringLiteral("big.gaux"));
        // The window is expected to hold a SheetList; it is used to add and select sheets.
        SheetList& sheets = *window->findChild<SheetList*>();
        for (int s = 0; s < 10; ++s) {
            // No sheet is created for s = 0. Each later pass creates a sheet and selects its tab
            // before its 200 displays are added, giving 10 × 200 = 2000 displays.
            if (s > 0) sheets.Strip().SelectIndex(sheets.IndexOf(&sheets.CreateSheet()));
            for (int i = 0; i < 200; ++i) {
                auto* display = static_cast<GXNumericDisp*>(window->AddInstrument("GXNumericDisp"));
                // Sources cycle over channels 100 to 149: i = 0 gives "#100*2+1", i = 49 gives
                // "#149*2+1", and i = 50 starts again at "#100*2+1".
                display->SetSource("#" + std::to_string(100 + i % 50) + "*2+1");
                display->SetDenom("Anzeige " + std::to_string(i));
                // Eight displays per row, 200 px apart, with rows 40 px high: i = 9 lands at (200,
                // 40) and i = 199 at (1400, 960).
                display->SetPositionX((i % 8) * 200);
                display->SetPositionY((i / 8) * 40);
            }
        }
        // Gives SaveProject a target, big.gaux inside the temporary folder.
        core->Project().SetProjectFileName(file.toStdString());
        // The project is saved through the core, so "Neu" would ask about the changes.
        window->findChild<FileHandling*>()->askSave = [](const QString&) {
            return FileHandling::SaveAnswer::kDiscard;
        };
    }
};

void BM_SaveProject2000(benchmark::State& state) {
    // The same unchanged project is saved on every iteration, so only the writing is timed.
    Project project;
    for (auto _ : state)
        benchmark::DoNotOptimize(project.core->SaveProject());
}
BENCHMARK(BM_SaveProject2000)->Unit(benchmark::kMillisecond);

void BM_LoadProject2000(benchmark::State& state) {
    Project project;
    // Saved once before the loop, so the file exists for every OpenFile.
    project.core->SaveProject();
    for (auto _ : state) {
        // Clearing the previously loaded project is kept out of the timing; only OpenFile is
        // measured.
        state.PauseTiming();
        project.window->findChild<FileHandling*>()->NewProject();
        state.ResumeTiming();
        project.window->findChild<FileHandling*>()->OpenFile(project.file);
    }
}
BENCHMARK(BM_LoadProject2000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The time to add a sheet must not grow with the number of sheets.
void BM_LoadSheets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    AppCore core;
    MainForm window(core);
    window.show();
    // Relies on SheetList::Count() after the last load to show that all `count` sheets arrived.
    const QString file = dir.filePath(QStringLiteral("sheets.gaux"));
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "GXSHEET\r\nname \"S" + std::to_string(i) + "\"\r\n";
        // Kept in its own block so the QFile is closed, and its data written, before the first
        // OpenFile reads the file.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(text.data(), static_cast<qint64>(text.size()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();  // as the event loop does between two commands
        window.findChild<FileHandling*>()->NewProject();
        // Handles events posted by NewProject outside the timed part, so they do not land inside
        // the measured load.
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        window.findChild<FileHandling*>()->OpenFile(file);
    }
    QCoreApplication::sendPostedEvents();
    state.counters["sheets"] = window.findChild<SheetList*>()->Count();
}
BENCHMARK(BM_LoadSheets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The anchor for BM_LoadSheets: the same number of plain child widgets on a shown window.
void BM_BareWidgets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(800, 600);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        // Deletes the previous pass's widgets untimed, so each timed pass starts from an empty
        // window.
        for (QObject* child : window.children())
            delete child;
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            auto* widget = new QWidget(&window);
            widget->setGeometry(0, 0, 800, 580);
            // Each widget is sized and then hidden, so the timed part covers creating widgets
            // rather than painting them.
            widget->hide();
        }
    }
}
BENCHMARK(BM_BareWidgets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
