// The ribbon reads whole in German, English and Chinese at the window's default size: every
// group lies inside the window, and every label, check box and button caption fits the room its
// widget gives it; a wrapped help text fits its height. A failure names the text and the
// language.
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "mainwindow/mainform.h"
#include "ribbon/ribbonbutton.h"
#include "ribbon/ribbonpages.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {
namespace {

class RibbonLayoutTest : public StartupTest {};

TEST_F(RibbonLayoutTest, EveryTextFitsItsWidgetInEveryLanguage) {
    Start();
    constexpr int kDefaultWidth = 1180;
    window->resize(kDefaultWidth, 720);
    RibbonPages& ribbon = FindPart<RibbonPages>(*window);
    for (const char* code : {"de", "en", "zh"}) {
        SCOPED_TRACE(code);
        window->ApplyLanguage(code);
        for (int i = 0; i < ribbon.count(); ++i) {
            QWidget* page = ribbon.widget(i);
            for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_LE(part->geometry().right(), kDefaultWidth - 1)
                    << "page " << i << ": a group runs past the window's edge";
            }
            for (QLabel* label : page->findChildren<QLabel*>()) {
                const std::string text = label->text().toStdString();
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text;
                } else if (!label->text().isEmpty()) {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                        << text;
                }
            }
            for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
                EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
            }
            for (RibbonButton* button : page->findChildren<RibbonButton*>()) {
                EXPECT_TRUE(button->CaptionFits()) << button->Caption().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace gaugix::test
