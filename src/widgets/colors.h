#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "project/valuetypes.h"

namespace gaugix {

// Colours are kept as the files store them ($00BBGGRR) and converted at the widget boundary.
inline QColor ToQColor(Color bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline Color ToBgr(const QColor& color) {
    return static_cast<Color>(color.red()) | (static_cast<Color>(color.green()) << 8) |
           (static_cast<Color>(color.blue()) << 16);
}

// The contrast ratio of two colours as the accessibility guidelines measure it, from 1 (the
// same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
// Black or white, whichever stands out more against `background`: at least 4.5 : 1 against
// any colour.
QColor ContrastingText(const QColor& background);

// A stored font applied over `base` (size 0 and the name "default" keep the base's).
QFont ToQFont(const FontSpec& spec, const QFont& base);
// The stored form of a font and its text colour.
FontSpec ToFontSpec(const QFont& font, Color color);
// Sets a widget's font and text colour (kDefaultColor keeps the palette's).
void ApplyFont(QWidget& widget, const QFont& font, Color color);

}  // namespace gaugix
