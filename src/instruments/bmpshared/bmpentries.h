#pragma once

#include <initializer_list>

namespace gaugix {

class ProjectFile;
class FLSet;

// The file entries the three bitmap instruments share, each group added where the kind's key
// order puts it. No kind writes "size": it always follows the main picture.

// "disabled", "denom", "source", "showDenom", "showSource", "position".
void AddBmpHeadEntries(FLSet& set);
// One text entry per picture, `keys` in picture order ("fileImage1", ...). Relative names are
// read from the project directory of `fileLoad`.
void AddPictureFileEntries(FLSet& set, ProjectFile& fileLoad,
                           std::initializer_list<const char*> keys);
// "font", "frameColor", "framewidth", "showAnim".
void AddBmpTailEntries(FLSet& set);

}  // namespace gaugix
