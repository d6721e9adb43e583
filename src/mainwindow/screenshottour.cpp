#include "mainwindow/screenshottour.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "editmode/editmode.h"
#include "instruments/framework/elementeditor.h"
#include "mainwindow/mainform.h"
#include "propertyeditor/propertyeditor.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

ScreenshotTour::ScreenshotTour(MainForm& window, QString folder)
    : QObject(&window), window_(window), folder_(std::move(folder)) {
    SheetList& sheets = window_.Sheets();
    for (int i = 0; i < sheets.Count(); ++i) {
        steps_.push_back({QStringLiteral("run-%1.png").arg(i + 1), [this, i] {
                              window_.SelectMode(MainForm::kRun);
                              window_.Sheets().Strip().SelectIndex(i);
                          }});
    }
    steps_.push_back({QStringLiteral("edit.png"), [this] {
                          window_.Sheets().Strip().SelectIndex(0);
                          window_.SelectMode(MainForm::kEdit);
                          const auto& elements = window_.Sheets().Current().Elements().Elements();
                          if (!elements.empty()) EditElement(window_.Editor(), elements.front());
                      }});
    steps_.push_back({QStringLiteral("console.png"), [this] {
                          window_.Editor().Close();
                          window_.SelectMode(MainForm::kConsole);
                      }});
    steps_.push_back(
        {QStringLiteral("terminal.png"), [this] { window_.SelectMode(MainForm::kTerminal); }});
    steps_.push_back(
        {QStringLiteral("interface.png"), [this] { window_.SelectMode(MainForm::kInterface); }});
}

void ScreenshotTour::Start(int settleMs) {
    settleMs_ = settleMs;
    QDir().mkpath(folder_);
    QTimer::singleShot(settleMs_, this, [this] { Next(); });
}

void ScreenshotTour::Next() {
    if (next_ >= steps_.size()) {
        window_.SelectMode(MainForm::kRun);
        QApplication::quit();
        return;
    }
    steps_[next_].show();
    QTimer::singleShot(settleMs_, this, [this] {
        window_.grab().save(QDir(folder_).filePath(steps_[next_].file));
        ++next_;
        Next();
    });
}

}  // namespace gaugix
