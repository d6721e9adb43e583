/*
 * Builds the chart page pieces: a sub-listing per curve, an axes sub-listing that nests the X-axis
 * page and one page per Y axis, a control-channel sub-listing, and the look rows. Each sub-listing
 * is opened with BeginSubListing, filled, and closed with EndSubListing, and only then is the row
 * that opens it added to the enclosing listing. Rows exist for every curve and axis up to the
 * maximum. The ones beyond the chart's current count are hidden by predicates that read the edited
 * object.
 */
#include "instruments/chartcore/chartpages.h"

#include "instruments/chartcore/chartproperties.h"
#include "instruments/commonrows/commonrows.h"
#include "instruments/framework/elementproperties.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/sublistrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"

namespace gaugix {

namespace {

using P = ChartProperties;

// n is captured by value, so each row keeps its own number; the row is hidden for non-charts and
// when n exceeds CurveQty(), for example n 4 with three curves.
std::function<bool(const Persistent&)> WhenCurveInUse(int n) {
    return [n](const Persistent& object) {
        const auto* chart = dynamic_cast<const GXChart*>(&object);
        return chart != nullptr && n <= chart->CurveQty();
    };
}

// The same test against AxisQty(), for the Y-axis rows.
std::function<bool(const Persistent&)> WhenAxisInUse(int n) {
    return [n](const Persistent& object) {
        const auto* chart = dynamic_cast<const GXChart*>(&object);
        return chart != nullptr && n <= chart->AxisQty();
    };
}

// The caller supplies the page title and the range caption, because the charts label their X axis
// differently.
void AddXAxisPage(PropertyEditor& editor, const QString& title, const QString& rangeCaption) {
    editor.Add<TitleRow>({title});
    editor.Add<LineRow>({});
    // One row pairs the title text with its "Zeigen" check box.
    editor.Add<TextCheckRow>({ListingTexts::tr("Achsentitel"), ListingTexts::tr("Zeigen")},
                             P::XTitle(), P::ShowXTitle());
    editor.Add<RealPairRow>({rangeCaption, ListingTexts::tr("Min"), ListingTexts::tr("Max")},
                            P::XMin(), P::XMax());
    editor.Add<IntRow>({ListingTexts::tr("Skalenteilung")}, P::XSpacing());
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::XDecimals());
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::XFixedDecimals());
    editor.Add<ColorRow>({ListingTexts::tr("Achsfarbe")}, P::XColor());
    editor.Add<FontRow>({ListingTexts::tr("Skalenbeschriftung")}, P::XLabelFont());
    editor.Add<FontRow>({ListingTexts::tr("Titelschriftart")}, P::XTitleFont());
}

void AddYAxisPage(PropertyEditor& editor, int n) {
    // %1 is filled with the axis number, so the title reads, for example, "Einstellungen Y-Achse
    // 2".
    editor.Add<TitleRow>({ListingTexts::tr("Einstellungen Y-Achse %1").arg(n)});
    editor.Add<LineRow>({});
    editor.Add<TextCheckRow>({ListingTexts::tr("Achsentitel"), ListingTexts::tr("Zeigen")},
                             P::AxisTitle(), P::AxisShowTitle());
    editor.Add<CheckRow>({ListingTexts::tr("Anordnung"), ListingTexts::tr("Linksseitig")},
                         P::AxisLeft());
    editor.Add<RealPairRow>(
        {ListingTexts::tr("Werteskala Y"), ListingTexts::tr("Min"), ListingTexts::tr("Max")},
        P::AxisMin(), P::AxisMax());
    editor.Add<IntRow>({ListingTexts::tr("Skalenteilung")}, P::AxisSpacing());
    editor.Add<IntRow>({ListingTexts::tr("Nachkommastellen")}, P::AxisDecimals());
    editor.Add<CheckRow>({ListingTexts::tr("Feste Kommastellen")}, P::AxisFixedDecimals());
    editor.Add<ColorRow>({ListingTexts::tr("Achsfarbe")}, P::AxisColor());
    editor.Add<FontRow>({ListingTexts::tr("Skalenbeschriftung")}, P::AxisScaleFont());
    editor.Add<FontRow>({ListingTexts::tr("Titelschriftart")}, P::AxisTitleFont());
}

}  // namespace

