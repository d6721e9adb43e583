#pragma once

#include <QPushButton>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Taster": a push button that sends to its output channel. In mode "standard" a click sends 1;
// in "doubleNotify" pressing sends 1 and letting go sends 0, so the device sees how long it
// was held; "freeText" and "freeNumber" send a fixed text or number per click.
//
// It works with the mouse and, once focused (Tab), with Space or Enter: the key going down is
// the press, coming up the release and click. A held key's repeats are ignored, and a press
// always gets its release, even when the focus moves away before the key comes up.
// User-interface thread only.
class GXButton : public GXAnimElement {
    Q_OBJECT
  public:
    GXButton(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXBUTTON";
    static constexpr int kKind = 8;
    const char* FileSection() const override { return kFileSection; }

    // The modes, numbered as the file and the page number them.
    enum ButtonModes : int { kStandard = 0, kOnOff = 1, kFreeText = 2, kFreeNumber = 3 };
    // The mode's file words: "standard", "doubleNotify", "freeText", "freeNumber".
    static const std::vector<std::string>& ModeWords();

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    int ButtonMode() const { return mode_; }
    // Clamped to the four modes.
    void SetButtonMode(int mode);
    // Sent as it stands, so it keeps nothing from the first ";" or "#" on (see commandtext.h).
    const std::string& FreeText() const { return freeText_; }
    void SetFreeText(std::string_view text);
    double FreeNumber() const { return freeNumber_; }
    // A number that cannot be sent (NaN, infinite) is ignored.
    void SetFreeNumber(double number);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    QPushButton* Button() const { return button_; }

    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;

  private:
    // The button's press, release and click, whether by mouse or by key.
    void Press();
    void Release();
    void Click();

    QPushButton* button_;
    bool showDenom_ = true;
    bool showSource_ = false;
    int mode_ = kStandard;
    std::string freeText_;
    double freeNumber_ = 0.0;
    Color fontColor_ = kDefaultColor;
    // A press has been handled and its release is still due.
    bool held_ = false;
};

}  // namespace gaugix
