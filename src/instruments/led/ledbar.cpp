#include "instruments/led/ledbar.h"

#include <QPainter>

#include <algorithm>

#include "widgets/colors.h"

namespace gaugix {

LEDBar::LEDBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LEDBar::SetBarBackColor(Color color) {
    barBackColor_ = color & 0x00FFFFFF;
    update();
}

void LEDBar::SetLightColor(Color color) {
    lightColor_ = color & 0x00FFFFFF;
    update();
}

void LEDBar::SetOffColor(Color color) {
    offColor_ = color & 0x00FFFFFF;
    update();
}

void LEDBar::SetBitCount(int count) {
    bitCount_ = std::clamp(count, kMinBits, kMaxBits);
    update();
}

void LEDBar::SetBarValue(std::int64_t value) {
    value = std::max<std::int64_t>(value, 0);
    if (value == barValue_) return;
    barValue_ = value;
    update();
}

bool LEDBar::BitLit(int bit) const {
    if (bit < 0 || bit >= bitCount_) return false;
    if (bit == 31) return (barValue_ >> 31) != 0;
    return ((barValue_ >> bit) & 1) != 0;
}

// Each pixel once: the lamps and the gaps between them, then what is left at the left end.
void LEDBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QColor back = ToQColor(barBackColor_);
    // The lamps' share of the width, a gap at either end as between them; a bar too narrow
    // for the gaps has lamps of no width.
    const int room = std::max(0, w - kGap * (bitCount_ + 1));
    const int lampWidth = room / bitCount_;
    const int extra = room % bitCount_;
    const QColor light = ToQColor(lightColor_);
    const QColor off = ToQColor(offColor_);
    int right = w - kGap;  // the lamp's columns end here, exclusive
    painter.fillRect(right, 0, w - right, h, back);
    for (int bit = 0; bit < bitCount_ && right > 0; ++bit) {
        const int lamp = lampWidth + (bit < extra ? 1 : 0);
        painter.fillRect(right - lamp, 0, lamp, h, BitLit(bit) ? light : off);
        right -= lamp;
        painter.fillRect(right - kGap, 0, kGap, h, back);
        right -= kGap;
    }
    if (right > 0) painter.fillRect(0, 0, right, h, back);
}

}  // namespace gaugix
