#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>

#include "project/valuetypes.h"

class QPainter;
class QRect;

namespace gaugix {

// The background of one sheet: a colour for run mode, one for edit mode and an optional
// picture shown at the top-left corner in one of four sizing modes.
//
// Owned by its sheet. User-interface thread only (it holds a pixmap). Every change that alters
// the look calls the `changed` callback given at construction, through which the sheet repaints
// itself and its edit overlay.
// Design name: SheetBackground.
class SheetBackground {
  public:
    enum PictureModes : int { kStretch = 0, kFixWidth = 1, kFixHeight = 2, kOriginal = 3 };
    static constexpr Color kDefaultRunColor = 0x00E9DCD1;
    static constexpr Color kDefaultEditColor = 0x00D2EAEC;
    static constexpr int kDefaultMode = kFixWidth;
    // Requested sizes above this are ignored (the previous value stays).
    static constexpr int kMaxRequested = 9000;
    // A display size with more pixels than this is not drawn: a very slim picture in a fixed
    // mode could otherwise ask for gigabytes.
    static constexpr qint64 kMaxDisplayPixels = qint64{9000} * 9000;

    explicit SheetBackground(std::function<void()> changed = {});

    Color RunColor() const { return runColor_; }
    void SetRunColor(Color color);
    Color EditColor() const { return editColor_; }
    void SetEditColor(Color color);

    // The file name exactly as stored. Setting it loads the picture; a relative name is taken
    // from `projectPath` (PictureLoader).
    const std::string& PictureFile() const { return pictureFile_; }
    void SetPictureFile(std::string file, std::string_view projectPath = {});

    int PictureMode() const { return mode_; }
    // Modes outside 0..3 are ignored.
    void SetPictureMode(int mode);
    int RequestedWidth() const { return requestedWidth_; }
    int RequestedHeight() const { return requestedHeight_; }
    void SetRequestedWidth(int width);
    void SetRequestedHeight(int height);

    // The size the picture is shown at (0 by 0 without a picture).
    int DisplayWidth() const { return displayWidth_; }
    int DisplayHeight() const { return displayHeight_; }
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    const QPixmap& ScaledPicture() const { return scaled_; }

    // The size pair of the background listing: by mode, each field shows the requested value
    // and can be edited, or shows the derived display value read-only (stretch: both
    // requested; fixed width: width requested, height derived; fixed height: the reverse;
    // original size: both derived).
    int ShownWidth() const { return WidthEditable() ? requestedWidth_ : displayWidth_; }
    int ShownHeight() const { return HeightEditable() ? requestedHeight_ : displayHeight_; }
    bool WidthEditable() const { return mode_ == kStretch || mode_ == kFixWidth; }
    bool HeightEditable() const { return mode_ == kStretch || mode_ == kFixHeight; }

    // All fields back to their defaults, picture dropped.
    void ResetToDefaults();

    // Fills `area` with `fill` and copies the scaled picture to (0, 0), clipped to `area`.
    // Used by the sheet (run colour) and by the edit overlay (edit colour).
    void Paint(QPainter& painter, const QRect& area, Color fill) const;

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundHalfEven(double value);
    // The display size for a picture of `pictureWidth` by `pictureHeight` in `mode`.
    static QSize DisplaySize(int mode, int requestedWidth, int requestedHeight, int pictureWidth,
                             int pictureHeight);

  private:
    void LoadPicture(std::string_view projectPath);
    void Rescale();
    void Changed() const;

    std::function<void()> changed_;
    QImage picture_;
    QPixmap scaled_;
    int displayWidth_ = 0;
    int displayHeight_ = 0;
    Color runColor_ = kDefaultRunColor;
    Color editColor_ = kDefaultEditColor;
    std::string pictureFile_;
    int requestedWidth_ = 0;
    int requestedHeight_ = 0;
    int mode_ = kDefaultMode;
};

}  // namespace gaugix
