#pragma once

#include <QWidget>

#include <cstdint>

#include "project/valuetypes.h"

namespace gaugix {

// The lamps of an LED bar: BitCount lamps side by side, bit 0 at the right, each lit in
// LightColor when its bit of BarValue is set and in OffColor otherwise, with 2-pixel gaps in
// BarBackColor between them and at both ends. Lamps share the width evenly; the pixels left
// over go one each to the lamps from the right.
//
// A child of its instrument, which owns it; user-interface thread only.
class LEDBar : public QWidget {
    Q_OBJECT
  public:
    explicit LEDBar(QWidget* parent = nullptr);

    static constexpr int kMinBits = 2;
    static constexpr int kMaxBits = 32;
    static constexpr int kGap = 2;

    Color BarBackColor() const { return barBackColor_; }
    void SetBarBackColor(Color color);
    Color LightColor() const { return lightColor_; }
    void SetLightColor(Color color);
    Color OffColor() const { return offColor_; }
    void SetOffColor(Color color);
    // Held to 2 .. 32.
    int BitCount() const { return bitCount_; }
    void SetBitCount(int count);
    // Not negative; bits 31 and up together light the lamp of bit 31.
    std::int64_t BarValue() const { return barValue_; }
    void SetBarValue(std::int64_t value);
    bool BitLit(int bit) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Color barBackColor_ = 0x00C0C0C0;
    Color lightColor_ = 0x0011BCEE;
    Color offColor_ = 0x00064B5F;
    int bitCount_ = 8;
    std::int64_t barValue_ = 0;
};

}  // namespace gaugix
