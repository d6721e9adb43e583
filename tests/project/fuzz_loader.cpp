// libFuzzer entry for the project loader: any input must load without a fault, and what was
// loaded must write and read back. Built only with -DGAUGIX_FUZZ=ON and clang.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "project/linewriter.h"
#include "project/setfile.h"
#include "testkinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gaugix;
    SetFileLimits limits;
    limits.maxBlocks = 200;
    limits.maxLineLength = 4096;
    test::TestWorkspace ws(limits);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadSetStream(in, ws.load.Sets(), limits);

    // The first sheet is always written, so the copy may hold one block more than was read.
    std::istringstream again(RenderSetFile(ws.Blocks()));
    limits.maxBlocks += 1;
    test::TestWorkspace reloaded(limits);
    ReadSetStream(again, reloaded.load.Sets(), limits);
    if (reloaded.gauges.size() != ws.gauges.size()) __builtin_trap();
    return 0;
}
