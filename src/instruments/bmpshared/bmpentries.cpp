/*
 * Adds the file entries the bitmap instruments share to a set in their key order, each key bound
 * to a BmpProperties accessor or one of the common entry helpers.
 */
#include "instruments/bmpshared/bmpentries.h"

#include "instruments/bmpshared/bmpproperties.h"
#include "instruments/framework/elemententries.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/projectfile.h"
#include "project/stringentry.h"

namespace gaugix {

void AddBmpHeadEntries(FLSet& set) {
    using P = BmpProperties;
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
}

void AddPictureFileEntries(FLSet& set, ProjectFile& fileLoad,
                           std::initializer_list<const char*> keys) {
    // fileLoad is captured by reference and asked for the project path only when a name is
    // written, so it must outlive the set.
    const auto file = BmpProperties::PictureFile([&fileLoad] { return fileLoad.ProjectPath(); });
    int number = 1;
    for (const char* key : keys)
        set.Add<StringEntry>(key, file).SetIndex(number++);
}

void AddBmpTailEntries(FLSet& set) {
    set.Add<FontEntry>("font", BmpProperties::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
}

}  // namespace gaugix
