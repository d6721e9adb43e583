#pragma once

#include <string>
#include <string_view>

namespace gaugix::devsim {

// Why a command is sent: live signals may be dropped or replaced by newer values when the link
// is busy; reactions answer the peer and are kept.
enum class Origin { Signal, Reaction };

// One command for the peer, with the channel it is on.
struct OutCommand {
    int channel = 0;
    std::string text;  // "#10F1.5;"
    Origin origin = Origin::Signal;
};

// "#" + channel + "F" + the number as Gaugix writes it (with ".") + ";".
OutCommand NumberCommand(int channel, double value, Origin origin = Origin::Signal);
// "#" + channel + "S" + text + ";", text as it stands.
OutCommand TextCommand(int channel, std::string_view text, Origin origin = Origin::Signal);

}  // namespace gaugix::devsim
