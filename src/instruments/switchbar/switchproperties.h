#pragma once

#include <string>

#include "instruments/switchbar/gxswitch.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the switch bar, each named once and used by both its file entry and its
// editor row.
struct SwitchProperties {
    using S = GXSwitch;
    static auto ShowDenom() { return Property(&S::ShowDenom, &S::SetShowDenom); }
    static auto ShowSource() { return Property(&S::ShowSource, &S::SetShowSource); }
    // 0 horizontal, 1 vertical.
    static auto Orientation() { return AsIndex(Property(&S::Vertical, &S::SetVertical)); }
    static auto Mode() { return Property(&S::SwitchMode, &S::SetSwitchMode); }
    static auto SwitchCount() { return Property(&S::SwitchCount, &S::SetSwitchCount); }
    // The caption of the switch given by the index ("caption0" .. "caption9").
    static auto Caption() {
        return Access<S, std::string>(
            [](const S& bar, int index) { return bar.Caption(index); },
            [](S& bar, int index, std::string text) { bar.SetCaption(index, text); });
    }
    static auto Font() { return Property(&S::Font, &S::SetFont); }
};

}  // namespace gaugix
