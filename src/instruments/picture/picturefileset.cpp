/*
 * Registers the picture's file section with the shared entries of every instrument and the
 * picture's own, each bound to a property accessor, so loading goes through the instrument's
 * setters and saving through its getters.
 */
#include "instruments/framework/elemententries.h"
#include "instruments/picture/gxpicture.h"
#include "instruments/picture/pictureproperties.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

// The "GXPICTURE" section, keys in the order they are written.
FLSet& GXPicture::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = PictureProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    // The words are in the order of ViewModes, from "fit" for kFit 0 to "orig" for kOriginal 4.
    set.Add<EnumEntry>("viewMode",
                       std::vector<std::string>{"fit", "stretch", "fixWidth", "fixHeight", "orig"},
                       P::ViewMode());
    AddPositionEntry(set);
    AddSizeEntry(set);
    // picQty is added before the picFile family, whose in-use rule compares each number with
    // PicCount.
    set.Add<IntegerEntry>("picQty", P::PicCount());
    // Only the files of the pictures in use are written and read; "picFile1" always is.
    const auto files =
        AddFamily<StringEntry>(set, "picFile", 1, kMaxPictures,
                               P::PictureFile([&fileLoad] { return fileLoad.ProjectPath(); }));
    for (StringEntry* file : files) {
        // For example, with picQty 3 the numbers 1 to 3 are in use and picFile4 to picFile10 are
        // not.
        file->SetInUseWhen(StoredIf<GXPicture>(
            [](const GXPicture& picture, int number) { return number <= picture.PicCount(); }));
    }
    set.Add<RealEntry>("init", P::StartValue());
    set.Add<FontEntry>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
