#include "elemententries.h"
#include "flebool.h"
#include "fleenum.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flereal.h"
#include "flestring.h"
#include "flset.h"
#include "gxpicture.h"
#include "pictureproperties.h"

namespace gaugix {

// The "GXPICTURE" section, keys in the order they are written.
FLSet& GXPicture::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = PictureProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEBool>("showDenom", P::ShowDenom());
    set.Add<FLEBool>("showSource", P::ShowSource());
    set.Add<FLEEnum>("viewMode",
                     std::vector<std::string>{"fit", "stretch", "fixWidth", "fixHeight", "orig"},
                     P::ViewMode());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEInteger>("picQty", P::PicCount());
    // Only the files of the pictures in use are written; "picFile1" always is.
    const auto files =
        AddFamily<FLEString>(set, "picFile", 1, kMaxPictures,
                             P::PictureFile([&fileLoad] { return fileLoad.ProjectPath(); }));
    for (FLEString* file : files) {
        file->SetStoredWhen(StoredIf<GXPicture>(
            [](const GXPicture& picture, int number) { return number <= picture.PicCount(); }));
    }
    set.Add<FLEReal>("init", P::StartValue());
    set.Add<FLEFont>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
