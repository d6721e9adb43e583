/*
 * Sets up a chart's hidden, non-displayed input as a sub-element sharing its owner's hub, with the
 * given mode and channel registration.
 */
#include "instruments/chartcore/chartinput.h"

namespace gaugix {

ChartInput::ChartInput(GXElement& owner, InputMode mode, bool registerChannels,
                       std::function<bool()> active)
    : AttachedGXElement(owner.Hub(), &owner), owner_(owner), active_(std::move(active)) {
    IsSubElement = true;
    Mode = mode;
    RegisterChannels = registerChannels;
    InDisplayList = false;
    hide();
}

}  // namespace gaugix
