#pragma once

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/formulaelement.h"
#include "project/persistent.h"
#include "project/valuetypes.h"

namespace gaugix {

class Terminal;

// Base of every instrument: a panel with a background and a frame, a name ("denom"), a source
// formula with its compile state, and the thread-safe current value of FormulaElement.
//
// Threads: SetValue/SetText (and PostToGUI) may run in port threads; they never touch a widget.
// Everything else runs on the user-interface thread: the display refresh (UpdateDisplay), the
// property setters, compile-state display and the operator's input.
// Ownership: the parent widget (a sheet, or for a sub-element its owning instrument) owns the
// instrument. Whoever destroys an instrument must first remove it from the hub's lists
// (Terminal::Unregister) and from its sheet's element list.
class GXElement : public QWidget, public FormulaElement, public Persistent {
    Q_OBJECT
  public:
    GXElement(Terminal& hub, QWidget* parent);
    ~GXElement() override;

    static constexpr int kMaxDenom = 32;
    static constexpr int kMaxSource = 255;
    static constexpr int kMaxCoordinate = 9000;
    static constexpr Color kDefaultFrameColor = 0x00C0C0C0;
    // The light grey face of the boxed instruments (recorder, clocked output, table, in/out).
    static constexpr Color kSilver = 0x00C0C0C0;
    static constexpr Color kCompiledColor = 0x0085C47D;
    static constexpr Color kErrorColor = 0x002222BD;

    // The project-file section of this instrument's class ("GXNUMERICDISP", ...).
    virtual const char* FileSection() const = 0;

    // Shows the current value. The base only clears the changed flag.
    virtual void UpdateDisplay() { TakeChanged(); }
    // Back to the start value after "Werte löschen".
    virtual void ResetValue();
    virtual void StreamStart() {}
    virtual void StreamStop() {}
    // Rebuild the caption after Denom, Source or a show flag changed.
    virtual void DenomChanged() {}
    virtual void SourceChanged() {}
    // Lays out the child controls inside the frame.
    virtual void PanelResize() {}
    // The background colour changed; child controls that paint it follow here.
    virtual void BackColorChanged() {}
    // The user-interface side of a value posted from a port thread with PostToGUI.
    virtual void HandlePosted(int argument) { (void)argument; }
    virtual void ShowCompileState();
    virtual void HideCompileState();
    virtual void SetStartValue(double value);
    // The hidden sub-elements this instrument owns (an output part, further inputs), in the
    // order they follow it in its sheet's element list. They are children of the instrument
    // and die with it.
    virtual std::vector<GXElement*> SubElements() const { return {}; }
    // The formulas whose compile state counts for this instrument as it is set up: its own and
    // its sub-elements'. An instrument whose mode leaves one of them unused (an analog display
    // that only sends) leaves that one out. The project check judges the instrument by them.
    virtual std::vector<const GXElement*> FormulasInUse() const;

    // Posts HandlePosted(argument) to the user-interface thread. Any thread; never blocks.
    // Posts coalesce: while one is pending, later ones only replace its argument, so a flood
    // of values costs one event per turn of the event loop and the latest argument is never
    // lost. Dropped if the instrument is destroyed before it runs.
    void PostToGUI(int argument);

    // Property setters shared by all instruments (file entries and property editor).
    void SetDenom(std::string_view denom);
    void SetSource(std::string_view source);
    void SetPositionX(int x);
    void SetPositionY(int y);
    void SetSizeX(int width);
    void SetSizeY(int height);
    void SetDisabled(bool disabled) {
        Disabled = disabled;
        UpdateEditFrame();
    }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);
    Color FrameColor() const { return frameColor_; }
    void SetFrameColor(Color color);
    // The colour the frame is drawn with: FrameColor, or the compile-state colour.
    Color PenColor() const { return penColor_; }
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);

    // Whether instruments hidden in run mode are on show now (edit mode, or while the compile
    // state is shown), as ElementWalks::SetHiddenVisible last set it. An instrument that hides
    // itself by its value asks it. True at first: the program starts in edit mode.
    bool HiddenShown() const { return hiddenShown_; }
    void SetHiddenShown(bool shown) { hiddenShown_ = shown; }

    // Counts the changes of what the base draws and of what every instrument's texts depend
    // on: background and frame colour, the frame's colour of the compile state, its width,
    // font, palette and style. An instrument that keeps a picture of its panel draws it anew
    // when the count moves on.
    std::uint64_t LookStamp() const { return lookStamp_; }

    // Lets the edit-mode frame follow a change of bounds or look.
    void UpdateEditFrame() { emit editFrameChanged(); }

    Terminal& Hub() const { return hub_; }
    // The project's directory with its trailing separator ("" while the project has none),
    // where instruments keep files named without a directory. Asked anew at each call, since
    // saving under another name moves it. Wired by whoever creates the instrument.
    void SetProjectPath(std::function<std::string()> projectPath) {
        projectPath_ = std::move(projectPath);
    }
    std::string ProjectPath() const { return projectPath_ ? projectPath_() : std::string(); }
    // The decimal separator numbers are displayed with (from the global settings).
    char DisplaySeparator() const;

  signals:
    void editFrameChanged();

  protected:
    // For instruments that colour their frames by compile state themselves.
    void SetPenColor(Color color);
    // The background and the frame inside the instrument's bounds, as paintEvent draws them.
    void PaintPanel(QPainter& painter) const;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Terminal& hub_;
    std::function<std::string()> projectPath_;
    std::atomic<int> latestPosted_{0};
    std::atomic<bool> postPending_{false};
    Color backColor_ = 0x00FFFFFF;
    Color frameColor_ = kDefaultFrameColor;
    Color penColor_ = kDefaultFrameColor;
    int frameWidth_ = 6;
    bool hiddenShown_ = true;
    std::uint64_t lookStamp_ = 0;
};

}  // namespace gaugix
