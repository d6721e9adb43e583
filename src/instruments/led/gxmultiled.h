#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

#include "instruments/framework/gxelement.h"
#include "instruments/framework/panellayer.h"
#include "instruments/led/ledbar.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "LED-Leiste": the rounded value shown in binary on a row of lamps (LEDBar), with an
// optional caption of name and source above it and the value in decimal at its right.
//
// Threads: SetValue runs in port threads; it stores the value and posts, and HandlePosted
// shows whatever value is current when it runs. Coalesced posts therefore skip only values
// that a later one has already replaced, which is all a display of the latest value needs.
class GXMultiLED : public GXElement {
    Q_OBJECT
  public:
    GXMultiLED(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXMultiLED";
    static constexpr int kKind = 17;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new LED bar on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // What the lamps show for `value`: rounded to the nearest whole number (halves to even),
    // negative and not-a-number as 0, beyond the 64-bit range as the largest value.
    static std::int64_t BarValueOf(double value);

    // The caption above the bar appears with the first of these flags and goes with the
    // last; the instrument grows and shrinks by its height, so the bar keeps its size.
    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    bool ShowValue() const { return showValue_; }
    void SetShowValue(bool show);
    int BitCount() const { return bar_->BitCount(); }
    void SetBitCount(int count);
    // Also sets the off colour to 40 per cent of it, except while a set fills the instrument
    // and has already given the off colour.
    Color LightColor() const { return bar_->LightColor(); }
    void SetLightColor(Color color);
    Color OffColor() const { return bar_->OffColor(); }
    void SetOffColor(Color color);
    // The frame colour, which the gaps between the lamps follow.
    void SetFrameColors(Color color);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    LEDBar& Bar() const { return *bar_; }
    QString CaptionText() const { return caption_; }
    // The colour of caption and value: with the font's default colour black or white,
    // whichever stands out against the background.
    QColor CaptionColor() const;
    QString ValueText() const { return valueText_; }
    bool CaptionShown() const { return showDenom_ || showSource_ || showValue_; }

    void SetValue(double value) override;
    void HandlePosted(int argument) override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void BeginFill() override;
    void EndFill() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetCaptionFlags(bool showDenom, bool showSource, bool showValue);
    int CaptionHeight() const { return CaptionShown() ? fontMetrics().height() : 0; }
    void DrawStatic(QPainter& painter) const;

    LEDBar* bar_;
    bool showDenom_ = false;
    bool showSource_ = false;
    bool showValue_ = false;
    bool filling_ = false;
    bool offFilled_ = false;
    Color fontColor_ = kDefaultColor;
    QString caption_;
    QString valueText_;
    QRect captionRect_;
    QRect valueRect_;
    // The panel with the caption, drawn again when the layout changes.
    PanelLayer layer_;
};

}  // namespace gaugix
