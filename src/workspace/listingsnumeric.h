#pragma once

namespace gaugix {

class PropertyEditor;

// Builds (or, after a language switch, re-captions) the listings of the numeric display
// ("GXNUMERICDISP") and the numeric output ("GXNUMERICOUT"). Called once at start-up and again
// after each language switch.
void BuildNumericListings(PropertyEditor& editor);

}  // namespace gaugix
