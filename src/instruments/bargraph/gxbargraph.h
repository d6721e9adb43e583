#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "instruments/bargraph/bargraphbar.h"
#include "instruments/framework/gxanimelement.h"
#include "instruments/framework/panellayer.h"
#include "project/projectfile.h"

namespace gaugix {

class OutputElement;
class PropertyEditor;

// "Balkenanzeige": a number shown as a bar of steps, like a row of lamps, with an optional
// caption above it and the ends of the range beside or below it. In mode "out" or "inOut" the
// operator drags the bar and the level is sent on release through the hidden output part;
// in mode "out" incoming values are ignored, so the bar keeps what was sent.
//
// The bar's own settings (mode, orientation, steps, colours) live in the BargraphBar child; the
// instrument forwards them so that the file entries and the editor rows reach them.
// User-interface thread, except SetValue (port threads).
class GXBargraph : public GXAnimElement {
    Q_OBJECT
  public:
    GXBargraph(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXBarGraph";
    static constexpr int kKind = 13;
    static constexpr int kMaxUnit = 10;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new bargraph on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Sends the value at `level` (a fraction of the range) through the output and keeps it
    // as the instrument's own value, so the bar stays where it was let go.
    SendResult Send(double level);

    // The output channel ("#5"), the source of the output part.
    const std::string& OutSource() const;
    void SetOutSource(std::string_view source);
    const std::string& UnitText() const { return unitText_; }
    void SetUnitText(std::string_view unit);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    bool ShowUnit() const { return showUnit_; }
    void SetShowUnit(bool show);
    bool ShowMarks() const { return showMarks_; }
    void SetShowMarks(bool show);
    double MinScale() const { return minScale_; }
    void SetMinScale(double value);
    double MaxScale() const { return maxScale_; }
    void SetMaxScale(double value);
    // kModeIn, kModeOut or kModeInOut.
    int BarMode() const { return bar_->Mode(); }
    void SetBarMode(int mode);
    // 0 horizontal, 1 vertical, as the file's words and the editor's list number them.
    int Orientation() const { return bar_->Vertical() ? 1 : 0; }
    void SetOrientation(int orientation);

    int StepCount() const { return bar_->StepCount(); }
    void SetStepCount(int count) { ForBar(&BargraphBar::SetStepCount, count); }
    int StepClearance() const { return bar_->StepClearance(); }
    void SetStepClearance(int clearance) { ForBar(&BargraphBar::SetStepClearance, clearance); }
    int BorderX() const { return bar_->BorderX(); }
    void SetBorderX(int border);
    int BorderY() const { return bar_->BorderY(); }
    void SetBorderY(int border);
    bool EffectLit() const { return bar_->EffectLit(); }
    void SetEffectLit(bool on) { ForBar(&BargraphBar::SetEffectLit, on); }
    bool EffectDark() const { return bar_->EffectDark(); }
    void SetEffectDark(bool on) { ForBar(&BargraphBar::SetEffectDark, on); }
    Color BarBackColor() const { return bar_->BarBackColor(); }
    void SetBarBackColor(Color color) { ForBar(&BargraphBar::SetBarBackColor, color); }
    Color LightColor() const { return bar_->LightColor(); }
    void SetLightColor(Color color) { ForBar(&BargraphBar::SetLightColor, color); }
    Color DarkColor() const { return bar_->DarkColor(); }
    void SetDarkColor(Color color) { ForBar(&BargraphBar::SetDarkColor, color); }

    BargraphBar& Bar() const { return *bar_; }
    OutputElement& Output() const { return *output_; }
    QString CaptionText() const { return caption_; }
    bool CaptionShown() const { return showName_ || showSource_; }
    QString MinMarkText() const { return minText_; }
    QString MaxMarkText() const { return maxText_; }
    // Where the range ends are written; the maximum is left out when the bar is too short.
    QRect MinMarkRect() const { return minMarkRect_; }
    QRect MaxMarkRect() const { return maxMarkRect_; }
    bool MinMarkShown() const { return showMarks_; }
    bool MaxMarkShown() const { return maxMarkShown_; }

    void SetValue(double value) override;
    void UpdateDisplay() override;
    void ResetValue() override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;
    std::vector<GXElement*> SubElements() const override;
    // The input in mode "in", the output in "out", both in "inOut".
    std::vector<const GXElement*> FormulasInUse() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    template <class V>
    void ForBar(void (BargraphBar::*set)(V), V value) {
        (bar_->*set)(value);
        UpdateEditFrame();
    }
    // `value` as a fraction of the range (not-a-number or infinite for an empty range).
    double Fraction(double value) const;
    // Sets both caption flags; the instrument grows or shrinks by the caption's height when
    // the caption appears or goes.
    void SetCaptionFlags(bool showName, bool showSource);
    void UpdateMarks();
    void PlaceMarks();
    void DrawStatic(QPainter& painter) const;

    BargraphBar* bar_;
    OutputElement* output_;
    double minScale_ = 0.0;
    double maxScale_ = 100.0;
    std::string unitText_;
    bool showName_ = false;
    bool showSource_ = false;
    bool showUnit_ = false;
    bool showMarks_ = false;
    QString caption_;
    int captionHeight_ = 0;
    QRect captionRect_;
    QString minText_;
    QString maxText_;
    int markWidth_ = 0;   // room beside a vertical bar
    int markHeight_ = 0;  // room below a horizontal bar
    QRect minMarkRect_;
    QRect maxMarkRect_;
    bool maxMarkShown_ = false;
    // The panel with caption and range ends, drawn again when the layout changes.
    PanelLayer layer_;
};

}  // namespace gaugix
