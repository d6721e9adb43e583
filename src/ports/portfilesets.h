#pragma once

#include <vector>

#include "project/setfile.h"

namespace gaugix {

class ProjectFile;
class FLSet;
class DevicePort;
class PortList;

// The project-file sets of the port kinds: "GXCOMPORT", "GXUDPPORT", "GXURLPORT", "GXTCPPORT"
// "GXMQTTPORT" and "GXREPLAYPORT" (a project without a replay port has no such block).
// Registered once at start-up; a block read from a project file appends a new port of its kind
// to the port list. The URL and MQTT ports' passwords are written with an empty value (they are
// never stored in the clear); a password found in a file is still taken. "autoReconnect" is
// written only when switched on.
// User-interface thread only. The sets live in the ProjectFile registry.
class PortFileSets {
  public:
    PortFileSets(ProjectFile& fileLoad, PortList& ports);

    // One block per port, in port-list order, for saving a project.
    std::vector<SetBlock> Blocks(const PortList& ports) const;
    const FLSet* SetFor(const DevicePort& port) const;

  private:
    FLSet* com_ = nullptr;
    FLSet* udp_ = nullptr;
    FLSet* url_ = nullptr;
    FLSet* tcp_ = nullptr;
    FLSet* mqtt_ = nullptr;
    FLSet* replay_ = nullptr;
};

}  // namespace gaugix
