/*
 * Paints CharacterView's grid from cached per-byte pictures. paintEvent asks the view for cells
 * per row, the character count and the first shown row. It then walks row by row from that row's
 * first character, drawing the cached cell for each byte and a dotted line along the bottom of
 * each row. Cell draws a byte's picture on first use and keeps it in a 256-entry array indexed by
 * the byte. All pictures are discarded when the device pixel ratio changes.
 */
#include "monitor/characterarea.h"

#include <QFontDatabase>
#include <QPainter>

#include "monitor/characterview.h"

namespace gaugix {

namespace {

const QColor kCodeStrip{0xE0, 0xE0, 0xE0};
const QColor kControlGround{0xF0, 0xF0, 0xF0};

// Written in small letters where no installed font has the control picture.
constexpr const char* kMnemonics[33] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "DEL"};

}  // namespace

CharacterArea::CharacterArea(const CharacterView& box, QWidget* parent)
    : QWidget(parent), box_(box) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Tells Qt that paintEvent paints every pixel itself, which it does by filling its rect white
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString CharacterArea::Symbol(unsigned char byte) {
    // For example, byte 0x41 gives "A", and byte 10 gives U+240A.
    if (byte < 32) return QString(QChar(static_cast<char16_t>(0x2400 + byte)));
    if (byte == 127) return QString(QChar(u'\u2421'));
    // Latin-1: the byte is the character's code point.
    return QString(QChar(static_cast<char16_t>(byte)));
}

const QPixmap& CharacterArea::Cell(unsigned char byte) {
    const qreal ratio = devicePixelRatioF();
    // Pictures are made at the current pixel ratio; a change of ratio, such as on another screen,
    // empties the cache so every cell is redrawn at the new ratio.
    if (ratio != cellRatio_) {
        cells_ = {};
        cellRatio_ = ratio;
    }
    QPixmap& cell = cells_[byte];
    if (!cell.isNull()) return cell;
    // One pixel shorter than a row, which leaves the bottom pixel free for the dotted line. With
    // rows of 30 and a strip of 10, the character part is 19 high.
    cell = QPixmap(QSize(CharacterView::kCellWidth, CharacterView::kRowHeight - 1) * ratio);
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    const int w = CharacterView::kCellWidth;
    const int code = CharacterView::kCodeHeight;
    const int charHeight = CharacterView::kRowHeight - 1 - code;
    painter.fillRect(0, 0, w, code, kCodeStrip);
    QFont small = font();
    small.setPixelSize(8);
    painter.setFont(small);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.drawText(QRect(0, 0, w, code), Qt::AlignCenter,
                     QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper());
    // Printable bytes use the system's fixed-width font; control pictures use the widget's font.
    QFont glyph = IsControl(byte) ? font() : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    glyph.setPixelSize(15);
    QString text = Symbol(byte);
    if (IsControl(byte)) {
        painter.fillRect(0, code, w, charHeight, kControlGround);
        // If the font lacks the picture, the mnemonic is used at 6 pixels. Byte 127 maps to the
        // table's last entry, and every other control byte to its own index.
        if (!QFontMetrics(glyph).inFontUcs4(text.at(0).unicode())) {
            text = QString::fromLatin1(kMnemonics[byte == 127 ? 32 : byte]);
            glyph.setPixelSize(6);
        }
    }
    painter.setFont(glyph);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, code, w, charHeight), Qt::AlignCenter, text);
    return cell;
}

void CharacterArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int perRow = box_.PerRow();
    const int count = box_.CharCount();
    const int rowWidth = perRow * CharacterView::kCellWidth;
    QPen dotted(QColor(0xA0, 0xA0, 0xA0));
    dotted.setStyle(Qt::DotLine);
    // FirstRow is 1-based: with 20 cells per row and first row 3, drawing starts at index 40.
    int index = (box_.FirstRow() - 1) * perRow;
    // Painting stops at the widget's bottom or after the last character; a partial last row still
    // gets a dotted line across the full row width.
    for (int y = 0; y < height() && index < count; y += CharacterView::kRowHeight) {
        for (int column = 0; column < perRow && index < count; ++column, ++index) {
            painter.drawPixmap(column * CharacterView::kCellWidth, y, Cell(box_.CharAt(index)));
        }
        painter.setPen(dotted);
        painter.drawLine(0, y + CharacterView::kRowHeight - 1, rowWidth,
                         y + CharacterView::kRowHeight - 1);
    }
}

}  // namespace gaugix
