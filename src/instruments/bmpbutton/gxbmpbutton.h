#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments/bmpshared/gxbmpelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Bitmap-Taster": a push button drawn from three pictures, up (the main one), down and over
// (the mouse above it), that sends to its output channel like the button: in mode "standard"
// a click sends 1; in "doubleNotify" pressing sends 1 and letting go 0; "freeText" and
// "freeNumber" send a fixed text or number per click.
//
// Pressed, it shows the down picture if that is in use; else, with the mouse over it, the
// over picture if in use; else the up picture. It works with the left mouse button and, once
// focused (Tab), with Space or Enter: the key going down is the press, coming up the release
// and click. A held key's repeats are ignored, and a press always gets its release, even when
// the focus moves away first. User-interface thread only.
class GXBmpButton : public GXBmpElement {
    Q_OBJECT
  public:
    GXBmpButton(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXBMPBUTTON";
    static constexpr int kKind = 19;
    const char* FileSection() const override { return kFileSection; }

    // The pictures, numbered as PictureFile numbers them.
    enum Pictures : int { kUp = 1, kDown = 2, kOver = 3 };
    // The modes, numbered as the file and the page number them.
    enum ButtonModes : int { kStandard = 0, kOnOff = 1, kFreeText = 2, kFreeNumber = 3 };
    // The mode's file words: "standard", "doubleNotify", "freeText", "freeNumber".
    static const std::vector<std::string>& ModeWords();

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    int ButtonMode() const { return mode_; }
    // Clamped to the four modes.
    void SetButtonMode(int mode);
    // Sent as it stands, so it keeps nothing from the first ";" or "#" on (see commandtext.h).
    const std::string& FreeText() const { return freeText_; }
    void SetFreeText(std::string_view text);
    double FreeNumber() const { return freeNumber_; }
    // A number that cannot be sent (NaN, infinite) is ignored.
    void SetFreeNumber(double number);

    bool Pressed() const { return pressed_; }
    PictureStack ShownPictures() const override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void LetGo() override;

  private:
    // The button's press, release and click, whether by mouse or by key.
    void Press();
    void Release();
    void Click();

    int mode_ = kStandard;
    std::string freeText_;
    double freeNumber_ = 0.0;
    bool pressed_ = false;
    bool mouseDown_ = false;  // held by the left mouse button
    bool keyDown_ = false;    // held by a key
};

}  // namespace gaugix
