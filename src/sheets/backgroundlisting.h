#pragma once

namespace gaugix {

class ProjectFile;
class PropertyEditor;
class Sheet;

// The listing "Blatthintergrund" of a sheet's background: run and edit colour, picture mode,
// picture size and picture file. Registered at start-up (and again after a language switch),
// built when first opened; opened by the ribbon's "Hintergrund" for the current sheet.
// `fileLoad` must outlive the editor.
void BuildBackgroundListing(PropertyEditor& editor, const ProjectFile& fileLoad);
void OpenBackgroundListing(PropertyEditor& editor, Sheet& sheet);

}  // namespace gaugix
