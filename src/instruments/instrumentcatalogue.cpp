/*
 * Holds every instrument kind in one fixed table and answers the program's questions about kinds
 * from it. The table's order is the ribbon's grouping and menu order, while each entry's
 * file-order number places its section in a project file; for example, the analogue display is
 * third in the table but first in a file. Lookups by class name or file section scan the table
 * from the start and return pointers into it, which stay valid for the whole run because the table
 * is static. BuildInstrumentPages hands the property editor one deferred page builder per built
 * kind, and the editor calls these builders later.
 */
#include "instruments/instrumentcatalogue.h"

#include <algorithm>
#include <array>

#include <QtGlobal>

#include "instruments/analog/gxanalogdisp.h"
#include "instruments/bargraph/gxbargraph.h"
#include "instruments/beep/gxbeep.h"
#include "instruments/bmpbutton/gxbmpbutton.h"
#include "instruments/bmpslider/gxbmpslider.h"
#include "instruments/bmpswitch/gxbmpswitch.h"
#include "instruments/button/gxbutton.h"
#include "instruments/clock/gxclock.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/inout/gxinout.h"
#include "instruments/led/gxblinkled.h"
#include "instruments/led/gxled.h"
#include "instruments/led/gxmultiled.h"
#include "instruments/lut/gxlut.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "instruments/picture/gxpicture.h"
#include "instruments/remotelabel/gxremotelabel.h"
#include "instruments/stringsend/gxstringsend.h"
#include "instruments/switchbar/gxswitch.h"
#include "instruments/timechart/gxtimechart.h"
#include "instruments/xychart/gxxychart.h"
#include "propertyeditor/propertyeditor.h"

