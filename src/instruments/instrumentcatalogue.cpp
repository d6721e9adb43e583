#include "instrumentcatalogue.h"

#include <algorithm>
#include <array>

namespace gaugix {

namespace {

// clang-format off
constexpr std::array<InstrumentKindInfo, 22> kCatalogue = {{
    {"GXNumericDisp", "Analog/Digital", "Numerische Anzeige", "Numerische Digitalanzeige", "GXNUMERICDISP", 2, true},
    {"GXNumericOut", "Analog/Digital", "Numerische Ausgabe", "Numerische Ausgabe", "GXNUMERICOUT", 14, true},
    {"GXAnalogDisp", "Analog/Digital", "Analoganzeige/-schieber", "Analoganzeige/-schieber", "GXANALOGDISP", 1, false},
    {"GXBargraph", "Analog/Digital", "Balkenanzeige", "Balkenanzeige", "GXBarGraph", 13, false},
    {"GXTimeChart", "Diagramme", "Zeitdiagramm", "Zeitdiagramm", "GXTIMECHART", 3, false},
    {"GXXYChart", "Diagramme", "XY-Diagramm", "XY-Diagramm", "GXXYCHART", 4, false},
    {"GXRemoteLabel", "Textinstrumente", "Fernanzeige", "Fernanzeige", "GXREMOTELABEL", 5, false},
    {"GXStringSend", "Textinstrumente", "Zeichenausgabe", "Zeichenausgabe", "GXSTRINGSEND", 6, false},
    {"GXButton", "Schaltinstrumente", "Taster", "Taster", "GXBUTTON", 8, false},
    {"GXSwitch", "Schaltinstrumente", "Schaltleiste", "Schalterleiste", "GXSWITCH", 7, false},
    {"GXled", "Optisch/Akustisch", "LED-Anzeige", "LED-Anzeige", "GXLED", 9, false},
    {"GXBlinkLED", "Optisch/Akustisch", "Blink-LED", "Blink-LED", "GXBLINKLED", 15, false},
    {"GXMultiLED", "Optisch/Akustisch", "LED-Leiste", "LED-Leiste", "GXMultiLED", 17, false},
    {"GXPicture", "Optisch/Akustisch", "Bildanzeige", "Bildanzeige", "GXPICTURE", 11, false},
    {"GXBeep", "Optisch/Akustisch", "Tongeber", "Signalton", "GXBEEP", 16, false},
    {"GXInOut", "Erweiterte Instr.", "E/A-Kanal", "Eingabe/Ausgabe", "GXINOUT", 0, false},
    {"GXFileRec", "Erweiterte Instr.", "Dateirekorder", "Dateirekorder", "GXFILEREC", 10, false},
    {"GXClock", "Erweiterte Instr.", "Getaktete Ausgabe", "Getaktete Ausgabe", "GXCLOCK", 0, false},
    {"GXLUT", "Erweiterte Instr.", "Lookup-Tabelle", "Lookup-Tabelle", "GXLUT", 18, false},
    {"GXBmpButton", "Bitmap-Instr.", "Taster", "Bitmap-Taster", "GXBMPBUTTON", 19, false},
    {"GXBmpSwitch", "Bitmap-Instr.", "Schalter", "Bitmap-Schalter", "GXBmpSwitch", 20, false},
    {"GXBmpSlider", "Bitmap-Instr.", "Schieberegler", "Bitmap-Schieberegler", "GXBmpSlider", 21, false},
}};
// clang-format on

}  // namespace

std::span<const InstrumentKindInfo> InstrumentCatalogue() {
    return kCatalogue;
}

const InstrumentKindInfo* FindInstrumentByClass(std::string_view className) {
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [&](const auto& info) { return className == info.className; });
    return it == kCatalogue.end() ? nullptr : &*it;
}

const InstrumentKindInfo* FindInstrumentBySection(std::string_view fileSection) {
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [&](const auto& info) { return fileSection == info.fileSection; });
    return it == kCatalogue.end() ? nullptr : &*it;
}

}  // namespace gaugix
