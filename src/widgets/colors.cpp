/*
 * Converts between the stored font and colour forms and Qt's, and picks readable text colours.
 * ContrastRatio builds on the sRGB relative luminance, and ContrastingText uses it to choose black
 * or white; ToQFont and ToFontSpec convert in both directions, and ApplyFont pushes a font and
 * colour into a widget's palette.
 */
#include "widgets/colors.h"

#include <cmath>

namespace gaugix {

namespace {

// The relative luminance of an sRGB colour.
double Luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // Each 0..255 channel is linearised: small values scale linearly, larger ones follow the
        // 2.4 power curve.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    // Adding 0.05 keeps the ratio finite for black: white against black gives 1.05 / 0.05 = 21.
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    // The larger value goes on top, so the order of the arguments does not matter and the result
    // is never below 1.
    return a > b ? a / b : b / a;
}

QColor ContrastingText(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie black wins, because of the >=.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QFont ToQFont(const FontSpec& spec, const QFont& base) {
    QFont font = base;
    if (!spec.name.empty() && spec.name != "default") {
        font.setFamily(QString::fromStdString(spec.name));
    }
    // Sizes outside 1..500 leave the base's size.
    if (spec.size > 0 && spec.size <= 500) font.setPointSize(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStrikeOut(spec.strikeout);
    font.setUnderline(spec.underline);
    return font;
}

FontSpec ToFontSpec(const QFont& font, Color color) {
    FontSpec spec;
    spec.name = font.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; that is stored as 0, which ToQFont treats as
    // keeping the base size.
    spec.size = font.pointSize() > 0 ? font.pointSize() : 0;
    spec.color = color;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.strikeout = font.strikeOut();
    spec.underline = font.underline();
    return spec;
}

void ApplyFont(QWidget& widget, const QFont& font, Color color) {
    widget.setFont(font);
    QPalette palette = widget.palette();
    const QColor text =
        color == kDefaultColor ? QPalette().color(QPalette::WindowText) : ToQColor(color);
    palette.setColor(QPalette::WindowText, text);
    // Both roles are set so labels (WindowText) and editors (Text) show the same colour.
    palette.setColor(QPalette::Text, text);
    widget.setPalette(palette);
}

}  // namespace gaugix
