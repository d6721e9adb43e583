/*
 * Registers how a sheet is read from and written to a project file. A "GXSHEET" set is added to
 * the FileLoad, and its factory hands over the sheet from SheetList::ProvideSheet as the object
 * that each block's keys go into. Each key is then bound to a getter and setter pair through
 * Access. The name passes through the sheet list's caption with a QString conversion, and the
 * picture and colour keys go to the sheet's background. The lambdas keep references to fileLoad
 * and sheets, so both must outlive the returned set, which the caller may extend.
 */
#include "sheetfileset.h"

#include <cstdint>
#include <string>
#include <vector>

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
    set.Add<FLEString>("picFile",
                       Access<Sheet, std::string>(
                           [](const Sheet& sheet) { return sheet.Background().PictureFile(); },
                           [&fileLoad](Sheet& sheet, std::string file) {
                               // The project path is read each time a file name is set, not once
                               // at registration, so it is the path of the project being loaded at
                               // that moment.
                               sheet.Background().SetPictureFile(std::move(file),
                                                                 fileLoad.ProjectPath());
                           }));
    // The file holds the mode as one of these four words, while the sheet keeps it as an int32.
    set.Add<FLEEnum>(
        "picMode", std::vector<std::string>{"stretch", "fixWidth", "fixHeight", "orig"},
        Access<Sheet, std::int32_t>(
            [](const Sheet& sheet) { return sheet.Background().PictureMode(); },
            [](Sheet& sheet, std::int32_t mode) { sheet.Background().SetPictureMode(mode); }));
    set.Add<FLEInteger>(
        "picWidth",
        Access<Sheet, std::int32_t>(
            [](const Sheet& sheet) { return sheet.Background().RequestedWidth(); },
            [](Sheet& sheet, std::int32_t width) { sheet.Background().SetRequestedWidth(width); }));
    set.Add<FLEInteger>("picHeight",
                        Access<Sheet, std::int32_t>(
                            [](const Sheet& sheet) { return sheet.Background().RequestedHeight(); },
                            [](Sheet& sheet, std::int32_t height) {
                                sheet.Background().SetRequestedHeight(height);
                            }));
    set.Add<FLEColor>(
        "bckColor", Access<Sheet, Color>(
                        [](const Sheet& sheet) { return sheet.Background().RunColor(); },
                        [](Sheet& sheet, Color color) { sheet.Background().SetRunColor(color); }));
    set.Add<FLEColor>(
        "editColor",
        Access<Sheet, Color>(
            [](const Sheet& sheet) { return sheet.Background().EditColor(); },
            [](Sheet& sheet, Color color) { sheet.Background().SetEditColor(color); }));
    return set;
}

}  // namespace gaugix
