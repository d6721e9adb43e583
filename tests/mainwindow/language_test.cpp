// The language switch as the user sees it: every text of the window, its menus, pages, dialogs
// and the property pages of every kind follows the catalogue, and German comes back whole.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "appcore/appcore.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/framework/gxelement.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "mainwindow/about.h"
#include "mainwindow/globalsettingsform.h"
#include "mainwindow/language.h"
#include "mainwindow/modetabbar.h"
#include "propertyeditor/propertyeditor.h"
#include "ribbon/ribbonbutton.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"
#include "startupfixture.h"
#include "support/findpart.h"

namespace gaugix::test {

using testing::FindPart;
namespace {

// One catalogue: for each German source text, the translations it has in any context.
std::map<QString, std::set<QString>> ReadCatalogue(const QString& code) {
    std::map<QString, std::set<QString>> entries;
    QFile file(QStringLiteral(GAUGIX_SOURCE_DIR "/translations/gaugix_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries[source].insert(xml.readElementText());
        }
    }
    return entries;
}

// German texts that the language `code` writes differently wherever they occur: none of
// them may be left once that language is shown.
std::set<QString> GermanOnly(const QString& code) {
    std::set<QString> german;
    for (const auto& [source, translations] : ReadCatalogue(code)) {
        if (!translations.contains(source)) german.insert(source);
    }
    return german;
}

bool BelongsTo(const QObject* object, const std::vector<const QObject*>& owners) {
    for (; object != nullptr; object = object->parent()) {
        for (const QObject* owner : owners) {
            if (object == owner) return true;
        }
    }
    return false;
}

bool InsideInstrument(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (qobject_cast<const GXElement*>(object) != nullptr) return true;
    }
    return false;
}

// Every text that the window shows or can show, keyed by the widget and the kind of text:
// captions, labels, list items, menu entries, tooltips, the property pages of every kind
// (built at start-up, hidden until opened) and the two dialogs.
std::map<QString, QString> ShownTexts(MainForm& window) {
    std::map<QString, QString> texts;
    const std::vector<const QObject*> owners = {&window, &FindPart<About>(window),
                                                &FindPart<GlobalSettingsForm>(window)};
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!BelongsTo(widget, owners)) continue;
        const QString key = QString::number(reinterpret_cast<quintptr>(widget), 16);
        auto add = [&](const QString& kind, const QString& text) {
            if (!text.isEmpty()) texts[key + kind] = text;
        };
        add(QStringLiteral(" tip"), widget->toolTip());
        // What an instrument shows on its face (its name, its captions) is project data.
        if (InsideInstrument(widget)) continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(QStringLiteral(" label"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(QStringLiteral(" button"), button->text());
        }
        if (auto* box = qobject_cast<QGroupBox*>(widget)) add(QStringLiteral(" box"), box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            add(QStringLiteral(" hint"), edit->placeholderText());
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) add(QStringLiteral(" title"), menu->title());
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                add(QStringLiteral(" item%1").arg(i), list->itemText(i));
            }
        }
        if (auto* button = qobject_cast<RibbonButton*>(widget)) {
            add(QStringLiteral(" caption"), button->Caption());
        }
        if (auto* tabs = qobject_cast<ModeTabBar*>(widget)) {
            for (int i = 0; i < tabs->Count(); ++i) {
                add(QStringLiteral(" tab%1").arg(i), tabs->Captions().at(i));
            }
        }
        const QList<QAction*> actions = widget->actions();
        for (int i = 0; i < actions.size(); ++i) {
            add(QStringLiteral(" action%1").arg(i), actions.at(i)->text());
        }
    }
    return texts;
}

class LanguageTest : public StartupTest {};

