// The monitor pages beside a ribbon, without the main window: the ribbon's controls reach the
// pages and their monitors, and the hub feeds the monitors it was handed until they go.
#include <QCheckBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "comm/terminal.h"
#include "monitor/consolemonitor.h"
#include "monitor/consolesheet.h"
#include "monitor/interfacesheet.h"
#include "monitor/monitorpages.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/settings.h"
#include "ribbon/ribbonbutton.h"
#include "ribbon/ribbonpages.h"

namespace gaugix {
namespace {

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

TEST(MonitorPages, TheRibbonDrivesThePagesAndTheHubFeedsTheConsoleUntilItGoes) {
    Terminal hub;
    PortList ports{hub};
    hub.SetPorts(&ports);
    ProjectGeneralSettings general;
    QWidget window;
    window.resize(1200, 800);
    auto* ribbon = new RibbonPages(&window);
    ribbon->setGeometry(0, 0, 1200, 90);
    auto* area = new QWidget(&window);
    area->setGeometry(0, 120, 1200, 680);
    window.show();
    {
        MonitorPages pages({hub, ports, general, [] { return std::string(); }, *ribbon}, area);
        ribbon->setCurrentIndex(4);  // the interface page's ribbon
        Click(ribbon->addUdp);
        ASSERT_EQ(ports.Count(), 1);
        EXPECT_NE(dynamic_cast<UdpPort*>(&ports.At(0)), nullptr);
        EXPECT_NE(pages.Interface().BoxOf(ports.At(0)), nullptr);

        ribbon->setCurrentIndex(2);  // the console's ribbon
        Click(ribbon->consoleActive);
        ASSERT_TRUE(pages.Console().Active());
        EXPECT_TRUE(hub.ParseCommand("#0SHallo;", nullptr, true));
        pages.Console().Refresh();
        EXPECT_EQ(pages.ConsolePage().Lines(), QStringList{"Hallo"});
        ports.FreeAll();
    }
    // The monitors are the hub's no more: a console text now goes nowhere, and nothing breaks.
    EXPECT_FALSE(hub.ParseCommand("#0SDanach;", nullptr, true));
}

}  // namespace
}  // namespace gaugix
