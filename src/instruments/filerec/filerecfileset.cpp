// The file section of the file recorder.
#include "instruments/filerec/filerecproperties.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/framework/elemententries.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/integerentry.h"
#include "project/stringentry.h"

namespace gaugix {

// The "GXFILEREC" section, keys in the order they are written. The sources of the further
// columns are written only for the columns in use; unused ones keep theirs in memory.
FLSet& GXFileRec::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = FileRecProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<IntegerEntry>("channelQty", P::ChannelCount());
    AddSourceEntry(set);
    for (StringEntry* source :
         AddFamily<StringEntry>(set, "source", 2, kMaxChannels, P::ColumnSource())) {
        source->SetStoredWhen(StoredIf<GXFileRec>([](const GXFileRec& recorder, int number) {
            return number <= recorder.ChannelCount();
        }));
    }
    set.Add<BoolEntry>("showDenom", P::ShowName());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<StringEntry>("file", P::FileName());
    set.Add<BoolEntry>("ordinal", P::Ordinal());
    set.Add<BoolEntry>("timestamp", P::Timestamp());
    set.Add<BoolEntry>("csvfile", P::Csv());
    set.Add<BoolEntry>("hideInRun", P::HideInRun());
    return set;
}

}  // namespace gaugix
