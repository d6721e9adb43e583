// Platforms without a way to set an arbitrary baud rate accept only the standard ones.
#include "ports/serialdevice.h"

namespace gaugix {

bool SetCustomBaud(int, int) {
    return false;
}

}  // namespace gaugix
