#include "gxport.h"

#include "portlist.h"

namespace gaugix {

bool GXPort::ConnectTail() {
    if (!Connected.load()) Disconnect();
    const bool connected = Connected.load();
    if (indicator_ != nullptr) indicator_->ShowResult(connected);
    if (list_ != nullptr) list_->ProcessEventsDuringTest();
    return connected;
}

}  // namespace gaugix
