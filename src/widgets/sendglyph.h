#pragma once

#include <QPixmap>

namespace gaugix {

// The picture of the send buttons: an arrow leaving a box, `size` pixels square. Pictures of
// one size are drawn once and shared. User-interface thread.
QPixmap SendGlyph(int size);

}  // namespace gaugix
