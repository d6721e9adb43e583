#pragma once

#include <string>
#include <vector>

#include "project/valuetypes.h"

namespace gaugix {

class FormulaElement;
class GXElement;

// The modes of the instruments that show a value, send one, or both (analog display and
// slider, bargraph), as the files and the pages number them.
enum InOutMode : int { kModeIn = 0, kModeOut = 1, kModeInOut = 2 };

// The mode's file words: "in", "out", "inOut".
const std::vector<std::string>& InOutModeWords();
// The orientation's file words: "horz", "vert" (false, true).
const std::vector<std::string>& OrientationWords();
inline bool ShowsInput(int mode) {
    return mode != kModeOut;
}
inline bool SendsOutput(int mode) {
    return mode != kModeIn;
}

// The frame colour that shows the compile state of such an instrument: silver when disabled;
// in mode "in" by the input's state, in "out" by the output's, in "inOut" silver when both are
// empty, green when each is compiled or empty, else red.
Color InOutCompileColor(bool disabled, int mode, const FormulaElement& input,
                        const FormulaElement& output);

// The formulas such an instrument uses in `mode`: the input in "in", the output in "out", both
// in "inOut".
std::vector<const GXElement*> InOutFormulas(int mode, const GXElement& input,
                                            const GXElement& output);

}  // namespace gaugix
