/*
 * Derives what an instrument that shows, sends or does both needs from its mode: the frame colour
 * of the compile state and the formulas in use, plus the file words for the mode and orientation
 * settings.
 */
#include "instruments/framework/inoutmode.h"

#include "formula/formulaelement.h"
#include "instruments/framework/gxelement.h"

namespace gaugix {

namespace {

// A compiled formula is green, an empty one silver, and any other red.
Color StateColor(const FormulaElement& element) {
    if (element.Compiled) return GXElement::kCompiledColor;
    return element.SourceEmpty ? GXElement::kDefaultFrameColor : GXElement::kErrorColor;
}

}  // namespace

const std::vector<std::string>& InOutModeWords() {
    // The words' positions match the enum values 0, 1 and 2.
    static const std::vector<std::string> words{"in", "out", "inOut"};
    return words;
}

const std::vector<std::string>& OrientationWords() {
    static const std::vector<std::string> words{"horz", "vert"};
    return words;
}

Color InOutCompileColor(bool disabled, int mode, const FormulaElement& input,
                        const FormulaElement& output) {
    if (disabled) return GXElement::kDefaultFrameColor;
    if (mode == kModeIn) return StateColor(input);
    if (mode == kModeOut) return StateColor(output);
    // Only inOut reaches here.
    if (input.SourceEmpty && output.SourceEmpty) return GXElement::kDefaultFrameColor;
    // An empty side counts as fine. For example, a compiled input with an empty output gives
    // green, while a failed input with a compiled output gives red.
    const bool inputFine = input.Compiled || input.SourceEmpty;
    const bool outputFine = output.Compiled || output.SourceEmpty;
    return inputFine && outputFine ? GXElement::kCompiledColor : GXElement::kErrorColor;
}

std::vector<const GXElement*> InOutFormulas(int mode, const GXElement& input,
                                            const GXElement& output) {
    std::vector<const GXElement*> formulas;
    // In inOut both formulas are listed, the input first.
    if (ShowsInput(mode)) formulas.push_back(&input);
    if (SendsOutput(mode)) formulas.push_back(&output);
    return formulas;
}

}  // namespace gaugix
