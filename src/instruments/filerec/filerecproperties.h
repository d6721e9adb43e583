#pragma once

#include "instruments/filerec/gxfilerec.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the file recorder, each named once and used by both its file entry and its
// editor row.
struct FileRecProperties {
    using R = GXFileRec;
    static auto ChannelCount() { return Property(&R::ChannelCount, &R::SetChannelCount); }
    // The source of the column whose number is the index handed in (2..10).
    static Accessor<std::string> ColumnSource() {
        return Access<R, std::string>(
            [](const R& recorder, int number) { return recorder.ColumnSource(number); },
            [](R& recorder, int number, std::string source) {
                recorder.SetColumnSource(number, source);
            });
    }
    static auto ShowName() { return Property(&R::ShowName, &R::SetShowName); }
    static auto ShowSource() { return Property(&R::ShowSource, &R::SetShowSource); }
    static auto FileName() { return Property(&R::FileName, &R::SetFileName); }
    static auto Ordinal() { return Property(&R::Ordinal, &R::SetOrdinal); }
    static auto Timestamp() { return Property(&R::Timestamp, &R::SetTimestamp); }
    static auto Csv() { return Property(&R::Csv, &R::SetCsv); }
    static auto HideInRun() { return Property(&R::HidesInRun, &R::SetHideInRun); }
};

}  // namespace gaugix
