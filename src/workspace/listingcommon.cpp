/*
 * Groups of rows shared by the instrument listings: head, placement, look, send animation and
 * description. Each function appends its rows to the editor's listing under construction, so the
 * order of calls is the order of the rows. AddHeadRows adds the title row first and a line second,
 * so when it comes first those two are rows 0 and 1.
 */
#include "listingcommon.h"

#include "eeeauswahlfeld.h"
#include "eeefarbe.h"
#include "eeefont.h"
#include "eeeintfeld.h"
#include "eeeintpaar.h"
#include "eeetitel.h"
#include "eeetitelactive.h"
#include "eeezeichenuauswahl.h"
#include "elementproperties.h"
#include "gxanimelement.h"
#include "propertyeditor.h"

namespace gaugix {

namespace {

using E = GXElement;
using Tr = ListingTexts;

// Binds read and write lambdas to GXElement, for properties that every element has.
template <class V, class Read, class Write>
Accessor<V> OnElement(Read read, Write write) {
    return Access<E, V>(std::move(read), std::move(write));
}

}  // namespace

void AddHeadRows(PropertyEditor& editor, const QString& title, SourceRow sourceRow,
                 Accessor<bool> showName, Accessor<bool> showSource) {
    // The title row's box shows and writes the element's Disabled flag, and redraws the edit frame
    // after every change.
    editor.Add<EEETitelActive>({title, Tr::tr("aktiv")},
                               OnElement<bool>([](const E& e) { return e.Disabled; },
                                               [](E& e, bool v) {
                                                   // The frame follows every edit; this
                                                   // setter alone does not say so itself.
                                                   e.SetDisabled(v);
                                                   e.UpdateEditFrame();
                                               }));
    editor.Add<EEELinie>({});
    // The name text comes from DenomProperty; its box writes the caller's showName accessor.
    editor.Add<EEEZeichenUAuswahl>({Tr::tr("Name"), Tr::tr("zeigen")}, DenomProperty(),
                                   std::move(showName));
    auto source = SourceProperty();
    // The caller picks the formula row: the input row with its "=" mark, or the output row with
    // its "=>" mark. Both use the same source property.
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
    // Each pair row takes three captions: the row caption and the labels of its two fields.
    editor.Add<EEEIntPaar>({Tr::tr("Position"), Tr::tr("X ="), Tr::tr("Y =")}, PositionXProperty(),
                           PositionYProperty());
    editor.Add<EEEIntPaar>({Tr::tr("Abmaße"), Tr::tr("Breite"), Tr::tr("Höhe")}, SizeXProperty(),
                           SizeYProperty());
    editor.Add<EEELinie>({});
}

void AddLookRows(PropertyEditor& editor, Accessor<FontSpec> font) {
    editor.Add<EEEFont>({Tr::tr("Schriftart")}, std::move(font));
    editor.Add<EEEFarbe>({Tr::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<EEEFarbe>({Tr::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<EEEIntFeld>({Tr::tr("Rahmenbreite")}, FrameWidthProperty());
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
    // The description row has a fixed height of 140, and its text wraps inside it.
    editor.Add<EEEBeschreibung>({description}, 140);
    editor.Add<EEELinie>({});
}

}  // namespace gaugix
