// The file section of the file recorder.
#include "elemententries.h"
#include "filerecproperties.h"
#include "flebool.h"
#include "fleinteger.h"
#include "flestring.h"
#include "flset.h"
#include "gxfilerec.h"

namespace gaugix {

// The "GXFILEREC" section, keys in the order they are written. The sources of the further
// columns are written only for the columns in use; unused ones keep theirs in memory.
FLSet& GXFileRec::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = FileRecProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEInteger>("channelQty", P::ChannelCount());
    AddSourceEntry(set);
    for (FLEString* source :
         AddFamily<FLEString>(set, "source", 2, kMaxChannels, P::ColumnSource())) {
        source->SetStoredWhen(StoredIf<GXFileRec>([](const GXFileRec& recorder, int number) {
            return number <= recorder.ChannelCount();
        }));
    }
    set.Add<FLEBool>("showDenom", P::ShowName());
    set.Add<FLEBool>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEString>("file", P::FileName());
    set.Add<FLEBool>("ordinal", P::Ordinal());
    set.Add<FLEBool>("timestamp", P::Timestamp());
    set.Add<FLEBool>("csvfile", P::Csv());
    set.Add<FLEBool>("hideInRun", P::HideInRun());
    return set;
}

}  // namespace gaugix
