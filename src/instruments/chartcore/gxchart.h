#pragma once

#include <QSharedPointer>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/framework/gxelement.h"

class QCPAbstractPlottable;
class QCPAxis;
class QCustomPlot;
class QTextStream;

namespace gaugix {

class ChartInput;
class FixedIntervalTicker;

// One Y axis of a chart as the user configures it.
struct ChartAxis {
    std::string title;
    bool showTitle = false;
    bool left = true;
    double min = 0.0;
    double max = 10.0;
    int spacing = 5;
    int decimals = 20;
    bool fixedDecimals = false;
    Color color = 0x00000000;
    FontSpec scaleFont;
    FontSpec titleFont;
};

// One curve: its colour, line width and the Y axis it is drawn against.
struct ChartCurve {
    Color color = 0;
    int width = 1;
    int axis = 1;
};

// What the time chart and the XY chart share: up to 10 curves with their inputs, colours,
// widths and Y axes, up to 6 Y axes on either side, the horizontal axis with its marks and
// labels, the caption line above the plot, the control channel ("clear", "reset"), zoom and
// pan (ended by a double click), and saving the chart as a picture or as CSV.
//
// The plot is a QCustomPlot filling the instrument below the caption; each curve is one
// plottable keyed to its own Y axis, so no axis transformation is needed.
//
// Threads: the curve inputs' values and the control channel's texts arrive in port threads;
// they only store (the control channel posts to the user-interface thread). Everything else
// runs on the user-interface thread.
class GXChart : public GXElement {
    Q_OBJECT
  public:
    static constexpr int kMaxCurves = 10;
    static constexpr int kMaxAxes = 6;
    static constexpr int kMaxLineWidth = 50;
    static constexpr int kMaxDecimals = 20;
    static constexpr int kMaxUnit = 32;
    static constexpr int kMaxTitle = 100;
    // A curve holding more points loses its oldest kCutPoints in one go.
    static constexpr int kMaxPoints = 100000;
    static constexpr int kCutPoints = 5000;
    // Curves with more points than this are drawn without antialiasing.
    static constexpr int kSmoothLimit = 5000;
    static constexpr std::array<Color, kMaxCurves> kCurveColors = {
        0x1C46F0, 0x926221, 0x0F8815, 0x4E34A7, 0x05CCFE,
        0x000040, 0x6A6A6A, 0x8000FF, 0xFF8000, 0xFFFF00};

    GXChart(Terminal& hub, QWidget* parent);
    ~GXChart() override;

    QCustomPlot& Plot() const { return *plot_; }
    std::vector<GXElement*> SubElements() const override;
    ChartInput& ControlInput() const { return *control_; }

    // --- Curves (numbered 1..10; other numbers are ignored) ---
    int CurveQty() const { return curveQty_.load(std::memory_order_relaxed); }
    void SetCurveQty(int quantity);
    // The formula of curve n.
    virtual std::string CurveSource(int n) const = 0;
    virtual void SetCurveSource(int n, std::string_view source) = 0;
    Color CurveColor(int n) const;
    void SetCurveColor(int n, Color color);
    int CurveWidth(int n) const;
    void SetCurveWidth(int n, int width);
    int CurveAxis(int n) const;
    void SetCurveAxis(int n, int axis);
    // The axis the curve is drawn against: its own while in use, else axis 1.
    int EffectiveAxis(int n) const;
    // The curve's name in the legend and as a CSV column: its formula, or "Kurve n" while it
    // has none.
    QString CurveName(int n) const;
    // "Legende": the names and colours of the curves in use over the plot; off by default.
    bool ShowLegend() const { return showLegend_; }
    void SetShowLegend(bool show);

