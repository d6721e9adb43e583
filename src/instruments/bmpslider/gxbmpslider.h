#pragma once

#include <QRect>

#include "instruments/bmpshared/gxbmpelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Bitmap-Schieberegler": a slider drawn from a bar picture (the main one) and a handle
// picture, each with a marked picture shown over it while the mouse is above the slider. The
// operator drags the handle along the bar with the left mouse button; it snaps to `Steps`
// steps (cut, not rounded), and letting go stores the value minimum + (maximum − minimum) ×
// position and sends it as "F" + the number with at most `Decimals` decimals (cut, not
// rounded). Dragged out of the slider sideways, the handle returns to the current value until
// the pointer comes back.
//
// The handle's centre runs on a track from the value-0 end (bottom, or left when horizontal)
// to the value-1 end, set in by half the handle and moved along the axis by the end offsets;
// the axial offset moves the handle across it. Once focused (Tab), the arrow keys move the
// handle by one step (Up and Right towards the value-1 end) and letting go of the key sends;
// a held key's repeats are ignored. The handle starts at 0 after creation and loading; its
// place is not saved. User-interface thread only.
class GXBmpSlider : public GXBmpElement {
    Q_OBJECT
  public:
    GXBmpSlider(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXBmpSlider";
    static constexpr int kKind = 21;
    static constexpr int kMaxDecimals = 20;
    const char* FileSection() const override { return kFileSection; }

    // The pictures, numbered as PictureFile numbers them.
    enum Pictures : int { kBar = 1, kHandle = 2, kBarMarked = 3, kHandleMarked = 4 };

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    // Offsets in pixels, clamped to ±kMaxSize (geometrylimits.h).
    int EndOffset1() const { return endOffset1_; }
    void SetEndOffset1(int offset);
    int EndOffset2() const { return endOffset2_; }
    void SetEndOffset2(int offset);
    int AxialOffset() const { return axialOffset_; }
    void SetAxialOffset(int offset);
    // 0 or less counts as 1.
    int Steps() const { return steps_; }
    void SetSteps(int steps);
    // Non-finite values are ignored.
    double MinScale() const { return minScale_; }
    void SetMinScale(double value);
    double MaxScale() const { return maxScale_; }
    void SetMaxScale(double value);
    // Clamped to 0..kMaxDecimals.
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool FixedDecimals() const { return fixedDecimals_; }
    void SetFixedDecimals(bool fixed);

    // Where the handle stands, 0..1.
    double RelativePosition() const { return relative_; }
    bool Dragging() const { return dragging_; }
    // The track of the handle's centre along the axis, in instrument pixels.
    int ZeroEnd() const { return zeroEnd_; }
    int OneEnd() const { return oneEnd_; }
    QRect HandleRect() const { return {handlePlace_, Picture(kHandle).Size()}; }
    // The relative position for a pointer at `point` (instrument pixels): on the track,
    // clamped and cut to the steps; out of the instrument sideways, that of the current value.
    double RelativeAt(QPoint point) const;
    // What a send of the value carries after "F": the number, its decimals cut.
    std::string ValueText(double value) const;

    PictureStack ShownPictures() const override;
    QPoint PicturePlace(int number) const override;

  protected:
    void LayoutPictures() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void LetGo() override;

  private:
    // The relative position of the current value (0 when the scale is empty).
    double RelativeOfValue() const;
    void MoveHandle(double relative);
    // Stores the value at the handle's place and sends it.
    void Send();

    bool vertical_ = true;
    int endOffset1_ = 0;
    int endOffset2_ = 0;
    int axialOffset_ = 0;
    int steps_ = 20;
    double minScale_ = 0.0;
    double maxScale_ = 100.0;
    int decimals_ = kMaxDecimals;
    bool fixedDecimals_ = false;

    double relative_ = 0.0;
    bool dragging_ = false;
    // The arrow key whose press moved the handle and whose release sends (0 for none).
    int keyDown_ = 0;
    int zeroEnd_ = 0;
    int oneEnd_ = 1;
    QPoint handlePlace_;
};

}  // namespace gaugix
