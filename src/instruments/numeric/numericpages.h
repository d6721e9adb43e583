#pragma once

class QString;

namespace gaugix {

class PropertyEditor;

// The property pages of the numeric display ("GXNUMERICDISP") and the numeric output
// ("GXNUMERICOUT"), titled `title`. Run once at start-up and again after each language switch.
void BuildNumericDispPage(PropertyEditor& editor, const QString& title);
void BuildNumericOutPage(PropertyEditor& editor, const QString& title);

}  // namespace gaugix
