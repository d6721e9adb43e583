#pragma once

#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QString>

#include "instruments/framework/gxelement.h"

namespace gaugix {

// A single lamp: the inside of the frame shows the lamp colour, and a caption made of name and
// source is written across its middle. With the font's default colour (kCaptionColor) the
// caption is black or white, whichever stands out against the lamp colour shown; a colour
// chosen in the font stays as chosen. The base of the
// LED and the blink LED, which differ only in how they choose the lamp colour.
// User-interface thread, except what GXElement allows elsewhere.
class LampElement : public GXElement {
    Q_OBJECT
  public:
    LampElement(Terminal& hub, QWidget* parent);

    static constexpr Color kCaptionColor = 0x00808080;

    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    Color LampColor() const { return lamp_; }
    QString CaptionText() const { return caption_; }
    // The colour the caption is drawn in now.
    QColor CaptionColor() const;

    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;

  protected:
    // Shows `color` in the lamp; repaints only when it differs from what is shown.
    void SetLamp(Color color);
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QRect inside_;  // inside the frame: the lamp, with the caption centred on it
    Color lamp_ = 0;
    Color fontColor_ = kCaptionColor;
    bool showDenom_ = false;
    bool showSource_ = false;
    // The caption as laid out, and the font it was laid out in.
    QStaticText captionText_;
    QFont captionFont_;
};

}  // namespace gaugix
