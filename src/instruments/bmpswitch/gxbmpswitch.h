#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments/bmpshared/gxbmpelement.h"
#include "instruments/framework/commandtext.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Bitmap-Schalter": a two-position switch drawn from pictures, position 0 (the main one) and
// position 1, each with a marked picture shown over it while the mouse is above the switch. A
// click toggles it and sends the new position d ("0" or "1") to the output channel: in mode
// "standard" "F" + d; in "freeText" "S" + the text + d; in "freeNumber" "F" + the number +
// d, so that the digit extends the number's text (12 sends 120 and 121).
//
// It works with the left mouse button and, once focused (Tab), with Space or Enter, which
// toggle it once however long they are held. The position lives only in memory: 0 after
// creation and loading. User-interface thread only.
class GXBmpSwitch : public GXBmpElement {
    Q_OBJECT
  public:
    GXBmpSwitch(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXBmpSwitch";
    static constexpr int kKind = 20;
    const char* FileSection() const override { return kFileSection; }
    // The free text goes out with the digit after it, so it holds one byte less than a text
    // sent on its own.
    static constexpr std::size_t kMaxFreeText = kMaxCommandText - 1;

    // The pictures, numbered as PictureFile numbers them.
    enum Pictures : int { kOff = 1, kOn = 2, kOffMarked = 3, kOnMarked = 4 };
    // The modes, numbered as the file and the page number them.
    enum SwitchModes : int { kStandard = 0, kFreeText = 1, kFreeNumber = 2 };
    // The mode's file words: "standard", "freeText", "freeNumber".
    static const std::vector<std::string>& ModeWords();

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    int SwitchMode() const { return mode_; }
    // Clamped to the three modes.
    void SetSwitchMode(int mode);
    // Kept up to its first ";" or "#" and cut to kMaxFreeText bytes (see commandtext.h).
    const std::string& FreeText() const { return freeText_; }
    void SetFreeText(std::string_view text);
    double FreeNumber() const { return freeNumber_; }
    // A number that cannot be sent (NaN, infinite) is ignored.
    void SetFreeNumber(double number);

    // 0 or 1.
    int Position() const { return position_; }
    // Toggles the switch and sends, as a click does.
    void Toggle();
    PictureStack ShownPictures() const override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void LetGo() override { mouseDown_ = false; }

  private:
    int mode_ = kStandard;
    std::string freeText_;
    double freeNumber_ = 0.0;
    int position_ = 0;
    bool mouseDown_ = false;
};

}  // namespace gaugix
