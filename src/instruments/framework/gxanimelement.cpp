#include "gxanimelement.h"

#include <string>

#include "terminal.h"

namespace gaugix {

SendResult GXAnimElement::SendCommand(std::string_view payload, bool valid) {
    return SendThrough(*this, payload, valid);
}

SendResult GXAnimElement::SendThrough(const FormulaElement& output, std::string_view payload,
                                      bool valid) {
    SendResult result = SendResult::NotAccepted;
    if (!Hub().Connected.load()) {
        result = SendResult::NotAccepted;
    } else if (!output.Compiled || !valid) {
        result = SendResult::Invalid;
    } else {
        std::string command = "#" + std::to_string(output.OutChannel);
        command.append(payload);
        command += ';';
        result =
            Hub().Send(output.OutChannel, command) ? SendResult::Accepted : SendResult::NotAccepted;
    }
    ShowAnimation(result);
    return result;
}

void GXAnimElement::ShowAnimation(SendResult type) {
    if (ShowAnim) new Anim(this, kBarHeight, type);
}

void GXAnimElement::PostAnimation(SendResult type) {
    QMetaObject::invokeMethod(
        this,
        [this, type] {
            if (isVisible()) ShowAnimation(type);
        },
        Qt::QueuedConnection);
}

}  // namespace gaugix
