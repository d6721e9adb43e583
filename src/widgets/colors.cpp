#include "widgets/colors.h"

namespace gaugix {

QFont ToQFont(const FontSpec& spec, const QFont& base) {
    QFont font = base;
    if (!spec.name.empty() && spec.name != "default") {
        font.setFamily(QString::fromStdString(spec.name));
    }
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
    palette.setColor(QPalette::Text, text);
    widget.setPalette(palette);
}

}  // namespace gaugix
