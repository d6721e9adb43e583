#pragma once

#include <QString>

#include <utility>

#include "project/cmdargs.h"

namespace gaugix {

// The bundled demo as a user opens it from the desktop menu: the installed examples are
// read-only, so they are copied into a folder of the user's first, where the demo can record and
// be saved. Files already there are kept (the user's changes survive the next start); missing
// ones are copied again. User-interface thread.
class DemoPanel {
  public:
    // `examples`: the folder the demo comes from; `target`: the user's copy.
    DemoPanel(QString examples, QString target)
        : examples_(std::move(examples)), target_(std::move(target)) {}

    // The installed examples beside the program (<prefix>/share/gaugix/examples for
    // <prefix>/bin/gaugix), else those of the source tree the program was built from.
    static QString FindExamples(const QString& programDir);
    // ~/Gaugix/demo.
    static QString UserFolder();

    // Copies what is missing. Returns the path of the user's demo project, or an empty string
    // with `error` set when the examples are missing or a file cannot be copied.
    QString Prepare(QString& error) const;

    // The command line to carry out for "--demo": the user's demo `project`, connected, with
    // every other option of `given` (a language, a view) kept after it.
    static CmdArgs StartArgs(const QString& project, const CmdArgs& given);

  private:
    QString examples_;
    QString target_;
};

}  // namespace gaugix