TEST_F(LanguageTest, EveryTextFollowsTheLanguageAndGermanComesBackWhole) {
    Start();
    // One instrument of every built kind, for the texts they show themselves.
    for (const InstrumentKindInfo& info : InstrumentCatalogue()) {
        if (info.Built()) {
            ASSERT_NE(window->AddInstrument(info.className), nullptr);
        }
    }
    // Every property page, built as when the user first opens it.
    auto& editor = FindPart<PropertyEditor>(*window);
    ASSERT_NE(editor.Listing("GXSHEET"), nullptr);
    for (const InstrumentKindInfo& info : InstrumentCatalogue()) {
        if (info.Built()) {
            ASSERT_NE(editor.Listing(info.fileSection), nullptr);
        }
    }
    const std::map<QString, QString> german = ShownTexts(*window);
    ASSERT_GT(german.size(), 300U) << "the walk misses the pages";
    for (const char* code : {"en", "zh"}) {
        SCOPED_TRACE(code);
        const std::set<QString> germanOnly = GermanOnly(QString::fromLatin1(code));
        ASSERT_GT(germanOnly.size(), 200U) << "catalogue not found";
        ASSERT_TRUE(window->ApplyLanguage(code));
        const std::map<QString, QString> shown = ShownTexts(*window);
        int translated = 0;
        for (const auto& [where, text] : shown) {
            EXPECT_FALSE(germanOnly.contains(text)) << "still German: " << text.toStdString();
            if (german.contains(where) && german.at(where) != text) ++translated;
        }
        EXPECT_GT(translated, 300);
        ASSERT_TRUE(window->ApplyLanguage("de"));
        const std::map<QString, QString> back = ShownTexts(*window);
        for (const auto& [where, text] : german) {
            EXPECT_EQ(back.contains(where) ? back.at(where) : QString(), text)
                << "not restored: " << text.toStdString();
        }
    }
    EXPECT_EQ(core->Global().Language(), "de");
}

