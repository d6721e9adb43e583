/*
 * Builds the hidden output part as a child of its owner, sharing the owner's hub, and keeps it out
 * of the display list.
 */
#include "instruments/framework/outputelement.h"

namespace gaugix {

OutputElement::OutputElement(GXElement& owner) : GXElement(owner.Hub(), &owner), owner_(owner) {
    IsSubElement = true;
    Mode = InputMode::Output;
    InDisplayList = false;
    hide();
}

}  // namespace gaugix
