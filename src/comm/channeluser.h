#pragma once

namespace gaugix {

// Anything the hub can list as reader or writer of a channel: in the program these are the
// instruments. The hub never looks inside; it only hands the pointer back to the function
// manager. Lifetime: registrations are dropped by ClearInputs/ClearOutputs (every compile) and
// by Terminal::Unregister before an instrument is destroyed.
class ChannelUser {
  public:
    virtual ~ChannelUser() = default;

  private:
    friend class Terminal;
    // Whether the user may stand in the hub's reader or writer lists; kept by the hub under
    // its receive lock, so that unregistering a user that was never listed costs nothing.
    mutable bool inputListed_ = false;
    mutable bool outputListed_ = false;
};

}  // namespace gaugix
