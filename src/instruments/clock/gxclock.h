#pragma once

#include <QRect>
#include <QString>
#include <QTimer>

#include <string>
#include <string_view>
#include <vector>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class ClockFormula;
class PropertyEditor;

// "Getaktete Ausgabe": sends the result of its formula to its output channel at a fixed
// interval while the hub is connected, the first time at once on connect. The formula is
// evaluated at the tick, not when the channels it reads change, so "ans()+1" counts ticks and
// "#3*2" sends twice the latest value of channel 3 at each tick. Its own source is the output
// channel; the formula lives in a hidden part that is compiled but never registered on channels.
//
// The height follows the lines shown: 60 with the output line below the formula or value line,
// else 40. User-interface thread only; the evaluation takes the hub's receive lock.
class GXClock : public GXAnimElement {
    Q_OBJECT
  public:
    GXClock(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXCLOCK";
    static constexpr int kKind = 0;
    static constexpr double kMinInterval = 0.1;        // seconds
    static constexpr double kMaxInterval = 2592000.0;  // 30 days
    static constexpr int kMaxDecimals = 20;
    static constexpr int kShortHeight = 40;
    static constexpr int kTallHeight = 60;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new instrument on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    ClockFormula& Formula() const { return *formula_; }
    std::vector<GXElement*> SubElements() const override;

    const std::string& FormulaSource() const;
    void SetFormulaSource(std::string_view source);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowFormula() const { return showFormula_; }
    void SetShowFormula(bool show);
    bool ShowOutput() const { return showOutput_; }
    void SetShowOutput(bool show);
    bool ShowValue() const { return showValue_; }
    void SetShowValue(bool show);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool FixedDecimals() const { return fixedDecimals_; }
    void SetFixedDecimals(bool fixed);
    double Interval() const { return interval_; }
    // Kept within kMinInterval .. kMaxInterval; a value that is no number is ignored.
    void SetInterval(double seconds);
    bool HidesInRun() const { return HideInRun; }
    void SetHideInRun(bool hide);

    // One tick: evaluates the formula inside the receive lock and sends the result, if the hub
    // is connected. The timer calls it; so does StreamStart, once, at once.
    void Tick();
    bool Running() const { return timer_.isActive(); }
    // The timer runs in steps of at most what it can count (about 24 days); a tick every
    // TimerSteps() of them.
    int TimerStepMs() const { return timer_.interval(); }
    int TimerSteps() const { return timerSteps_; }
    // The value of the last tick (0 before the first).
    double LastValue() const { return lastValue_; }

    // What is painted: a text in its place, empty when not shown.
    struct Label {
        QString text;
        QRect rect;
    };
    const Label& CaptionLabel() const { return caption_; }
    const Label& FormulaLabel() const { return formulaLabel_; }
    const Label& ValueLabel() const { return valueLabel_; }
    const Label& OutputLabel() const { return outputLabel_; }
    static QRect IconRect() { return {4, 4, 20, 24}; }

    void StreamStart() override;
    void StreamStop() override;
    // The clock keeps its values on "Werte löschen".
    void ResetValue() override {}
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;
    // A file block or a paste gives the flags first and the size after them: the layout
    // settles the height once at the end.
    void EndFill() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnTimer();
    void ApplyInterval();
    void UpdateValueText();
    void UpdateTexts();

    ClockFormula* formula_;
    QTimer timer_;
    int timerSteps_ = 1;
    int stepsLeft_ = 1;
    double interval_ = 1.0;
    double lastValue_ = 0.0;
    bool showName_ = true;
    bool showFormula_ = true;
    bool showOutput_ = true;
    bool showValue_ = false;
    int decimals_ = kMaxDecimals;
    bool fixedDecimals_ = false;

    Label caption_;
    Label formulaLabel_;
    Label valueLabel_;
    Label outputLabel_;
};

}  // namespace gaugix