namespace gaugix {

namespace {

// clang-format off
constexpr std::array<InstrumentKindInfo, 22> kCatalogue = {{
    // class, ribbon group, menu entry (translated in the main window's menus), editor title
    // (translated as a listing text), file section, kind, file order,
    // then creator, file-set builder and page builder (none while the kind is not built)
    {"GXNumericDisp", "Analog/Digital", QT_TRANSLATE_NOOP("gaugix::MainForm", "Numerische Anzeige"), QT_TRANSLATE_NOOP("ListingTexts", "Numerische Digitalanzeige"), GXNumericDisp::kFileSection, GXNumericDisp::kKind, 2, &CreateInstrument<GXNumericDisp>, &GXNumericDisp::AddFileSet, &GXNumericDisp::BuildPage},
    {"GXNumericOut", "Analog/Digital", QT_TRANSLATE_NOOP("gaugix::MainForm", "Numerische Ausgabe"), QT_TRANSLATE_NOOP("ListingTexts", "Numerische Ausgabe"), GXNumericOut::kFileSection, GXNumericOut::kKind, 15, &CreateInstrument<GXNumericOut>, &GXNumericOut::AddFileSet, &GXNumericOut::BuildPage},
    {"GXAnalogDisp", "Analog/Digital", QT_TRANSLATE_NOOP("gaugix::MainForm", "Analoganzeige/-schieber"), QT_TRANSLATE_NOOP("ListingTexts", "Analoganzeige/-schieber"), GXAnalogDisp::kFileSection, GXAnalogDisp::kKind, 1, &CreateInstrument<GXAnalogDisp>, &GXAnalogDisp::AddFileSet, &GXAnalogDisp::BuildPage},
    {"GXBargraph", "Analog/Digital", QT_TRANSLATE_NOOP("gaugix::MainForm", "Balkenanzeige"), QT_TRANSLATE_NOOP("ListingTexts", "Balkenanzeige"), GXBargraph::kFileSection, GXBargraph::kKind, 14, &CreateInstrument<GXBargraph>, &GXBargraph::AddFileSet, &GXBargraph::BuildPage},
    {"GXTimeChart", "Diagramme", QT_TRANSLATE_NOOP("gaugix::MainForm", "Zeitdiagramm"), QT_TRANSLATE_NOOP("ListingTexts", "Zeitdiagramm"), GXTimeChart::kFileSection, GXTimeChart::kKind, 3, &CreateInstrument<GXTimeChart>, &GXTimeChart::AddFileSet, &GXTimeChart::BuildPage},
    {"GXXYChart", "Diagramme", QT_TRANSLATE_NOOP("gaugix::MainForm", "XY-Diagramm"), QT_TRANSLATE_NOOP("ListingTexts", "XY-Diagramm"), GXXYChart::kFileSection, GXXYChart::kKind, 4, &CreateInstrument<GXXYChart>, &GXXYChart::AddFileSet, &GXXYChart::BuildPage},
    {"GXRemoteLabel", "Textinstrumente", QT_TRANSLATE_NOOP("gaugix::MainForm", "Fernanzeige"), QT_TRANSLATE_NOOP("ListingTexts", "Fernanzeige"), GXRemoteLabel::kFileSection, GXRemoteLabel::kKind, 5, &CreateInstrument<GXRemoteLabel>, &GXRemoteLabel::AddFileSet, &GXRemoteLabel::BuildPage},
    {"GXStringSend", "Textinstrumente", QT_TRANSLATE_NOOP("gaugix::MainForm", "Zeichenausgabe"), QT_TRANSLATE_NOOP("ListingTexts", "Zeichenausgabe"), GXStringSend::kFileSection, GXStringSend::kKind, 6, &CreateInstrument<GXStringSend>, &GXStringSend::AddFileSet, &GXStringSend::BuildPage},
    {"GXButton", "Schaltinstrumente", QT_TRANSLATE_NOOP("gaugix::MainForm", "Taster"), QT_TRANSLATE_NOOP("ListingTexts", "Taster"), GXButton::kFileSection, GXButton::kKind, 7, &CreateInstrument<GXButton>, &GXButton::AddFileSet, &GXButton::BuildPage},
    {"GXSwitch", "Schaltinstrumente", QT_TRANSLATE_NOOP("gaugix::MainForm", "Schaltleiste"), QT_TRANSLATE_NOOP("ListingTexts", "Schalterleiste"), GXSwitch::kFileSection, GXSwitch::kKind, 12, &CreateInstrument<GXSwitch>, &GXSwitch::AddFileSet, &GXSwitch::BuildPage},
    {"GXLED", "Optisch/Akustisch", QT_TRANSLATE_NOOP("gaugix::MainForm", "LED-Anzeige"), QT_TRANSLATE_NOOP("ListingTexts", "LED-Anzeige"), GXLED::kFileSection, GXLED::kKind, 8, &CreateInstrument<GXLED>, &GXLED::AddFileSet, &GXLED::BuildPage},
    {"GXBlinkLED", "Optisch/Akustisch", QT_TRANSLATE_NOOP("gaugix::MainForm", "Blink-LED"), QT_TRANSLATE_NOOP("ListingTexts", "Blink-LED"), GXBlinkLED::kFileSection, GXBlinkLED::kKind, 9, &CreateInstrument<GXBlinkLED>, &GXBlinkLED::AddFileSet, &GXBlinkLED::BuildPage},
    {"GXMultiLED", "Optisch/Akustisch", QT_TRANSLATE_NOOP("gaugix::MainForm", "LED-Leiste"), QT_TRANSLATE_NOOP("ListingTexts", "LED-Leiste"), GXMultiLED::kFileSection, GXMultiLED::kKind, 18, &CreateInstrument<GXMultiLED>, &GXMultiLED::AddFileSet, &GXMultiLED::BuildPage},
    {"GXPicture", "Optisch/Akustisch", QT_TRANSLATE_NOOP("gaugix::MainForm", "Bildanzeige"), QT_TRANSLATE_NOOP("ListingTexts", "Bildanzeige"), GXPicture::kFileSection, GXPicture::kKind, 11, &CreateInstrument<GXPicture>, &GXPicture::AddFileSet, &GXPicture::BuildPage},
    {"GXBeep", "Optisch/Akustisch", QT_TRANSLATE_NOOP("gaugix::MainForm", "Tongeber"), QT_TRANSLATE_NOOP("ListingTexts", "Signalton"), GXBeep::kFileSection, GXBeep::kKind, 17, &CreateInstrument<GXBeep>, &GXBeep::AddFileSet, &GXBeep::BuildPage},
    {"GXInOut", "Erweiterte Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "E/A-Kanal"), QT_TRANSLATE_NOOP("ListingTexts", "Eingabe/Ausgabe"), GXInOut::kFileSection, GXInOut::kKind, 13, &CreateInstrument<GXInOut>, &GXInOut::AddFileSet, &GXInOut::BuildPage},
    {"GXFileRec", "Erweiterte Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Dateirekorder"), QT_TRANSLATE_NOOP("ListingTexts", "Dateirekorder"), GXFileRec::kFileSection, GXFileRec::kKind, 10, &CreateInstrument<GXFileRec>, &GXFileRec::AddFileSet, &GXFileRec::BuildPage},
    {"GXClock", "Erweiterte Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Getaktete Ausgabe"), QT_TRANSLATE_NOOP("ListingTexts", "Getaktete Ausgabe"), GXClock::kFileSection, GXClock::kKind, 16, &CreateInstrument<GXClock>, &GXClock::AddFileSet, &GXClock::BuildPage},
    {"GXLUT", "Erweiterte Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Lookup-Tabelle"), QT_TRANSLATE_NOOP("ListingTexts", "Lookup-Tabelle"), GXLUT::kFileSection, GXLUT::kKind, 19, &CreateInstrument<GXLUT>, &GXLUT::AddFileSet, &GXLUT::BuildPage},
    {"GXBmpButton", "Bitmap-Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Taster"), QT_TRANSLATE_NOOP("ListingTexts", "Bitmap-Taster"), GXBmpButton::kFileSection, GXBmpButton::kKind, 20, &CreateInstrument<GXBmpButton>, &GXBmpButton::AddFileSet, &GXBmpButton::BuildPage},
    {"GXBmpSwitch", "Bitmap-Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Schalter"), QT_TRANSLATE_NOOP("ListingTexts", "Bitmap-Schalter"), GXBmpSwitch::kFileSection, GXBmpSwitch::kKind, 21, &CreateInstrument<GXBmpSwitch>, &GXBmpSwitch::AddFileSet, &GXBmpSwitch::BuildPage},
    {"GXBmpSlider", "Bitmap-Instr.", QT_TRANSLATE_NOOP("gaugix::MainForm", "Schieberegler"), QT_TRANSLATE_NOOP("ListingTexts", "Bitmap-Schieberegler"), GXBmpSlider::kFileSection, GXBmpSlider::kKind, 22, &CreateInstrument<GXBmpSlider>, &GXBmpSlider::AddFileSet, &GXBmpSlider::BuildPage},
}};
// clang-format on

}  // namespace

