// Nothing is cut at the window's default size (1180 × 720) in German, English and Chinese: on
// the console, terminal and interface pages (with the settings of every kind of port), in the
// settings dialog and in the about box, every visible label, check box and button shows its
// whole text. A failure names the text, the place and the language. (The ribbon and the
// property pages have tests of their own.)
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/about.h"
#include "mainwindow/globalsettingsform.h"
#include "monitor/interfacesheet.h"
#include "monitorwindowfixture.h"
#include "ports/mqttport.h"
#include "ports/serialport.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "ports/urlport.h"
#include "startupfixture.h"
#include "widgets/inwindowdialog.h"
#include "widgets/inwindowdialoghost.h"

namespace gaugix::testing {
namespace {

// Every visible text of `root` fits the room its widget gives it; there must be some.
void ExpectTextsFit(const QWidget& root, const std::string& where) {
    int texts = 0;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&root) || label->text().isEmpty()) continue;
        ++texts;
        if (label->textFormat() == Qt::RichText || label->text().startsWith('<')) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << where << ": " << label->text().left(60).toStdString();
        } else if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << where << ": " << label->text().toStdString();
        } else {
            const int needed =
                label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
            EXPECT_LE(needed, label->contentsRect().width())
                << where << ": " << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&root) || button->text().isEmpty()) continue;
        if (qobject_cast<const QCheckBox*>(button) == nullptr &&
            qobject_cast<const QRadioButton*>(button) == nullptr &&
            qobject_cast<const QPushButton*>(button) == nullptr) {
            continue;
        }
        ++texts;
        EXPECT_LE(button->sizeHint().width(), button->width())
            << where << ": " << button->text().toStdString();
    }
    EXPECT_GE(texts, 3) << where << ": nothing visible to check";
}

class TextFitTest : public MonitorWindowTest {};

TEST_F(TextFitTest, PagesAndDialogsShowTheirWholeTextsInEveryLanguage) {
    window->resize(1180, 720);
    auto& udp = AddPort<UdpPort>(Ribbon().addUdp);
    auto& com = AddPort<SerialPort>(Ribbon().addSerial);
    auto& url = AddPort<UrlPort>(Ribbon().addUrl);
    auto& tcp = AddPort<TcpPort>(Ribbon().addTcp);
    auto& mqtt = AddPort<MqttPort>(Ribbon().addMqtt);
    InWindowDialogHost& frame = FindPart<InWindowDialogHost>(*window);
    for (const char* code : {"de", "en", "zh"}) {
        SCOPED_TRACE(code);
        window->ApplyLanguage(code);
        for (int mode : {MainForm::kConsole, MainForm::kTerminal}) {
            window->SelectMode(mode);
            QApplication::processEvents();
            ExpectTextsFit(*window, "mode " + std::to_string(mode));
        }
        window->SelectMode(MainForm::kInterface);
        for (DevicePort* port : {static_cast<DevicePort*>(&udp), static_cast<DevicePort*>(&com),
                                 static_cast<DevicePort*>(&url), static_cast<DevicePort*>(&tcp),
                                 static_cast<DevicePort*>(&mqtt)}) {
            Select(*port);
            QApplication::processEvents();
            ExpectTextsFit(Interface(), port->Name());
        }
        window->SelectMode(MainForm::kEdit);
        test::RunDialog(
            frame, [this] { window->ShowSettings(); },
            [&frame] {
                ExpectTextsFit(frame, "settings");
                frame.Close();
            });
        test::RunDialog(
            frame, [this] { window->ShowAbout(); },
            [&frame] {
                ExpectTextsFit(frame, "about");
                frame.Close();
            });
    }
}

}  // namespace
}  // namespace gaugix::testing
