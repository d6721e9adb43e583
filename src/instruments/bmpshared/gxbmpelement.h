#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "instruments/bmpshared/bmppicture.h"
#include "instruments/framework/gxanimelement.h"

class QKeyEvent;

namespace gaugix {

// The pictures a bitmap instrument shows at one moment, bottom first: one or two pictures,
// each perhaps with its marked picture over it.
struct PictureStack {
    std::array<int, 4> numbers{};
    int count = 0;

    void Push(int number) {
        if (count < static_cast<int>(numbers.size()))
            numbers[static_cast<std::size_t>(count++)] = number;
    }
    const int* begin() const { return numbers.data(); }
    const int* end() const { return numbers.data() + count; }
};

// Base of the bitmap instruments (button, switch, slider): instruments that take their whole
// look from pictures, so that a panel can imitate a real device. It holds the pictures
// (numbered from 1 as the kind's file keys number them; picture 1 is the main one), their
// files and the built-in pictures shown for every file not set; the caption, centred over the
// pictures; the hover state; and the size, which always is the main picture's plus the frame,
// so that it is never saved.
//
// Marked pictures rule: the main picture decides whether the built-in set is in use. Every
// picture except the primary ones (the main picture, and the switch's and slider's second) is
// in use only while the main picture is built-in or that picture itself was read from its
// file: a custom main picture never shows beside a built-in down, over or marked picture.
//
// A file that cannot be read keeps the picture shown before; the tool tip names the file and
// the reason. The instruments are focusable (Tab); each kind handles its mouse and keys.
// User-interface thread only.
class GXBmpElement : public GXAnimElement {
    Q_OBJECT
  public:
    static constexpr Color kPanelColor = 0x00707070;

    int PictureCount() const { return static_cast<int>(pictures_.size()); }
    // The file of picture `number` (1..PictureCount; "" outside). Setting it reads the file,
    // relative names from `projectPath` (the project directory with its separator).
    const std::string& PictureFile(int number) const;
    void SetPictureFile(int number, std::string name, std::string_view projectPath);
    // Picture `number` (1..PictureCount); the main picture outside.
    const BmpPicture& Picture(int number) const;
    // Whether picture `number` may be shown, by the marked pictures rule.
    bool InUse(int number) const;
    // Which pictures show now, bottom first, and where picture `number` is drawn.
    virtual PictureStack ShownPictures() const = 0;
    virtual QPoint PicturePlace(int number) const;

    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);
    const QString& CaptionText() const { return caption_; }

    // The mouse is over the instrument.
    bool Hover() const { return hover_; }

    // Space, Select and Enter (also from the keypad) without other modifiers: the keys that
    // operate a focused button or switch.
    static bool IsOperateKey(const QKeyEvent& event);

    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;
    void HideCompileState() override;
    void BeginFill() override { filling_ = true; }
    void EndFill() override;

  protected:
    // `builtIns`: the built-in picture of each picture, in number order; `primaries`: how
    // many of the first pictures are always in use (1 or 2).
    GXBmpElement(Terminal& hub, QWidget* parent, std::initializer_list<BuiltInPicture> builtIns,
                 int primaries, bool showDenom);

    // Places what lies inside the frame once the size is known (the slider's handle).
    virtual void LayoutPictures() {}
    // The mouse came or went; the base repaints.
    virtual void HoverChanged() { update(); }
    // The focus left or the instrument was hidden: what a held key started must end.
    virtual void LetGo() {}

    BmpPicture& MutablePicture(int number);
    bool Filling() const { return filling_; }
    // The area inside the frame.
    QRect InnerRect() const;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void SetHover(bool hover);
    void RefreshToolTip();

    std::vector<BmpPicture> pictures_;
    int primaries_;
    std::string projectPath_;
    bool showDenom_;
    bool showSource_ = false;
    bool hover_ = false;
    bool filling_ = false;
    Color fontColor_ = kDefaultColor;
    QString caption_;
    QString compileTip_;
};

}  // namespace gaugix
