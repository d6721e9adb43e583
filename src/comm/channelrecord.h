#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace gaugix {

class ChannelUser;

// One channel record of the hub's store.
// Value: written only inside the hub's receive lock (and by ResetValues); an atomic so that
// readers outside the lock (displays, the channel table) never see a torn value.
// Text, Inputs, Outputs: read and written inside the receive lock only.
// Design name: ChannelRecord.
struct ChannelRecord {
    std::atomic<double> Value{0.0};
    std::string Text;
    std::vector<ChannelUser*> Inputs;   // readers, each at most once, in registration order
    std::vector<ChannelUser*> Outputs;  // writers
};

}  // namespace gaugix
