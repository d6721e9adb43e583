#pragma once

#include "outcommand.h"

namespace gaugix::devsim {

// Where the simulator's commands go: the link to the peer.
class CommandSink {
  public:
    virtual ~CommandSink() = default;
    // Takes one command for the peer. Returns false when the link refused it (it is dropped).
    virtual bool Offer(OutCommand command) = 0;
};

}  // namespace gaugix::devsim
