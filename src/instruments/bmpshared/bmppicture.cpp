/*
 * Reads a bitmap instrument's picture file and hands out either that image or a cached drawing of
 * its built-in picture at the screen's pixel ratio.
 */
#include "instruments/bmpshared/bmppicture.h"

#include "widgets/pictureloader.h"

namespace gaugix {

void BmpPicture::Load(std::string_view projectPath) {
    // An empty name drops the custom image and any problem, so the built-in picture shows again.
    if (file_.empty()) {
        custom_ = QImage();
        problem_.clear();
        return;
    }
    LoadedPicture loaded = PictureLoader::Load(file_, projectPath);
    // A failed read keeps custom_ as it was, so the picture shown before stays.
    if (!loaded.Loaded()) {
        problem_ = loaded.ProblemText();
        return;
    }
    problem_.clear();
    // Converted once here so that painting never converts.
    custom_ = loaded.image.convertToFormat(loaded.image.hasAlphaChannel()
                                               ? QImage::Format_ARGB32_Premultiplied
                                               : QImage::Format_RGB32);
}

void BmpPicture::SetHorizontal(bool horizontal) {
    if (horizontal == horizontal_) return;
    horizontal_ = horizontal;
    // Resetting the cached ratio makes the next Image call draw the built-in picture again.
    drawnRatio_ = 0.0;
}

QSize BmpPicture::Size() const {
    // An image of 160 by 80 device pixels with a pixel ratio of 2 covers 80 by 40 here.
    if (Custom()) return custom_.deviceIndependentSize().toSize();
    return BuiltInSize(builtIn_, horizontal_);
}

const QImage& BmpPicture::Image(qreal ratio) const {
    if (Custom()) return custom_;
    // Redrawn only when the ratio differs or nothing is drawn yet, e.g. after the window moves to
    // a screen of ratio 2.
    if (ratio != drawnRatio_ || drawn_.isNull()) {
        drawn_ = DrawBuiltIn(builtIn_, ratio, horizontal_);
        drawnRatio_ = ratio;
    }
    return drawn_;
}

}  // namespace gaugix
