/*
 * Opens the property editor on an element's file section, re-read whenever the element emits
 * editFrameChanged.
 */
#include "instruments/framework/elementeditor.h"

#include "instruments/framework/gxelement.h"
#include "propertyeditor/propertyeditor.h"

namespace gaugix {

bool EditElement(PropertyEditor& editor, GXElement* element) {
    if (element == nullptr) return false;
    return editor.ShowFor(element->FileSection(), *element, *element, &GXElement::editFrameChanged);
}

}  // namespace gaugix
