#pragma once

#include <cstdint>
#include <string>

#include "project/accessor.h"
#include "project/valuetypes.h"

namespace gaugix {

class ProjectFile;

// The properties of a sheet's background, each named once and used by both the "GXSHEET" file
// entries and the background page. Objects are sheets.
Accessor<Color> RunColorProperty();
Accessor<Color> EditColorProperty();
Accessor<std::int32_t> PictureModeProperty();
// The picture file; a name written is taken relative to the project path of `fileLoad`, which
// must outlive the accessor.
Accessor<std::string> PictureFileProperty(const ProjectFile& fileLoad);
// The size the user asked for (stored in the file).
Accessor<std::int32_t> RequestedWidthProperty();
Accessor<std::int32_t> RequestedHeightProperty();
// The size shown by the page: the requested one where the mode lets the user choose it, the
// derived one elsewhere; writing it changes the requested size only where it is editable.
Accessor<std::int32_t> ShownWidthProperty();
Accessor<std::int32_t> ShownHeightProperty();

}  // namespace gaugix