TEST_F(LanguageTest, TheTellingTextsReadAsDesigned) {
    Start();
    struct Case {
        const char* code;
        QStringList tabs;
        const char* sheet;
    };
    const Case cases[] = {
        {"en", {"Run", "Edit", "Console", "Terminal", "Interface"}, "New Sheet"},
        {"zh", {"运行", "调试", "端口", "终端", "接口"}, "新页面"},
        {"de", {"Ausführen", "Bearbeiten", "Konsole", "Terminal", "Schnittstelle"}, "Neues Blatt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        window->ApplyLanguage(c.code);
        EXPECT_EQ(FindPart<ModeTabBar>(*window).Captions(), c.tabs);
        EXPECT_EQ(QCoreApplication::translate("gaugix::SheetTabStrip", "Neues Blatt"),
                  QString::fromUtf8(c.sheet));
    }
    window->ApplyLanguage("en");
    EXPECT_EQ(QCoreApplication::translate("gaugix::GlobalSettingsForm", "Bearbeiten"),
              QStringLiteral("Edit mode"));
    EXPECT_EQ(QCoreApplication::translate("gaugix::RibbonPages", "Bearbeiten"),
              QStringLiteral("Edit"));
    window->ApplyLanguage("zh");
    EXPECT_EQ(QCoreApplication::translate("gaugix::RibbonPages", "Bearbeiten"),
              QStringLiteral("更改"));
}

// The language at start: the command line, the settings file, or German when neither names
// one; a code without catalogue is kept but changes nothing.
TEST_F(LanguageTest, StartsInTheLanguageOfTheCommandLineOrTheSettings) {
    struct Case {
        const char* name;
        std::string settings;  // "" = no settings file
        std::vector<std::string> options;
        const char* firstTab;
        const char* stored;
    };
    const Case cases[] = {
        {"no settings, no option", "", {}, "Ausführen", "nn"},
        {"-lang=zh", "", {"-lang=zh"}, "运行", "zh"},
        {"settings en", "language \"en\"\r\n", {}, "Run", "en"},
        {"settings en, -lang=de", "language \"en\"\r\n", {"-lang=de"}, "Ausführen", "de"},
        {"unknown code", "language \"xx\"\r\n", {}, "Ausführen", "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QString::fromStdString(Path("gaugix.settings")));
        if (!c.settings.empty()) Write("gaugix.settings", "GXGLOBALGENERAL\r\n" + c.settings);
        StartWith(c.options);
        EXPECT_EQ(FindPart<ModeTabBar>(*window).Captions().value(0), QString::fromUtf8(c.firstTab));
        EXPECT_EQ(core->Global().Language(), c.stored);
        Close();
        // Without a settings file here, the user's one is written instead.
        if (!c.settings.empty()) {
            EXPECT_NE(Read("gaugix.settings").find("language \"" + std::string(c.stored) + "\""),
                      std::string::npos);
        }
    }
}

// An unknown code leaves the language in effect, whichever it is.
TEST_F(LanguageTest, UnknownCodeKeepsTheTextsInEffect) {
    Start();
    window->ApplyLanguage("en");
    EXPECT_FALSE(window->ApplyLanguage("xx"));
    EXPECT_EQ(core->Global().Language(), "xx");
    EXPECT_EQ(FindPart<ModeTabBar>(*window).Captions().value(0), QStringLiteral("Run"));
    EXPECT_EQ(window->LanguageInEffect(), QStringLiteral("en"));
}

// The language menu marks the language in use, and only that one.
TEST_F(LanguageTest, TheLanguageMenuMarksTheLanguageInUse) {
    Start();
    QMenu* menu = nullptr;
    for (QMenu* candidate : window->findChildren<QMenu*>()) {
        if (candidate->title() == QStringLiteral("Sprache")) menu = candidate;
    }
    ASSERT_NE(menu, nullptr);
    const auto checked = [menu] {
        QStringList marked;
        for (QAction* action : menu->actions()) {
            if (action->isChecked()) marked << action->text();
        }
        return marked;
    };
    EXPECT_EQ(checked(), QStringList{"Deutsch"});
    for (const auto& [code, name] : {std::pair{"zh", "中文"}, std::pair{"en", "English"},
                                     std::pair{"xx", "English"}, std::pair{"de", "Deutsch"}}) {
        window->ApplyLanguage(code);
        EXPECT_EQ(checked(), QStringList{QString::fromUtf8(name)}) << code;
    }
}

TEST_F(LanguageTest, SwitchingClosesThePropertyEditorAndReopeningShowsTheNewCaptions) {
    Start();
    auto* display = dynamic_cast<GXNumericDisp*>(window->AddInstrument("GXNumericDisp"));
    ASSERT_NE(display, nullptr);
    auto labels = [this] {
        QStringList texts;
        for (QLabel* label :
             FindPart<QWidget>(*window, QStringLiteral("propertyPanel")).findChildren<QLabel*>()) {
            if (label->isVisibleTo(&FindPart<QWidget>(*window, QStringLiteral("propertyPanel"))))
                texts << label->text();
        }
        return texts;
    };
    ASSERT_TRUE(EditElement(FindPart<PropertyEditor>(*window), display));
    EXPECT_TRUE(labels().contains(QStringLiteral("Nachkommastellen")));
    for (const auto& [code, decimals] :
         {std::pair{"en", "Decimal places"}, std::pair{"zh", "小数位数"}}) {
        window->ApplyLanguage(code);
        EXPECT_FALSE(FindPart<PropertyEditor>(*window).IsOpen());
        ASSERT_TRUE(EditElement(FindPart<PropertyEditor>(*window), display));
        EXPECT_TRUE(labels().contains(QString::fromUtf8(decimals)))
            << labels().join(u'|').toStdString();
        EXPECT_FALSE(labels().contains(QStringLiteral("Nachkommastellen")));
    }
    // A page first opened after the switch is built in the language of the day.
    auto* analog = window->AddInstrument("GXAnalogDisp");
    ASSERT_NE(analog, nullptr);
    ASSERT_TRUE(EditElement(FindPart<PropertyEditor>(*window), analog));
    EXPECT_TRUE(labels().contains(QString::fromUtf8("小数位数")))
        << labels().join(u'|').toStdString();
}

}  // namespace
}  // namespace gaugix::test
