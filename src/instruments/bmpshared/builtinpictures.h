#pragma once

#include <QImage>
#include <QSize>

namespace gaugix {

// The pictures a bitmap instrument shows for every picture whose file is not set. They are
// drawn here, in vectors, at the device pixel ratio asked for, so that they stay sharp on
// high-density screens. The "marked" pictures are overlays (a glow around the edge, clear
// inside) that are drawn over the picture they mark.
enum class BuiltInPicture {
    ButtonUp,            // "GXBmpButtonUp"
    ButtonDown,          // "GXBmpButtonDown"
    ButtonOver,          // "GXBmpButtonOver"
    SwitchOff,           // "GXBmpSwitchOff"
    SwitchOn,            // "GXBmpSwitchOn"
    SwitchMarked,        // "GXBmpSwitchMarked"
    SliderBar,           // "GXBmpSliderBar"
    SliderHandle,        // "GXBmpSliderHandle"
    SliderMarked,        // "GXBmpSliderMarked"
    SliderHandleMarked,  // "GXBmpSliderHandleMarked"
};

// The name the picture goes by ("GXBmpButtonUp", ...).
const char* BuiltInName(BuiltInPicture picture);

// The picture's size in device-independent pixels. The slider's pictures stand upright; with
// `horizontal` they lie on their side (bar and handle turned by a quarter).
QSize BuiltInSize(BuiltInPicture picture, bool horizontal = false);

// The picture drawn for a screen of `ratio` device pixels per pixel: BuiltInSize() × ratio
// device pixels, with that device pixel ratio set, so that painting it covers BuiltInSize().
// Outside its shape it is transparent.
QImage DrawBuiltIn(BuiltInPicture picture, qreal ratio, bool horizontal = false);

}  // namespace gaugix
