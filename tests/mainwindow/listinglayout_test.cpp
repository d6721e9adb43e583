// Every property listing reads whole in German, English and Chinese: each caption fits the
// label it is given and stands before its field, nothing runs past a row's edge, and every
// button says what it does. Here rather than beside the editor's own tests because the
// catalogues are built into the window's library.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instruments/instrumentcatalogue.h"
#include "mainwindow/language.h"
#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertyrow.h"
#include "propertyeditor/propertysublisting.h"
#include "sheets/backgroundlisting.h"
#include "support/pagerig.h"

namespace gaugix::test {
namespace {

// Room a label needs beyond the advance of its text (QLabel's own margin and a little air).
constexpr int kSlack = 3;

// The controls a caption belongs to: what the user types into, picks or ticks.
bool IsField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

bool InsideItemView(const QWidget* widget) {
    for (const QObject* o = widget->parent(); o != nullptr; o = o->parent()) {
        if (qobject_cast<const QAbstractItemView*>(o) != nullptr) return true;
    }
    return false;
}

// Whether `label`'s text fits the label: on one line, or wrapped (where the script allows a
// break) within its width and height.
bool Fits(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    if (!label.wordWrap()) return metrics.horizontalAdvance(label.text()) + kSlack <= label.width();
    const int width = label.width() - kSlack;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label.text());
    return needed.width() <= width && needed.height() <= label.height();
}

class ListingWalk {
  public:
    ListingWalk(std::string kind, std::string language)
        : kind_(std::move(kind)), language_(std::move(language)) {}

    void Walk(const PropertyListing& listing) {
        for (const PropertyRow* row : listing.Entries())
            CheckRow(*row);
        for (const auto& sub : listing.SubListings())
            Walk(*sub);
    }

  private:
    std::string Where(const QString& text) const {
        return kind_ + " [" + language_ + "] \"" + text.toStdString() + "\"";
    }

    void CheckRow(const PropertyRow& row) {
        const QRect inside = row.rect();
        for (const QLabel* label : row.findChildren<const QLabel*>()) {
            if (label->text().isEmpty() || InsideItemView(label)) continue;
            EXPECT_TRUE(Fits(*label))
                << Where(label->text()) << " is " << label->width() << " px wide, needs "
                << QFontMetrics(label->font()).horizontalAdvance(label->text()) + kSlack;
            EXPECT_TRUE(inside.contains(label->geometry())) << Where(label->text());
        }
        const QLabel* caption = row.Caption();
        for (const QWidget* child : row.findChildren<const QWidget*>()) {
            if (!IsField(child) || InsideItemView(child)) continue;
            const QString name = caption != nullptr ? caption->text() : QString();
            if (auto* button = qobject_cast<const QAbstractButton*>(child)) {
                EXPECT_FALSE(button->toolTip().isEmpty())
                    << Where(name + " / " + button->text()) << " has a button without tooltip";
                if (!button->text().isEmpty()) {
                    EXPECT_GE(button->width(), button->sizeHint().width())
                        << Where(button->text()) << " is cut";
                }
            }
            if (child->parentWidget() != &row) continue;
            EXPECT_TRUE(inside.contains(child->geometry()))
                << Where(name) << ": a field runs past the row";
            if (caption == nullptr || caption->text().isEmpty()) continue;
            EXPECT_LT(caption->x(), child->x()) << Where(name) << " stands after its field";
            EXPECT_FALSE(caption->geometry().intersects(child->geometry()))
                << Where(name) << " lies under its field";
        }
    }

    std::string kind_;
    std::string language_;
};

TEST(ListingLayout, CaptionsFitAndButtonsAreExplainedInEveryLanguage) {
    testing::PageRig rig;
    ProjectFile project;
    Language language;
    for (const char* code : {"de", "en", "zh"}) {
        ASSERT_TRUE(language.Apply(QString::fromLatin1(code)));
        // What the window does after a switch: the builders re-caption their rows.
        BuildInstrumentPages(rig.editor);
        BuildBackgroundListing(rig.editor, project);
        rig.editor.Retranslate();
        for (const InstrumentKindInfo& info : InstrumentCatalogue()) {
            if (!info.Built()) continue;
            const PropertyListing* listing = rig.editor.Listing(info.fileSection);
            ASSERT_NE(listing, nullptr) << info.className;
            ListingWalk(info.className, code).Walk(*listing);
        }
        ListingWalk("GXSHEET", code).Walk(*rig.editor.Listing("GXSHEET"));
        ASSERT_NE(rig.editor.BackButton(), nullptr);
        EXPECT_FALSE(rig.editor.BackButton()->toolTip().isEmpty()) << code;
    }
    language.Apply(QStringLiteral("de"));
}

}  // namespace
}  // namespace gaugix::test
