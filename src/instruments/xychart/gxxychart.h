#pragma once

#include <QString>

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "comm/buffers.h"
#include "instruments/chartcore/gxchart.h"
#include "instruments/xychart/xypointstore.h"
#include "project/projectfile.h"

namespace gaugix {

class ChartInput;
class PropertyEditor;
class XYCurvePlottable;

// "XY-Diagramm": points whose X comes from the chart's own formula and whose Y values come from
// up to 10 further inputs, one per curve. A point is added whenever the X formula gets a new
// value; the Y inputs only keep their latest value, so a device sends the Y values first and
// X last. The points reach the curves through a row buffer at the 400 ms display tick. A curve
// holding more than 100,000 points loses its oldest 5,000.
//
// Threads: SetValue runs in the port thread that delivered X (inside the hub's receive lock)
// and only writes a row; everything else on the user-interface thread.
class GXXYChart : public GXChart {
    Q_OBJECT
  public:
    GXXYChart(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXXYCHART";
    static constexpr int kKind = 4;
    static constexpr int kBufferRows = 1000;
    const char* FileSection() const override { return kFileSection; }

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    static void BuildPage(PropertyEditor& editor, const QString& title);

    std::string CurveSource(int n) const override;
    void SetCurveSource(int n, std::string_view source) override;
    bool LineVisible() const { return lineVisible_; }
    void SetLineVisible(bool visible);
    XYCurvePlottable& CurvePlottable(int n) const;
    const XYPointStore& Points() const { return store_; }

    std::vector<std::pair<double, double>> CurvePoints(int n) const override;
    void ClearCurves() override;

    void SetValue(double value) override;
    void UpdateDisplay() override;
    void ResetValue() override;

  protected:
    QCPAbstractPlottable* Curve(int n) const override;
    GXElement* CurveInput(int n) const override;
    void CurveQtyChanged() override;
    void XRangeChanged() override;
    void ReturnToLive() override { XRangeChanged(); }
    void ControlCommand(bool reset) override;
    QString CsvKeyHeader() const override { return QStringLiteral("X"); }
    void WriteCsvRows(QTextStream& out) const override;

  private:
    std::array<ChartInput*, kMaxCurves> inputs_{};
    std::array<XYCurvePlottable*, kMaxCurves> curves_{};
    RealArrayBuffer buffer_{kBufferRows, 2};
    XYPointStore store_;
    bool lineVisible_ = true;
};

}  // namespace gaugix
