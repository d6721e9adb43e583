// The property page of the tone generator.
#include "instruments/beep/beepproperties.h"
#include "instruments/beep/gxbeep.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

// The on time matters only to the modes that switch the tone off by themselves.
bool UsesOnTime(const Persistent& object) {
    const auto* beep = dynamic_cast<const GXBeep*>(&object);
    return beep != nullptr && beep->ToneMode() != GXBeep::kContinuous;
}

}  // namespace

void GXBeep::BuildPage(PropertyEditor& editor, const QString& title) {
    using P = BeepProperties;
    editor.BeginListing(kFileSection);
    editor.Add<ActiveTitleRow>({title, ListingTexts::tr("Aktiv")}, DisabledProperty());
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Name"), ListingTexts::tr("Zeigen")},
                             DenomProperty(), P::ShowName());
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, SourceProperty());
    editor.Add<LineRow>({});
    editor.Add<IntPairRow>(
        {ListingTexts::tr("Position"), ListingTexts::tr("X ="), ListingTexts::tr("Y =")},
        PositionXProperty(), PositionYProperty());
    // The height follows "Name zeigen".
    editor
        .Add<IntPairRow>(
            {ListingTexts::tr("Abmaße"), ListingTexts::tr("Breite"), ListingTexts::tr("Höhe")},
            SizeXProperty(), P::Height())
        .SetEditableWhen(1, [](const Persistent&) { return false; });
    editor.Add<LineRow>({});
    editor.Add<ChoiceRow>({ListingTexts::tr("Modus"), ListingTexts::tr("Dauerton"),
                           ListingTexts::tr("Intervallton"), ListingTexts::tr("Einzelimpuls")},
                          P::Mode());
    editor.Add<RealRow>({ListingTexts::tr("Signaldauer (s)")}, P::OnTime())
        .SetShownWhen(&UsesOnTime);
    editor.Add<IntRow>({ListingTexts::tr("Tonfrequenz (Hz)")}, P::Frequency());
    editor.Add<CheckRow>({ListingTexts::tr("Beim Ausführen"), ListingTexts::tr("Ausblenden")},
                         P::HideInRun());
    editor.Add<CheckRow>({ListingTexts::tr("Tonausgabe"), ListingTexts::tr("Zeigen")},
                         P::ShowSound());
    editor.Add<LineRow>({});
    editor.Add<DescriptionRow>(
        {ListingTexts::tr(
            "Gibt einen Ton der eingestellten Frequenz aus, solange die Eingangsformel "
            "einen Wert über 0 ergibt. „Dauerton“ klingt, bis ein Wert von 0 oder darunter "
            "kommt; „Intervallton“ wechselt Ton und Pause von je gleicher Signaldauer; "
            "„Einzelimpuls“ gibt je positivem Wert einen Ton der Signaldauer mit einer "
            "ebenso langen Pause danach, und von allen Werten, die währenddessen kommen, "
            "folgt nur noch ein Impuls. Klingen mehrere Tongeber zugleich, ist der zuletzt "
            "gestartete zu hören; endet er, klingt der vorige wieder.\nBeispiel: Eingang "
            "#2, Dauerton: #2F1; startet den Ton, #2F0; beendet ihn. Der Rahmen wird weiß, "
            "solange der Ton klingt, wenn „Tonausgabe zeigen“ gewählt ist.")},
        240);
    editor.Add<LineRow>({});
    editor.EndListing();
}

}  // namespace gaugix
