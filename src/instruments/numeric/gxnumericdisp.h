#pragma once

#include <QRect>
#include <QString>

#include <string>

#include "instruments/framework/gxelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Numerische Digitalanzeige": shows the result of its input formula as text, with a chosen
// number of decimal digits and an optional unit.
class GXNumericDisp : public GXElement {
    Q_OBJECT
  public:
    GXNumericDisp(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXNUMERICDISP";
    static constexpr int kKind = 2;
    static constexpr int kMaxDecimals = 20;
    static constexpr int kMaxUnit = 10;
    static constexpr int kCaptionGap = 4;  // between caption and value
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new display on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool FixedDecimals() const { return fixedDecimals_; }
    void SetFixedDecimals(bool fixed);
    const std::string& UnitText() const { return unitText_; }
    void SetUnitText(std::string_view unit);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowUnit() const { return showUnit_; }
    void SetShowUnit(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    QString ValueText() const { return value_; }
    QString CaptionText() const { return caption_; }
    // The caption as drawn: cut with an ellipsis where the value needs its room, and where.
    QString ShownCaption() const { return shownCaption_; }
    QRect CaptionRect() const { return captionRect_; }
    QRect ValueRect() const { return valueRect_; }

    void UpdateDisplay() override;
    void ResetValue() override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QString shownCaption_;
    QString value_;
    int valueWidth_ = 0;  // of value_ in the font
    QRect captionRect_;
    QRect valueRect_;
    int decimals_ = 2;
    bool fixedDecimals_ = false;
    std::string unitText_;
    Color fontColor_ = kDefaultColor;
    bool showName_ = false;
    bool showUnit_ = false;
    bool showSource_ = false;
};

// The caption "name=source=" that both numeric instruments show at their left.
QString NumericCaption(const GXElement& element, bool showName, bool showSource);

}  // namespace gaugix
