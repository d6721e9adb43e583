#pragma once

#include <QWidget>

#include "widgets/sendanimation.h"

namespace gaugix {

// The 4-pixel strip above a manual command field, on which the send animation shows the
// outcome of the last command (green: handed on or accepted; yellow: not accepted; red:
// refused).
class ResultStrip : public QWidget {
  public:
    explicit ResultStrip(QWidget* parent = nullptr) : QWidget(parent) { setFixedHeight(4); }
    void Show(SendResult result) { new SendAnimation(this, height(), result); }
};

}  // namespace gaugix
