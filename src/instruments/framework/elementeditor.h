#pragma once

namespace gaugix {

class GXElement;
class PropertyEditor;

// Opens the property editor on an instrument: the listing of its kind, docked so that it does
// not cover the instrument, re-read whenever the instrument reports a change of itself, and
// forgotten when the instrument is deleted. False when `element` is null or its kind has no
// listing (the editor reports that). User-interface thread.
bool EditElement(PropertyEditor& editor, GXElement* element);

}  // namespace gaugix
