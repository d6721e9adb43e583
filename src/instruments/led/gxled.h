#pragma once

#include <QString>

#include <array>

#include "instruments/led/lampelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "LED-Anzeige": a lamp that shows its value as one of up to ten light colours, or its night
// colour at 0 and below. Value v with n colours in use lights colour k for k - 1 < v <= k
// (k = 1 .. n - 1), colour n above n - 1.
// Design name: GXLED.
class GXLED : public LampElement {
    Q_OBJECT
  public:
    GXLED(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXLED";
    static constexpr int kKind = 9;
    static constexpr int kMaxColors = 10;
    // Index 0 is the night colour, 1 .. 10 the light colours.
    static constexpr std::array<Color, kMaxColors + 1> kDefaultColors = {
        0x00001122, 0x0007F113, 0x000000FF, 0x0000FFFF, 0x000080FF, 0x00FF5413,
        0x008000FF, 0x00FFFF00, 0x00008080, 0x00008000, 0x00F5F5F5};
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new LED on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // The index of the colour shown for `value` with `count` light colours in use: 0 (night)
    // up to `count`. Not-a-number shows the night colour.
    static int ColorIndex(double value, int count);

    // Colour `index` (0 night, 1 .. 10 light); other indices read as black and are not written.
    Color LedColor(int index) const;
    void SetLedColor(int index, Color color);
    // Number of light colours in use, 1 .. 10.
    int ColorCount() const { return colorCount_; }
    void SetColorCount(int count);
    // Whether colour `index` is in use: the night colour and the first ColorCount light
    // colours. Only these are written to and read from files and offered on the property
    // page. A file's colours beyond its count are not read, so raising the count later shows
    // the default colours there.
    bool ColorInUse(int index) const { return index >= 0 && index <= colorCount_; }

    // Shows the colour of the current value. Changed stays set, so every refresh tick after
    // the first value shows it again.
    void UpdateDisplay() override;

  private:
    std::array<Color, kMaxColors + 1> colors_ = kDefaultColors;
    int colorCount_ = 1;
};

}  // namespace gaugix
