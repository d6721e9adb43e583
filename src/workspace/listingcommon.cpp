#include "listingcommon.h"

#include "eeeauswahlfeld.h"
#include "eeefarbe.h"
#include "eeefont.h"
#include "eeeintfeld.h"
#include "eeeintpaar.h"
#include "eeetitel.h"
#include "eeetitelactive.h"
#include "eeezeichenuauswahl.h"
#include "gxanimelement.h"
#include "propertyeditor.h"

namespace gaugix {

namespace {

using E = GXElement;
using Tr = ListingTexts;

template <class V, class Read, class Write>
Accessor<V> OnElement(Read read, Write write) {
    return Access<E, V>(std::move(read), std::move(write));
}

}  // namespace

void AddHeadRows(PropertyEditor& editor, const QString& title, SourceRow sourceRow,
                 Accessor<bool> showName, Accessor<bool> showSource) {
    editor.Add<EEETitelActive>({title, Tr::tr("aktiv")},
                               OnElement<bool>([](const E& e) { return e.Disabled; },
                                               [](E& e, bool v) {
                                                   // The frame follows every edit; this
                                                   // setter alone does not say so itself.
                                                   e.SetDisabled(v);
                                                   e.UpdateEditFrame();
                                               }));
    editor.Add<EEELinie>({});
    editor.Add<EEEZeichenUAuswahl>(
        {Tr::tr("Name"), Tr::tr("zeigen")},
        OnElement<std::string>([](const E& e) { return e.Denom; },
                               [](E& e, std::string v) { e.SetDenom(v); }),
        std::move(showName));
    auto source = OnElement<std::string>([](const E& e) { return e.Source; },
                                         [](E& e, std::string v) { e.SetSource(v); });
    if (sourceRow == SourceRow::Input) {
        editor.Add<EEEEingangUAuswahl>({Tr::tr("Eingang"), Tr::tr("Zeigen")}, std::move(source),
                                       std::move(showSource));
    } else {
        editor.Add<EEEAusgangUAuswahl>({Tr::tr("Ausgang"), Tr::tr("Zeigen")}, std::move(source),
                                       std::move(showSource));
    }
}

void AddPlacementRows(PropertyEditor& editor) {
    editor.Add<EEELinie>({});
    editor.Add<EEEIntPaar>(
        {Tr::tr("Position"), Tr::tr("X ="), Tr::tr("Y =")},
        OnElement<std::int32_t>([](const E& e) { return e.x(); },
                                [](E& e, std::int32_t v) { e.SetPositionX(v); }),
        OnElement<std::int32_t>([](const E& e) { return e.y(); },
                                [](E& e, std::int32_t v) { e.SetPositionY(v); }));
    editor.Add<EEEIntPaar>({Tr::tr("Abmaße"), Tr::tr("Breite"), Tr::tr("Höhe")},
                           OnElement<std::int32_t>([](const E& e) { return e.width(); },
                                                   [](E& e, std::int32_t v) { e.SetSizeX(v); }),
                           OnElement<std::int32_t>([](const E& e) { return e.height(); },
                                                   [](E& e, std::int32_t v) { e.SetSizeY(v); }));
    editor.Add<EEELinie>({});
}

void AddLookRows(PropertyEditor& editor, Accessor<FontSpec> font) {
    editor.Add<EEEFont>({Tr::tr("Schriftart")}, std::move(font));
    editor.Add<EEEFarbe>({Tr::tr("Hintergrundfarbe")},
                         OnElement<Color>([](const E& e) { return e.BackColor(); },
                                          [](E& e, Color v) { e.SetBackColor(v); }));
    editor.Add<EEEFarbe>({Tr::tr("Rahmenfarbe")},
                         OnElement<Color>([](const E& e) { return e.FrameColor(); },
                                          [](E& e, Color v) { e.SetFrameColor(v); }));
    editor.Add<EEEIntFeld>(
        {Tr::tr("Rahmenbreite")},
        OnElement<std::int32_t>([](const E& e) { return e.FrameWidth(); },
                                [](E& e, std::int32_t v) { e.SetFrameWidth(v); }));
}

void AddSendAnimationRow(PropertyEditor& editor) {
    using A = GXAnimElement;
    editor.Add<EEEAuswahlFeld>({Tr::tr("Sendeanimation"), Tr::tr("zeigen")},
                               Access<A, bool>([](const A& a) { return a.ShowAnim; },
                                               [](A& a, bool v) {
                                                   a.ShowAnim = v;
                                                   a.UpdateEditFrame();
                                               }));
}

void AddDescriptionRows(PropertyEditor& editor, const QString& description) {
    editor.Add<EEELinie>({});
    editor.Add<EEEBeschreibung>({description}, 140);
    editor.Add<EEELinie>({});
}

}  // namespace gaugix
