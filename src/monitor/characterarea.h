#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace gaugix {

class CharacterView;

// The drawing area of the terminal grid. Each cell shows the byte's code as two hexadecimal
// digits on a grey strip and, below it, the character: printable bytes as they are (Latin-1),
// control characters as their Unicode control pictures (U+2400 + code, U+2421 for 127) on a
// light grey ground. A dotted line closes every row. Only the rows in view are painted, from
// pictures of the 256 possible cells made once.
// User-interface thread only.
// Design name: CharacterArea.
class CharacterArea : public QWidget {
  public:
    CharacterArea(const CharacterView& box, QWidget* parent);

    // The text drawn in the lower part of a cell for `byte`.
    static QString Symbol(unsigned char byte);
    static bool IsControl(unsigned char byte) { return byte < 32 || byte == 127; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QPixmap& Cell(unsigned char byte);

    const CharacterView& box_;
    std::array<QPixmap, 256> cells_;
    qreal cellRatio_ = 0.0;
};

}  // namespace gaugix
