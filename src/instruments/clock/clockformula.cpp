/*
 * Sets up the clock's formula part as a hidden sub-element kept off channels and the display list.
 */
#include "instruments/clock/clockformula.h"

namespace gaugix {

ClockFormula::ClockFormula(GXElement& owner) : GXElement(owner.Hub(), &owner), owner_(owner) {
    IsSubElement = true;
    Mode = InputMode::Formula;
    RegisterChannels = false;
    InDisplayList = false;
    hide();
}

}  // namespace gaugix
