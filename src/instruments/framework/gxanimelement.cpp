/*
 * Sends instrument commands through the hub and shows each outcome as a send animation, either
 * directly on the user-interface thread or posted from any other thread.
 */
#include "instruments/framework/gxanimelement.h"

#include <string>

#include "comm/terminal.h"

namespace gaugix {

SendResult GXAnimElement::SendCommand(std::string_view payload, bool valid) {
    return SendThrough(*this, payload, valid);
}

SendResult GXAnimElement::SendThrough(const FormulaElement& output, std::string_view payload,
                                      bool valid) {
    SendResult result = SendResult::NotAccepted;
    // Disconnected counts as not accepted; an uncompiled output or an invalid value counts as
    // invalid, which is checked only while connected.
    if (!Hub().Connected.load()) {
        result = SendResult::NotAccepted;
    } else if (!output.Compiled || !valid) {
        result = SendResult::Invalid;
    } else {
        // Example: OutChannel 5 and payload "F1.5" give "#5F1.5;".
        std::string command = "#" + std::to_string(output.OutChannel);
        command.append(payload);
        command += ';';
        result =
            Hub().Send(output.OutChannel, command) ? SendResult::Accepted : SendResult::NotAccepted;
    }
    // Every outcome is shown, a refusal as well as a send.
    ShowAnimation(result);
    return result;
}

SendAnimation* GXAnimElement::ShowAnimation(SendResult type) {
    return ShowAnim ? new SendAnimation(this, kBarHeight, type) : nullptr;
}

void GXAnimElement::PostAnimation(SendResult type) {
    latestAnimation_.store(type, std::memory_order_release);
    // Only the first post since the last queued call runs ran queues a new one; later posts only
    // replace the stored type.
    if (animationPending_.exchange(true, std::memory_order_acq_rel)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before reading, as in PostToGUI: a later post is never left behind.
            animationPending_.store(false, std::memory_order_release);
            const SendResult latest = latestAnimation_.load(std::memory_order_acquire);
            // On a hidden instrument the post is dropped, not kept for later.
            if (!isVisible()) return;
            // While the last posted bar of the same type is still showing, no second one starts.
            if (postedAnimation_ && !postedAnimation_->isHidden() &&
                postedAnimation_->Type() == latest) {
                return;
            }
            postedAnimation_ = ShowAnimation(latest);
        },
        Qt::QueuedConnection);
}

}  // namespace gaugix