// The span views the static table itself, so callers see the 22 entries in ribbon order without a
// copy and may keep the span for the whole run.
std::span<const InstrumentKindInfo> InstrumentCatalogue() {
    return kCatalogue;
}

// A linear scan over the 22 entries, where the first entry whose class name matches exactly, case
// included, wins. The class names in the table are all distinct, so at most one entry can match.
const InstrumentKindInfo* FindInstrumentByClass(std::string_view className) {
    // The comparison turns info.className into a view of its whole C string, so only an equal name
    // matches; a prefix such as "GXLE" does not match "GXLED".
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [&](const auto& info) { return className == info.className; });
    // The result points into the static table, so it stays valid after the call. nullptr means the
    // name is unknown, and callers must check for it before use.
    return it == kCatalogue.end() ? nullptr : &*it;
}

// The same scan, keyed by the section name that files use. Sections are compared exactly and
// case-sensitively: the blink LED's section is "GXBLINKLED", so "GXBlinkLED" finds nothing here,
// although that spelling finds it through FindInstrumentByClass. If two entries shared a section,
// the earlier one in table order would win.
const InstrumentKindInfo* FindInstrumentBySection(std::string_view fileSection) {
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [&](const auto& info) { return fileSection == info.fileSection; });
    return it == kCatalogue.end() ? nullptr : &*it;
}

// Only registers builders and builds nothing itself. The editor invokes each stored callback when
// it first opens that kind's page, and again to re-caption the page after a language switch.
void BuildInstrumentPages(PropertyEditor& editor) {
    for (const InstrumentKindInfo& info : kCatalogue) {
        // Built() tests only the creator, and a kind without one gets no page. Every entry in the
        // table as it stands has a creator, so all are registered.
        if (!info.Built()) continue;
        // info is captured by reference, which works because it names an element of the static
        // table rather than a loop copy. The callback may run long after this loop has ended. Each
        // page is keyed by its kind's file section.
        editor.Register(info.fileSection, [&info](PropertyEditor& building) {
            // The title is translated inside the callback, when the page is built, not at
            // registration. A build after a language switch therefore gets the title in the new
            // language. QT_TRANSLATE_NOOP in the table only marked the German text for the
            // "ListingTexts" context.
            info.buildPage(building, ListingTexts::tr(info.editorTitle));
        });
    }
}

}  // namespace gaugix
