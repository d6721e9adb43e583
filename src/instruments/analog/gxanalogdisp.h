#pragma once

#include <QSize>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "instruments/analog/scalelabels.h"
#include "instruments/framework/gxanimelement.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/framework/panellayer.h"
#include "project/projectfile.h"

class QPainter;

namespace gaugix {

class AnalogDial;
class OutputElement;
class PropertyEditor;

// "Analoganzeige/-schieber": a linear scale with a needle that follows the input formula, a
// knob the operator drags to send a number through the hidden output part, or both. Captions,
// value texts and scale labels are painted by the instrument around its scale.
//
// Changes to captions, labels, mode or font keep the scale's size by resizing the instrument,
// except while a set fills it (a file block or a paste), which gives the size itself.
// User-interface thread, except SetValue (base rules).
class GXAnalogDisp : public GXAnimElement {
    Q_OBJECT
  public:
    GXAnalogDisp(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXANALOGDISP";
    static constexpr int kKind = 1;
    static constexpr int kMaxUnit = 10;
    static constexpr int kMaxDecimals = 20;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new instrument on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    AnalogDial& Scale() const { return *scale_; }
    OutputElement& Output() const { return *output_; }
    std::vector<GXElement*> SubElements() const override;
    // The input in mode "in", the output in "out", both in "inOut".
    std::vector<const GXElement*> FormulasInUse() const override;

    double MinScale() const { return minScale_; }
    void SetMinScale(double value);
    double MaxScale() const { return maxScale_; }
    void SetMaxScale(double value);
    const std::string& UnitText() const { return unitText_; }
    void SetUnitText(std::string_view unit);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowUnit() const { return showUnit_; }
    void SetShowUnit(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    bool ShowOutName() const { return showOutName_; }
    void SetShowOutName(bool show);
    bool ShowOutSource() const { return showOutSource_; }
    void SetShowOutSource(bool show);
    bool ShowNumeric() const { return showNumeric_; }
    void SetShowNumeric(bool show);
    bool ScaleLabeling() const { return scaleLabeling_; }
    void SetScaleLabeling(bool show);
    int ScaleMode() const;
    void SetScaleMode(int mode);
    bool Vertical() const;
    void SetVertical(bool vertical);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool FixedDecimals() const { return fixedDecimals_; }
    void SetFixedDecimals(bool fixed);
    const std::string& OutDenom() const;
    void SetOutDenom(std::string_view denom);
    const std::string& OutSource() const;
    void SetOutSource(std::string_view source);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    // The scale's own properties.
    int Spacing() const;
    void SetSpacing(int spacing);
    int SubSpacing() const;
    void SetSubSpacing(int subSpacing);
    double Thickness() const;
    void SetThickness(double thickness);
    double SubThickness() const;
    void SetSubThickness(double thickness);
    int SliderSteps() const;
    void SetSliderSteps(int steps);
    Color ScaleBackColor() const;
    void SetScaleBackColor(Color color);
    Color ScaleColor() const;
    void SetScaleColor(Color color);
    Color NeedleColor() const;
    void SetNeedleColor(Color color);

    // Sends MinScale + (MaxScale - MinScale) * fraction through the output part, which keeps
    // it as the last value sent even when nothing could be sent.
    void Send(double fraction);

    // What is painted around the scale, for the layout's users and tests.
    const TextItem& InCaption() const { return inCaption_; }
    const TextItem& OutCaption() const { return outCaption_; }
    const TextItem& InValue() const { return inValue_; }
    const TextItem& OutValue() const { return outValue_; }
    const ScaleLabels& Labels() const { return labels_; }
    int CaptionHeight() const { return captionHeight_; }
    int LabelHeight() const { return labelHeight_; }
    int LabelMaxWidth() const { return labelMaxWidth_; }

    void UpdateDisplay() override;
    void ResetValue() override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void ShowCompileState() override;
    void PanelResize() override;
    void BeginFill() override { filling_ = true; }
    void EndFill() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString NumberText(double value) const;
    QString ValueText(double value) const;
    double FractionOf(double value) const;
    void UpdateTexts();
    void RebuildLabels();
    void RangeChanged();
    // Runs `change`, then lays out again and resizes the instrument so that the scale keeps
    // the size it had before.
    template <class Change>
    void KeepingScaleSize(Change change);
    void ResizeToScale(QSize scaleSize);
    void SetTextLook(QPainter& painter) const;
    void DrawStatic(QPainter& painter);
    void DrawLabels(QPainter& painter) const;

    AnalogDial* scale_;
    OutputElement* output_;
    double minScale_ = 0.0;
    double maxScale_ = 100.0;
    std::string unitText_;
    bool showName_ = false;
    bool showUnit_ = false;
    bool showSource_ = false;
    bool showOutName_ = false;
    bool showOutSource_ = false;
    bool showNumeric_ = false;
    bool scaleLabeling_ = false;
    int decimals_ = 2;
    bool fixedDecimals_ = false;
    Color fontColor_ = kDefaultColor;
    bool filling_ = false;

    TextItem inCaption_;
    TextItem outCaption_;
    TextItem inValue_;
    TextItem outValue_;
    ScaleLabels labels_;
    int captionHeight_ = 0;
    int labelHeight_ = 0;
    int labelMaxWidth_ = 0;
    // The panel with captions and scale labels, drawn again when one of them changes.
    PanelLayer layer_;
};

}  // namespace gaugix
