#pragma once

#include "instruments/button/gxbutton.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the button, each named once and used by both its file entry and its
// editor row.
struct ButtonProperties {
    using B = GXButton;
    static auto ShowDenom() { return Property(&B::ShowDenom, &B::SetShowDenom); }
    static auto ShowSource() { return Property(&B::ShowSource, &B::SetShowSource); }
    static auto Mode() { return Property(&B::ButtonMode, &B::SetButtonMode); }
    static auto FreeText() { return Property(&B::FreeText, &B::SetFreeText); }
    static auto FreeNumber() { return Property(&B::FreeNumber, &B::SetFreeNumber); }
    static auto Font() { return Property(&B::Font, &B::SetFont); }
};

}  // namespace gaugix
