#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;
class SwitchKey;

// "Schalterleiste": a bar of 1 to 10 switches side by side or stacked, under an optional
// caption. A click on a switch sends by the mode: "xor" (a radio bar) presses the clicked one,
// releases the one pressed before and sends its number; "switchbar" toggles it and sends its
// number followed by 1 or 0; "dipSwitch" toggles it and sends the pressed switches as the bits
// of one number. Which switches are pressed lives only in memory: after creation and loading
// switch 0 alone is pressed.
//
// A change of caption or orientation resizes the instrument to keep the switches' size,
// except while a set fills it (a file block or a paste), which gives the size itself.
// User-interface thread only.
class GXSwitch : public GXAnimElement {
    Q_OBJECT
  public:
    GXSwitch(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXSWITCH";
    static constexpr int kKind = 7;
    static constexpr int kMaxSwitches = 10;
    static constexpr int kMaxCaption = 255;
    const char* FileSection() const override { return kFileSection; }

    // The modes, numbered as the file and the page number them.
    enum SwitchModes : int { kXor = 0, kSwitchPanel = 1, kDip = 2 };
    // The mode's file words: "xor", "switchbar", "dipSwitch".
    static const std::vector<std::string>& ModeWords();

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Clamped to 1..10; the switches share the bar anew.
    int SwitchCount() const { return count_; }
    void SetSwitchCount(int count);
    int SwitchMode() const { return mode_; }
    // Clamped to the three modes; the switches keep their states.
    void SetSwitchMode(int mode);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    // The caption of switch `index` (0..9; empty outside). Setting it is ignored for a switch
    // beyond SwitchCount; the text is cut to kMaxCaption characters.
    std::string Caption(int index) const;
    void SetCaption(int index, std::string_view caption);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    // What a click on switch `index` does to the switches, and what it sends.
    void SwitchClicked(int index);

    SwitchKey& SwitchAt(int index) const { return *switches_.at(static_cast<std::size_t>(index)); }
    // The pressed switch of the radio bar.
    int Current() const { return current_; }
    const QString& CaptionText() const { return caption_; }
    int CaptionHeight() const { return captionHeight_; }

    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void BeginFill() override { filling_ = true; }
    void EndFill() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<SwitchKey*, kMaxSwitches> switches_{};
    int count_ = 2;
    int current_ = 0;
    int mode_ = kXor;
    bool vertical_ = false;
    bool showDenom_ = false;
    bool showSource_ = false;
    bool filling_ = false;
    QString caption_;
    int captionHeight_ = 0;
    Color fontColor_ = kDefaultColor;
};

}  // namespace gaugix
