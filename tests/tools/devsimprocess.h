#pragma once

#include <string>
#include <vector>

#include "support/childprocess.h"

namespace gaugix::testing {

// The real gaugix-devsim binary started by a test.
class DevsimProcess : public ChildProcess {
  public:
    explicit DevsimProcess(const std::vector<std::string>& args)
        : ChildProcess(GAUGIX_DEVSIM_PATH, args) {}
};

}  // namespace gaugix::testing