    // --- Y axes (numbered 1..6) ---
    int AxisQty() const { return axisQty_; }
    void SetAxisQty(int quantity);
    const ChartAxis& Axis(int n) const;
    std::string AxisTitle(int n) const { return Axis(n).title; }
    void SetAxisTitle(int n, std::string_view title);
    bool AxisShowTitle(int n) const { return Axis(n).showTitle; }
    void SetAxisShowTitle(int n, bool show);
    bool AxisLeft(int n) const { return Axis(n).left; }
    void SetAxisLeft(int n, bool left);
    double AxisMin(int n) const { return Axis(n).min; }
    double AxisMax(int n) const { return Axis(n).max; }
    // At or above the maximum, the maximum moves to keep the span (and the other way round).
    void SetAxisMin(int n, double value);
    void SetAxisMax(int n, double value);
    int AxisSpacing(int n) const { return Axis(n).spacing; }
    void SetAxisSpacing(int n, int spacing);
    int AxisDecimals(int n) const { return Axis(n).decimals; }
    void SetAxisDecimals(int n, int decimals);
    bool AxisFixedDecimals(int n) const { return Axis(n).fixedDecimals; }
    void SetAxisFixedDecimals(int n, bool fixed);
    Color AxisColor(int n) const { return Axis(n).color; }
    void SetAxisColor(int n, Color color);
    FontSpec AxisScaleFont(int n) const { return Axis(n).scaleFont; }
    void SetAxisScaleFont(int n, const FontSpec& font);
    FontSpec AxisTitleFont(int n) const { return Axis(n).titleFont; }
    void SetAxisTitleFont(int n, const FontSpec& font);
    // Axis 1's marks ("Skalenteilung", "Wert Y") and range on the main page.
    int YSpacing() const { return AxisSpacing(1); }
    void SetYSpacing(int spacing) { SetAxisSpacing(1, spacing); }
    double YMin() const { return AxisMin(1); }
    void SetYMin(double value) { SetAxisMin(1, value); }
    double YMax() const { return AxisMax(1); }
    void SetYMax(double value) { SetAxisMax(1, value); }

    // --- Horizontal axis (time or X) ---
    double XMin() const { return xMin_; }
    double XMax() const { return xMax_; }
    void SetXMin(double value);
    void SetXMax(double value);
    double XSpan() const { return xMax_ - xMin_; }
    const std::string& XTitle() const { return xTitle_; }
    void SetXTitle(std::string_view title);
    bool ShowXTitle() const { return showXTitle_; }
    void SetShowXTitle(bool show);
    int XSpacing() const { return xSpacing_; }
    void SetXSpacing(int spacing);
    int XDecimals() const { return xDecimals_; }
    void SetXDecimals(int decimals);
    bool XFixedDecimals() const { return xFixedDecimals_; }
    void SetXFixedDecimals(bool fixed);
    Color XColor() const { return xColor_; }
    void SetXColor(Color color);
    FontSpec XLabelFont() const { return xLabelFont_; }
    void SetXLabelFont(const FontSpec& font);
    FontSpec XTitleFont() const { return xTitleFont_; }
    void SetXTitleFont(const FontSpec& font);

    // --- Caption and look ---
    const std::string& UnitText() const { return unitText_; }
    void SetUnitText(std::string_view unit);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowUnit() const { return showUnit_; }
    void SetShowUnit(bool show);
    // The caption font; also the mark labels of the horizontal axis and of Y axis 1.
    FontSpec Font() const { return font_; }
    void SetFont(const FontSpec& font);
    Color CurveBackColor() const { return curveBackColor_; }
    void SetCurveBackColor(Color color);
    const std::string& ControlSource() const;
    void SetControlSource(std::string_view source);

    // The caption line: its text and where it is drawn (empty rectangle when hidden).
    QString CaptionText() const;
    QRect CaptionRect() const { return captionRect_; }

    // --- Zoom, pan and export ---
    // True from the user's first drag or wheel turn on the plot until a double click or a
    // reset ends it.
    bool UserZoomed() const { return userZoomed_; }
    // Back to the configured Y ranges and the live horizontal range.
    void EndZoom();
    // The instrument as a PNG picture of its size.
    bool SavePicture(const QString& path);
    // The curves as CSV: a "sep=;" line, a header (the key's column, then one column per curve
    // named by CurveName), then one row per time (or X) with a column per curve; numbers with the
    // display's decimal separator; blank cells where a curve has no point.
    bool SaveCsv(const QString& path) const;
    // Asks for a file name to save to (a save dialog; tests replace it). Empty: cancelled.
    std::function<QString(const QString& title, const QString& filter)> chooseSaveFile;
    // Opens the run-mode context menu at `pos` (plot coordinates).
    void ShowContextMenu(const QPoint& pos);

