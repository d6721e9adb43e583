#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

#include <vector>

#include "instruments/bmpshared/gxbmpelement.h"
#include "instruments/picture/picturetesting.h"

namespace gaugix::testing {

// The mouse coming over `instrument` (true) or leaving it, as the window system reports it.
inline void Hover(QWidget& instrument, bool over) {
    if (over) {
        const QPointF at(2, 2);
        QEnterEvent enter(at, at, instrument.mapToGlobal(at));
        QApplication::sendEvent(&instrument, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&instrument, &leave);
    }
}

// The pictures `instrument` shows, bottom first.
inline std::vector<int> Shown(const GXBmpElement& instrument) {
    const PictureStack stack = instrument.ShownPictures();
    return {stack.begin(), stack.end()};
}

// The colour `instrument` shows at `point` (instrument coordinates).
inline QColor ColourAt(QWidget& instrument, QPoint point) {
    return instrument.grab().toImage().pixelColor(point);
}

}  // namespace gaugix::testing
