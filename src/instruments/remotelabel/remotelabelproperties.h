#pragma once

#include "instruments/remotelabel/gxremotelabel.h"
#include "project/accessor.h"

namespace gaugix {

// The remote label's own property, named once and used by both the file entry and the editor
// row. Everything else it has is common (elementproperties.h).
struct RemoteLabelProperties {
    using L = GXRemoteLabel;
    static auto Font() { return Property(&L::Font, &L::SetFont); }
};

}  // namespace gaugix
