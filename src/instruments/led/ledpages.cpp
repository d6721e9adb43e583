/*
 * Builds the property pages of the LED, the blink LED and the LED bar. Each BuildPage opens a
 * listing under the class's file section and adds rows in the order they should appear: the common
 * head and placement rows, then the kind's own colour or timing rows, a separator line, the font
 * row, the frame rows and a description, before it closes the listing. Each row is bound to an
 * accessor from ledproperties.h, so the editor reads and writes the instrument through the same
 * getters and setters as its file entry.
 */
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/led/gxblinkled.h"
#include "instruments/led/gxled.h"
#include "instruments/led/gxmultiled.h"
#include "instruments/led/ledproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

// The property pages of the LED, the blink LED and the LED bar.

namespace {

// "Rahmenfarbe" with the kind's own frame colour accessor, "Rahmenbreite".
void AddFrameRows(PropertyEditor& editor, Accessor<Color> frameColor) {
    // The colour accessor is a parameter because the LED bar hands in one that also recolours the
    // gaps between its lamps; the LED and the blink LED hand in the common FrameColorProperty.
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, std::move(frameColor));
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
}

}  // namespace

// The rows of the light colours beyond the count are hidden; the editor reads the page again
// after every write, so they follow a new count at once.
void GXLED::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = LedProperties;
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Input, P::ShowDenom(), P::ShowSource());
    AddPlacementRows(editor);
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Farben")}, P::ColorCount());
    // SetIndex picks which member of the numbered Colors family this row edits; index 0 is the
    // night colour.
    editor.Add<ColorRow>({ListingTexts::tr("Nachtfarbe (=0)")}, P::Colors()).SetIndex(0);
    // One row is created for every light colour from 1 to kMaxColors, whatever the current count;
    // the predicate below decides per instrument which of them are visible.
    for (int n = 1; n <= kMaxColors; ++n) {
        auto& row =
            editor.Add<ColorRow>({ListingTexts::tr("Leuchtfarbe (=%1)").arg(n)}, P::Colors());
        row.SetIndex(n);
        // The edited object arrives as a Persistent; an object that is not a GXLED hides the row,
        // and for an LED ColorInUse(n) decides.
        row.SetShownWhen([n](const Persistent& object) {
            const auto* led = dynamic_cast<const GXLED*>(&object);
            return led != nullptr && led->ColorInUse(n);
        });
    }
    // An empty line row separates the colour rows from the font and frame rows.
    editor.Add<LineRow>({});
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    AddFrameRows(editor, FrameColorProperty());
    AddDescriptionRows(
        editor, ListingTexts::tr(
                    "Eine Lampe, deren Farbe der Wert der Eingangsformel wählt: bis 0 leuchtet die "
                    "Nachtfarbe, über 0 bis 1 Farbe 1, über 1 bis 2 Farbe 2 und so weiter; Werte "
                    "über der letzten Grenze zeigen die letzte Farbe.\nBeispiel: 3 Farben, Eingang "
                    "#5: #5F0; zeigt die Nachtfarbe, #5F0,4; und #5F1; Farbe 1, #5F2,7; und #5F9; "
                    "Farbe 3."));
    editor.EndListing();
}

void GXBlinkLED::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BlinkLedProperties;
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Input, P::ShowDenom(), P::ShowSource());
    AddPlacementRows(editor);
    // The blink LED has exactly two fixed colours and no count row, so plain properties are enough
    // here instead of the indexed family.
    editor.Add<ColorRow>({ListingTexts::tr("Nachtfarbe (=0)")}, P::NightColor());
    editor.Add<ColorRow>({ListingTexts::tr("Leuchtfarbe (=1)")}, P::LightColor());
    // RealRow is used because the on time is a fractional number of seconds.
    editor.Add<RealRow>({ListingTexts::tr("Einschaltdauer (s)")}, P::OnTime());
    editor.Add<LineRow>({});
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    AddFrameRows(editor, FrameColorProperty());
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Blitzt bei jedem Wert über 0 für die Einschaltdauer auf, solange verbunden ist; "
            "danach bleibt sie mindestens ebenso lange dunkel. Werte während des Blitzes "
            "oder der Pause ergeben genau einen weiteren Blitz nach der Pause.\nBeispiel: "
            "Einschaltdauer 0,5: zehn Werte in 100 ms lassen die Lampe zweimal aufblitzen. "
            "Die Leuchtfarbe setzt die Nachtfarbe auf ein Zehntel von ihr."));
    editor.EndListing();
}

void GXMultiLED::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = MultiLedProperties;
    editor.BeginListing(kFileSection);
    AddHeadRows(editor, title, SourceRow::Input, P::ShowDenom(), P::ShowSource());
    // The check row carries two texts: a caption and the label of the box.
    editor.Add<CheckRow>({ListingTexts::tr("Numerischen Wert"), ListingTexts::tr("Zeigen")},
                         P::ShowValue());
    AddPlacementRows(editor);
    editor.Add<IntRow>({ListingTexts::tr("Bitbreite")}, P::BitCount());
    editor.Add<ColorRow>({ListingTexts::tr("Nachtfarbe")}, P::OffColor());
    editor.Add<ColorRow>({ListingTexts::tr("Leuchtfarbe")}, P::LightColor());
    editor.Add<LineRow>({});
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    // The background colour appears only on the bar page; the two lamp kinds fill their inside
    // with the lamp colour instead.
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    // P::FrameColor writes through SetFrameColors, so the gaps between the lamps take the frame
    // colour as well.
    AddFrameRows(editor, P::FrameColor());
    // The example agrees with LEDBar::BitLit: with 8 lamps, bit 8 of 300 has no lamp, and 44 = 32
    // + 8 + 4 lights bits 2, 3 and 5.
    AddDescriptionRows(
        editor,
        ListingTexts::tr(
            "Zeigt den gerundeten Wert der Eingangsformel binär auf einer Reihe von Lampen, "
            "Bit 0 rechts; negative Werte zeigen 0. Die Leuchtfarbe setzt die Nachtfarbe "
            "auf 40 % von ihr.\nBeispiel: 8 Bit, #5F5; lässt die 1. und 3. Lampe von rechts "
            "leuchten; #5F300; zeigt 300 - 256 = 44, also die 3., 4. und 6. Lampe."));
    editor.EndListing();
}

}  // namespace gaugix
