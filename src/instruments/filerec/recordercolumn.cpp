/*
 * Sets up a recorder column as a hidden sub-element of any input mode, left out of the display
 * tick.
 */
#include "instruments/filerec/recordercolumn.h"

namespace gaugix {

RecorderColumn::RecorderColumn(GXElement& owner) : GXElement(owner.Hub(), &owner), owner_(owner) {
    IsSubElement = true;
    Mode = InputMode::Any;
    InDisplayList = false;
    RegisterChannels = false;
    hide();
}

}  // namespace gaugix
