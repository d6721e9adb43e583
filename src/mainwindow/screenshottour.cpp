/*
 * Builds a list of steps, each a file name and an action that puts the window into one state, and
 * runs them as a chain of single-shot timers. Next performs a step's action, waits settleMs_,
 * grabs the window into the step's file and moves on. After the last step the window returns to
 * run mode and the application quits. The tour is parented to the window, and its steps use the
 * window, the sheet list and the property editor.
 */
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

ScreenshotTour::ScreenshotTour(MainForm& window, SheetList& sheets, PropertyEditor& editor,
                               QString folder)
    : QObject(&window),
      window_(window),
      sheets_(sheets),
      editor_(editor),
      folder_(std::move(folder)) {
    // The sheet count is taken once, here: one run-mode picture per sheet, so three sheets give
    // run-1.png to run-3.png.
    for (int i = 0; i < sheets.Count(); ++i) {
        steps_.push_back({QStringLiteral("run-%1.png").arg(i + 1), [this, i] {
                              window_.SelectMode(MainForm::kRun);
                              sheets_.Strip().SelectIndex(i);
                          }});
    }
    steps_.push_back({QStringLiteral("edit.png"), [this] {
                          // The first sheet is chosen before switching to edit mode, so the
                          // element opened belongs to sheet 0.
                          sheets_.Strip().SelectIndex(0);
                          window_.SelectMode(MainForm::kEdit);
                          const auto& elements = sheets_.Current().Elements().Elements();
                          if (!elements.empty()) EditElement(editor_, elements.front());
                      }});
    steps_.push_back({QStringLiteral("console.png"), [this] {
                          // The property editor opened in the edit step is closed so that the
                          // later pages show without it.
                          editor_.Close();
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
        // next_ moves on only after the save, so the file name still belongs to the step just
        // shown.
        ++next_;
        Next();
    });
}

}  // namespace gaugix
