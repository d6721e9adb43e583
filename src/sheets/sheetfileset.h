#pragma once

namespace gaugix {

class ProjectFile;
class FLSet;
class SheetList;

// Registers the project-file set "GXSHEET" with the keys "name", "picFile", "picMode",
// "picWidth", "picHeight", "bckColor" and "editColor", in that order. Its provider is the sheet
// list's ProvideSheet (the first block of a load reuses the first sheet). A picture file is
// looked up next to the project when its stored name is not found as it stands.
// `fileLoad` and `sheets` must outlive the set's use. User-interface thread only.
FLSet& AddSheetFileSet(ProjectFile& fileLoad, SheetList& sheets);

}  // namespace gaugix
