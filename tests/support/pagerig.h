#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include "comm/terminal.h"
#include "instruments/instrumentcatalogue.h"
#include "propertyeditor/propertyeditor.h"

namespace gaugix::testing {

// A shown window with the property panel at its right edge and an editor that holds every
// kind's page, as the main window has them. The instruments a test edits go on `window`,
// on `hub`.
class PageRig {
  public:
    explicit PageRig(int height = 900) {
        window.resize(1200, height);
        panel->setGeometry(800, 0, 400, height);
        window.show();
        BuildInstrumentPages(editor);
    }

    Terminal hub;
    QWidget window;
    QWidget* panel = new QWidget(&window);
    PropertyEditor editor{panel};
};

// The rig as a test fixture: TEST_F(SomePage, ...) with `using SomePage = testing::PageTest;`.
class PageTest : public ::testing::Test, protected PageRig {};

}  // namespace gaugix::testing
