/*
 * Holds one sheet's background settings and keeps a scaled pixmap of the loaded picture in step
 * with them. Each setter stores its value, runs Rescale when the size may change, and then reports
 * through the changed callback. Paint only draws what Rescale left. DisplaySize and RoundHalfEven
 * are static helpers, so the sizing can be checked without a picture.
 */
#include "sheets/background/sheetbackground.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "project/geometrylimits.h"
#include "widgets/colors.h"
#include "widgets/pictureloader.h"

namespace gaugix {

namespace {

// The requested size starts as the primary screen's size, so that a fixed-width picture fills
// the screen's width by default.
QSize PrimaryScreenSize() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    // Without a primary screen the requested size starts at 1920 by 1080.
    return {1920, 1080};
}

}  // namespace

SheetBackground::SheetBackground(std::function<void()> changed) : changed_(std::move(changed)) {
    const QSize screen = PrimaryScreenSize();
    requestedWidth_ = screen.width();
    requestedHeight_ = screen.height();
}

void SheetBackground::Changed() const {
    if (changed_) changed_();
}

void SheetBackground::SetRunColor(Color color) {
    runColor_ = color;
    Changed();
}

void SheetBackground::SetEditColor(Color color) {
    editColor_ = color;
    Changed();
}

void SheetBackground::SetPictureFile(std::string file, std::string_view projectPath) {
    pictureFile_ = std::move(file);
    LoadPicture(projectPath);
    Rescale();
    Changed();
}

void SheetBackground::SetPictureMode(int mode) {
    // A mode out of range, or the same as the current one, returns without a rescale or a
    // callback.
    if (mode < kStretch || mode > kOriginal || mode == mode_) return;
    mode_ = mode;
    Rescale();
    Changed();
}

void SheetBackground::SetRequestedWidth(int width) {
    // Only the upper limit is checked here: a larger value is dropped with no callback, and any
    // other value goes through BoundSize.
    if (width > kMaxRequested) return;
    requestedWidth_ = BoundSize(width);
    Rescale();
    Changed();
}

void SheetBackground::SetRequestedHeight(int height) {
    if (height > kMaxRequested) return;
    requestedHeight_ = BoundSize(height);
    Rescale();
    Changed();
}

void SheetBackground::ResetToDefaults() {
    const QSize screen = PrimaryScreenSize();
    // Clears the picture, the pixmap and the display size directly instead of calling Rescale.
    picture_ = QImage();
    scaled_ = QPixmap();
    displayWidth_ = displayHeight_ = 0;
    runColor_ = kDefaultRunColor;
    editColor_ = kDefaultEditColor;
    pictureFile_.clear();
    requestedWidth_ = screen.width();
    requestedHeight_ = screen.height();
    mode_ = kDefaultMode;
    Changed();
}

void SheetBackground::LoadPicture(std::string_view projectPath) {
    // A failure leaves the picture empty; the sheet then shows its colour only, silently. A
    // relative name is the project directory's, as the property editor stores such files.
    picture_ = PictureLoader::Load(pictureFile_, projectPath).image;
}

// Halves go to the even side, negative ones too: -1.5 has floor -2 and rest 0.5, fmod(-2, 2) is
// zero, so the result is -2. The clamp keeps the cast to int in range.
int SheetBackground::RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    double rounded = floor;
    if (rest > 0.5) {
        rounded = floor + 1.0;
    } else if (rest == 0.5) {
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    return static_cast<int>(std::clamp(rounded, -2.0e9, 2.0e9));
}

QSize SheetBackground::DisplaySize(int mode, int requestedWidth, int requestedHeight,
                                   int pictureWidth, int pictureHeight) {
    // Rescale calls this only with a loaded picture, so the height is above zero there. Example:
    // an 800 by 600 picture at a fixed width of 1920 gets a height of 1920 / 1.333 = 1440.
    const double ratio = static_cast<double>(pictureWidth) / pictureHeight;
    switch (mode) {
        case kStretch:
            return {requestedWidth, requestedHeight};
        case kFixWidth:
            return {requestedWidth, RoundHalfEven(requestedWidth / ratio)};
        case kFixHeight:
            return {RoundHalfEven(requestedHeight * ratio), requestedHeight};
        default:
            return {pictureWidth, pictureHeight};
    }
}

void SheetBackground::Rescale() {
    if (picture_.isNull()) {
        scaled_ = QPixmap();
        displayWidth_ = displayHeight_ = 0;
        return;
    }
    const QSize size =
        DisplaySize(mode_, requestedWidth_, requestedHeight_, picture_.width(), picture_.height());
    displayWidth_ = size.width();
    displayHeight_ = size.height();
    const qint64 pixels = qint64{displayWidth_} * displayHeight_;
    // The display size is kept even when nothing is drawn, so the listing still shows the derived
    // values.
    if (displayWidth_ <= 0 || displayHeight_ <= 0 || pixels > kMaxDisplayPixels) {
        scaled_ = QPixmap();
        return;
    }
    scaled_ =
        QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void SheetBackground::Paint(QPainter& painter, const QRect& area, Color fill) const {
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, ToQColor(fill));
    // Drawn at the painter's origin, not at the corner of the area.
    if (!scaled_.isNull()) painter.drawPixmap(0, 0, scaled_);
    painter.restore();
}

}  // namespace gaugix