// Per curve, the sub-listing is filled and closed first, then the row that opens it is added to
// the outer listing. That row is indexed n and shown only while the curve is in use. %1 in caption
// becomes n.
void AddCurveRows(PropertyEditor& editor, const QString& caption, const QString& note) {
    for (int n = 1; n <= GXChart::kMaxCurves; ++n) {
        // Rows added from here until EndSubListing go into sub, not the page.
        PropertySubListing& sub = editor.BeginSubListing();
        editor.Add<TitleRow>({ListingTexts::tr("Einstellungen Kurve %1").arg(n)});
        editor.Add<LineRow>({});
        editor.Add<InputRow>({ListingTexts::tr("Eingang")}, P::CurveSource());
        editor.Add<ColorRow>({ListingTexts::tr("Kurvenfarbe")}, P::CurveColor());
        editor.Add<IntRow>({ListingTexts::tr("Linienstärke")}, P::CurveWidth());
        editor.Add<IntRow>({ListingTexts::tr("Y-Achse")}, P::CurveAxis());
        // An empty note adds no description rows.
        if (!note.isEmpty()) AddDescriptionRows(editor, note);
        editor.EndSubListing();
        // This row lands in the enclosing listing; it shows the curve's source and colour and
        // opens sub.
        auto& row = editor.Add<InputColorSubListRow>({caption.arg(n)}, P::CurveSource(),
                                                     P::CurveColor(), sub);
        row.SetIndex(n);
        row.SetShownWhen(WhenCurveInUse(n));
    }
}

// The axes sub-listing holds the X-axis row, the axis-count row and one row per Y axis. A single
// row then opens it from the outer listing.
void AddAxesRows(PropertyEditor& editor, const QString& xAxisPage, const QString& xRangeCaption) {
    PropertySubListing& axes = editor.BeginSubListing();
    editor.Add<TitleRow>({ListingTexts::tr("Achseneinstellungen")});
    editor.Add<LineRow>({});
    // The X-axis sub-listing is nested inside the axes one; the EndSubListing right after it
    // closes only this inner one, so begin and end calls must pair in this order.
    PropertySubListing& xSub = editor.BeginSubListing();
    AddXAxisPage(editor, xAxisPage, xRangeCaption);
    editor.EndSubListing();
    editor.Add<SubListRow>({xAxisPage}, xSub);
    // The count row sits above the per-axis rows; changing it shows or hides them, since their
    // predicates read AxisQty().
    editor.Add<IntRow>({ListingTexts::tr("Anzahl Y-Achsen")}, P::AxisQty());
    for (int n = 1; n <= GXChart::kMaxAxes; ++n) {
        PropertySubListing& ySub = editor.BeginSubListing();
        AddYAxisPage(editor, n);
        editor.EndSubListing();
        // A row is made for each of the kMaxAxes axes; only those up to AxisQty() are shown.
        auto& row =
            editor.Add<SubListRow>({ListingTexts::tr("Einstellungen Y-Achse %1").arg(n)}, ySub);
        row.SetIndex(n);
        row.SetShownWhen(WhenAxisInUse(n));
    }
    // Closes the axes sub-listing, so the next row goes to the enclosing listing.
    editor.EndSubListing();
    editor.Add<SubListRow>({ListingTexts::tr("Achseneinstellungen")}, axes);
}

// The control channel's input and description get their own sub-listing, opened by a row captioned
// "Steuerkanal".
void AddControlRows(PropertyEditor& editor, const QString& description) {
    PropertySubListing& sub = editor.BeginSubListing();
    editor.Add<TitleRow>({ListingTexts::tr("Steuerkanal")});
    editor.Add<LineRow>({});
    editor.Add<InputRow>({ListingTexts::tr("Eingang")}, P::ControlSource());
    AddDescriptionRows(editor, description);
    editor.EndSubListing();
    editor.Add<SubListRow>({ListingTexts::tr("Steuerkanal")}, sub);
}

// These rows go straight into the current listing, without a sub-listing.
void AddChartLookRows(PropertyEditor& editor) {
    editor.Add<FontRow>({ListingTexts::tr("Schriftart")}, P::Font());
    editor.Add<ColorRow>({ListingTexts::tr("Kurvenhintergrund")}, P::CurveBackColor());
    editor.Add<CheckRow>({ListingTexts::tr("Legende"), ListingTexts::tr("Zeigen")},
                         P::ShowLegend());
    // Background, frame colour and frame width come from element-wide properties rather than
    // ChartProperties.
    editor.Add<ColorRow>({ListingTexts::tr("Hintergrundfarbe")}, BackColorProperty());
    editor.Add<ColorRow>({ListingTexts::tr("Rahmenfarbe")}, FrameColorProperty());
    editor.Add<IntRow>({ListingTexts::tr("Rahmenbreite")}, FrameWidthProperty());
}

}  // namespace gaugix
