/*
 * Registers the "GXSHEET" keys for reading and writing a sheet. The factory's sheet from
 * ProvideSheet receives each block read. The name goes through the sheet list's caption with a
 * QString conversion, and the background fields use the ready-made accessors of
 * backgroundproperties.h. The returned set may be extended by the caller.
 */
#include "sheetfileset.h"

#include <cstdint>
#include <string>
#include <vector>

#include "backgroundproperties.h"
#include "fileloader.h"
#include "flecolor.h"
#include "fleenum.h"
#include "fleinteger.h"
#include "flestring.h"
#include "sheet.h"
#include "sheetlist.h"

namespace gaugix {

FLSet& AddSheetFileSet(FileLoad& fileLoad, SheetList& sheets) {
    FLSet& set =
        fileLoad.AddSet("GXSHEET", [&sheets]() -> Persistent* { return &sheets.ProvideSheet(); });
    set.Add<FLEString>(
        "name", Access<Sheet, std::string>(
                    [&sheets](const Sheet& sheet) { return sheets.Caption(sheet).toStdString(); },
                    [&sheets](Sheet& sheet, std::string name) {
                        sheets.SetCaption(sheet, QString::fromStdString(name));
                    }));
    // Only the picture file accessor takes fileLoad; the other background accessors need nothing
    // beyond the sheet.
    set.Add<FLEString>("picFile", PictureFileProperty(fileLoad));
    set.Add<FLEEnum>("picMode",
                     std::vector<std::string>{"stretch", "fixWidth", "fixHeight", "orig"},
                     PictureModeProperty());
    set.Add<FLEInteger>("picWidth", RequestedWidthProperty());
    set.Add<FLEInteger>("picHeight", RequestedHeightProperty());
    set.Add<FLEColor>("bckColor", RunColorProperty());
    set.Add<FLEColor>("editColor", EditColorProperty());
    return set;
}

}  // namespace gaugix
