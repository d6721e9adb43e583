/*
 * Registers the sheet's project-file set. Each GXSHEET block asks the sheet list for a sheet to
 * fill, and its keys go to the tab caption and to the shared background accessors. The file and
 * the background page therefore read and write the same values.
 */
#include "sheets/sheetfileset.h"

#include <cstdint>
#include <string>
#include <vector>

#include "project/colorentry.h"
#include "project/enumentry.h"
#include "project/integerentry.h"
#include "project/projectfile.h"
#include "project/stringentry.h"
#include "sheets/backgroundproperties.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"

namespace gaugix {

FLSet& AddSheetFileSet(ProjectFile& fileLoad, SheetList& sheets) {
    // The provider is called once per GXSHEET block read, and the block's keys are then applied to
    // the sheet it returns.
    FLSet& set =
        fileLoad.AddSet("GXSHEET", [&sheets]() -> Persistent* { return &sheets.ProvideSheet(); });
    set.Add<StringEntry>(
        "name", Access<Sheet, std::string>(
                    [&sheets](const Sheet& sheet) { return sheets.Caption(sheet).toStdString(); },
                    [&sheets](Sheet& sheet, std::string name) {
                        // The caption lives in the tab strip, not in the sheet, so the sheet list
                        // looks it up by the sheet's index.
                        sheets.SetCaption(sheet, QString::fromStdString(name));
                    }));
    set.Add<StringEntry>("picFile", PictureFileProperty(fileLoad));
    set.Add<EnumEntry>("picMode",
                       std::vector<std::string>{"stretch", "fixWidth", "fixHeight", "orig"},
                       PictureModeProperty());
    // The file stores the requested size, never the shown one, so a size derived from the picture
    // mode is not written back as if the user had chosen it.
    set.Add<IntegerEntry>("picWidth", RequestedWidthProperty());
    set.Add<IntegerEntry>("picHeight", RequestedHeightProperty());
    set.Add<ColorEntry>("bckColor", RunColorProperty());
    set.Add<ColorEntry>("editColor", EditColorProperty());
    return set;
}

}  // namespace gaugix
