#pragma once

#include "instruments/stringsend/gxstringsend.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the string sender, each named once and used by both its file entry and its
// editor row.
struct StringSendProperties {
    using S = GXStringSend;
    static auto ShowName() { return Property(&S::ShowName, &S::SetShowName); }
    static auto ShowSource() { return Property(&S::ShowSource, &S::SetShowSource); }
    static auto EditText() { return Property(&S::EditText, &S::SetEditText); }
    static auto EditBackColor() { return Property(&S::EditBackColor, &S::SetEditBackColor); }
    static auto Font() { return Property(&S::Font, &S::SetFont); }
};

}  // namespace gaugix
