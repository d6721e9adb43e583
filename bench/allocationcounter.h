#pragma once

namespace gaugix::bench {

// Heap allocations made by the whole program so far. Linking allocationcounter.cpp replaces
// the global operator new to count them, so a benchmark can show that a path allocates nothing.
long long AllocationCount();

}  // namespace gaugix::bench