    // --- Instrument ---
    void DenomChanged() override;
    void PanelResize() override;
    void BackColorChanged() override;
    void ShowCompileState() override;
    void HandlePosted(int argument) override;
    void BeginFill() override { filling_ = true; }
    void EndFill() override;

    // The points of curve n (1-based) for tests and export: (key, value) in drawing order.
    virtual std::vector<std::pair<double, double>> CurvePoints(int n) const = 0;
    // Empties every curve.
    virtual void ClearCurves() = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Whether a project file is being read into the chart (between BeginFill and EndFill).
    bool Filling() const { return filling_; }

    // The plottable of curve n (created by the derived class before InitCurves).
    virtual QCPAbstractPlottable* Curve(int n) const = 0;
    // The input element of curve n.
    virtual GXElement* CurveInput(int n) const = 0;
    // The curve count changed (buffers, visibility).
    virtual void CurveQtyChanged() {}
    // The horizontal range settings changed: show the configured range.
    virtual void XRangeChanged() = 0;
    // Zoom and pan ended: show the live horizontal range.
    virtual void ReturnToLive() = 0;
    // Puts every Y axis back to its configured range.
    void ResetYRanges();
    // A control command arrived ("clear" or "reset"), on the user-interface thread.
    virtual void ControlCommand(bool reset) = 0;
    // CSV: the header of the first column and the rows (first column, then one per curve).
    virtual QString CsvKeyHeader() const = 0;
    virtual void WriteCsvRows(QTextStream& out) const = 0;
    // Formats a number with the display's separator.
    QString NumberText(double value) const;

    // Applies every curve's look and axis; called by derived constructors once the curves
    // exist and whenever a curve setting changes.
    void ApplyCurves();
    // Lays out the Y axes (sides, ranges, marks, fonts) and the drag and zoom axes.
    void ApplyAxes();
    void ApplyXAxis();
    // Sets axis ranges without counting as the user's zoom.
    template <class Change>
    void SettingRanges(Change change) {
        const bool before = settingRanges_;
        settingRanges_ = true;
        change();
        settingRanges_ = before;
    }
    void SetUserZoomed(bool zoomed) { userZoomed_ = zoomed; }
    void Replot();
    FixedIntervalTicker& XTicker() const { return *xTicker_; }
    const QSharedPointer<FixedIntervalTicker>& XTickerShared() const { return xTicker_; }
    ChartAxis& AxisRef(int n);
    ChartCurve& CurveRef(int n);

  private:
    void MakeAxis(int n);
    void StyleAxis(QCPAxis& axis, Color color, const FontSpec& labelFont, const FontSpec& titleFont,
                   const std::string& title, bool showTitle);
    void WatchRange(QCPAxis* axis);
    void OnControlText(std::string_view text);
    void UpdateCaption();
    QFont CaptionFont() const;

    QCustomPlot* plot_;
    ChartInput* control_;
    std::array<QCPAxis*, kMaxAxes> axes_{};
    std::array<bool, kMaxAxes> axisOnLeft_{};
    QSharedPointer<FixedIntervalTicker> xTicker_;
    std::array<QSharedPointer<FixedIntervalTicker>, kMaxAxes> yTickers_;
    std::array<ChartCurve, kMaxCurves> curves_;
    std::array<ChartAxis, kMaxAxes> yAxes_;
    std::atomic<int> curveQty_{1};
    int axisQty_ = 1;
    double xMin_ = 0.0;
    double xMax_ = 20.0;
    std::string xTitle_;
    bool showXTitle_ = false;
    int xSpacing_ = 5;
    int xDecimals_ = 20;
    bool xFixedDecimals_ = false;
    Color xColor_ = 0x00000000;
    FontSpec xLabelFont_;
    FontSpec xTitleFont_;
    std::string unitText_;
    bool showName_ = false;
    bool showUnit_ = false;
    FontSpec font_;
    Color curveBackColor_ = 0x00FFFFFF;
    bool showLegend_ = false;
    QRect captionRect_;
    bool userZoomed_ = false;
    bool settingRanges_ = false;
    bool filling_ = false;
    // Control commands waiting for the user-interface thread: bit 0 clear, bit 1 reset.
    std::atomic<int> pendingCommands_{0};
};

}  // namespace gaugix
