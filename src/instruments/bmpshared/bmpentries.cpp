#include "bmpentries.h"

#include "bmpproperties.h"
#include "elemententries.h"
#include "fileloader.h"
#include "flebool.h"
#include "flefont.h"
#include "flestring.h"
#include "flset.h"

namespace gaugix {

void AddBmpHeadEntries(FLSet& set) {
    using P = BmpProperties;
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEBool>("showDenom", P::ShowDenom());
    set.Add<FLEBool>("showSource", P::ShowSource());
    AddPositionEntry(set);
}

void AddPictureFileEntries(FLSet& set, FileLoad& fileLoad,
                           std::initializer_list<const char*> keys) {
    const auto file = BmpProperties::PictureFile([&fileLoad] { return fileLoad.ProjectPath(); });
    int number = 1;
    for (const char* key : keys)
        set.Add<FLEString>(key, file).SetIndex(number++);
}

void AddBmpTailEntries(FLSet& set) {
    set.Add<FLEFont>("font", BmpProperties::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
}

}  // namespace gaugix
