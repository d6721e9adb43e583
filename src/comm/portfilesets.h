#pragma once

#include <vector>

#include "setfile.h"

namespace gaugix {

class FileLoad;
class FLSet;
class GXPort;
class PortList;

// The project-file sets of the three port kinds: "GXCOMPORT", "GXUDPPORT" and "GXURLPORT".
// Registered once at start-up; a block read from a project file appends a new port of its kind
// to the port list. The URL port's password is written with an empty value (it is never
// stored in the clear); a password found in an older file is still taken.
// User-interface thread only. The sets live in the FileLoad registry.
class PortFileSets {
  public:
    PortFileSets(FileLoad& fileLoad, PortList& ports);

    // One block per port, in port-list order, for saving a project.
    std::vector<SetBlock> Blocks(const PortList& ports) const;
    const FLSet* SetFor(const GXPort& port) const;

  private:
    FLSet* com_ = nullptr;
    FLSet* udp_ = nullptr;
    FLSet* url_ = nullptr;
};

}  // namespace gaugix
