#pragma once

namespace gaugix {

// Anything the hub can list as reader or writer of a channel: in the program these are the
// instruments. The hub never looks inside; it only hands the pointer back to the function
// manager. Lifetime: registrations are dropped by ClearInputs/ClearOutputs (every compile) and
// by Terminal::Unregister before an instrument is destroyed.
class ChannelUser {
  public:
    virtual ~ChannelUser() = default;
};

}  // namespace gaugix
