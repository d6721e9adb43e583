#include "chartpages.h"

#include "chartproperties.h"
#include "checkrow.h"
#include "colorrow.h"
#include "commonrows.h"
#include "elementproperties.h"
#include "fontrow.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "propertyeditor.h"
#include "sublistrow.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {

namespace {

using P = ChartProperties;
using Tr = ListingTexts;

std::function<bool(const Persistent&)> WhenCurveInUse(int n) {
    return [n](const Persistent& object) {
        const auto* chart = dynamic_cast<const GXChart*>(&object);
        return chart != nullptr && n <= chart->CurveQty();
    };
}

std::function<bool(const Persistent&)> WhenAxisInUse(int n) {
    return [n](const Persistent& object) {
        const auto* chart = dynamic_cast<const GXChart*>(&object);
        return chart != nullptr && n <= chart->AxisQty();
    };
}

void AddXAxisPage(PropertyEditor& editor, const QString& title, const QString& rangeCaption) {
    editor.Add<TitleRow>({title});
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Achsentitel"), Tr::tr("zeigen")}, P::XTitle(),
                             P::ShowXTitle());
    editor.Add<RealPairRow>({rangeCaption, Tr::tr("Min"), Tr::tr("Max")}, P::XMin(), P::XMax());
    editor.Add<IntRow>({Tr::tr("Skalenteilung")}, P::XSpacing());
    editor.Add<IntRow>({Tr::tr("Nachkommastellen")}, P::XDecimals());
    editor.Add<CheckRow>({Tr::tr("Feste Kommastellen")}, P::XFixedDecimals());
    editor.Add<ColorRow>({Tr::tr("Achsfarbe")}, P::XColor());
    editor.Add<FontRow>({Tr::tr("Skalenbeschriftung")}, P::XLabelFont());
    editor.Add<FontRow>({Tr::tr("Titelschriftart")}, P::XTitleFont());
}

void AddYAxisPage(PropertyEditor& editor, int n) {
    editor.Add<TitleRow>({Tr::tr("Einstellungen Y-Achse %1").arg(n)});
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({Tr::tr("Achsentitel"), Tr::tr("zeigen")}, P::AxisTitle(),
                             P::AxisShowTitle());
    editor.Add<CheckRow>({Tr::tr("Anordnung"), Tr::tr("linksseitig")}, P::AxisLeft());
    editor.Add<RealPairRow>({Tr::tr("Werteskala Y"), Tr::tr("Min"), Tr::tr("Max")}, P::AxisMin(),
                            P::AxisMax());
    editor.Add<IntRow>({Tr::tr("Skalenteilung")}, P::AxisSpacing());
    editor.Add<IntRow>({Tr::tr("Nachkommastellen")}, P::AxisDecimals());
    editor.Add<CheckRow>({Tr::tr("Feste Kommastellen")}, P::AxisFixedDecimals());
    editor.Add<ColorRow>({Tr::tr("Achsfarbe")}, P::AxisColor());
    editor.Add<FontRow>({Tr::tr("Skalenbeschriftung")}, P::AxisScaleFont());
    editor.Add<FontRow>({Tr::tr("Titelschriftart")}, P::AxisTitleFont());
}

}  // namespace

void AddCurveRows(PropertyEditor& editor, const QString& caption, const QString& note) {
    for (int n = 1; n <= GXChart::kMaxCurves; ++n) {
        PropertySubListing& sub = editor.BeginSubListing();
        editor.Add<TitleRow>({Tr::tr("Einstellungen Kurve %1").arg(n)});
        editor.Add<LineRow>({});
        editor.Add<InputRow>({Tr::tr("Eingang")}, P::CurveSource());
        editor.Add<ColorRow>({Tr::tr("Kurvenfabe")}, P::CurveColor());
        editor.Add<IntRow>({Tr::tr("Linienstärke")}, P::CurveWidth());
        editor.Add<IntRow>({Tr::tr("Y-Achse")}, P::CurveAxis());
        if (!note.isEmpty()) AddDescriptionRows(editor, note);
        editor.EndSubListing();
        auto& row = editor.Add<InputColorSubListRow>({caption.arg(n)}, P::CurveSource(),
                                                     P::CurveColor(), sub);
        row.SetIndex(n);
        row.SetShownWhen(WhenCurveInUse(n));
    }
}

void AddAxesRows(PropertyEditor& editor, const QString& xAxisPage, const QString& xRangeCaption) {
    PropertySubListing& axes = editor.BeginSubListing();
    editor.Add<TitleRow>({Tr::tr("Achseneinstellungen")});
    editor.Add<LineRow>({});
    PropertySubListing& xSub = editor.BeginSubListing();
    AddXAxisPage(editor, xAxisPage, xRangeCaption);
    editor.EndSubListing();
    editor.Add<SubListRow>({xAxisPage}, xSub);
    editor.Add<IntRow>({Tr::tr("Anzahl Y-Achsen")}, P::AxisQty());
    for (int n = 1; n <= GXChart::kMaxAxes; ++n) {
        PropertySubListing& ySub = editor.BeginSubListing();
        AddYAxisPage(editor, n);
        editor.EndSubListing();
        auto& row = editor.Add<SubListRow>({Tr::tr("Einstellungen Y-Achse %1").arg(n)}, ySub);
        row.SetIndex(n);
        row.SetShownWhen(WhenAxisInUse(n));
    }
    editor.EndSubListing();
    editor.Add<SubListRow>({Tr::tr("Achseneinstellungen")}, axes);
}

void AddControlRows(PropertyEditor& editor, const QString& description) {
    PropertySubListing& sub = editor.BeginSubListing();
    editor.Add<TitleRow>({Tr::tr("Steuerkanal")});
    editor.Add<LineRow>({});
    editor.Add<InputRow>({Tr::tr("Eingang")}, P::ControlSource());
    AddDescriptionRows(editor, description);
    editor.EndSubListing();
    editor.Add<SubListRow>({Tr::tr("Steuerkanal")}, sub);
}

void AddChartLookRows(PropertyEditor& editor) {
    editor.Add<FontRow>({Tr::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({Tr::tr("Kurvenhintergrund")}, P::CurveBackColor());
    editor.Add<ColorRow>({Tr::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({Tr::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({Tr::tr("Rahmenbreite")}, FrameWidthProperty());
}

}  // namespace gaugix
