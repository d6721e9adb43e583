#pragma once

#include <QPointer>

#include <atomic>
#include <string_view>

#include "instruments/framework/gxelement.h"
#include "widgets/sendanimation.h"

namespace gaugix {

// Base of the instruments that send commands: the send rule and the send animation.
class GXAnimElement : public GXElement {
    Q_OBJECT
  public:
    using GXElement::GXElement;

    bool ShowAnim = true;
    void SetShowAnim(bool show) {
        ShowAnim = show;
        UpdateEditFrame();
    }

    // Sends "#" + OutChannel + `payload` + ";" (payload: "F" + number or "S" + text) when the
    // hub is connected, the output compiled and the value `valid`; shows the outcome.
    // User-interface thread.
    SendResult SendCommand(std::string_view payload, bool valid = true);
    // The same through `output` (an output sub-element): its compile state and OutChannel
    // decide, the animation shows on this instrument.
    SendResult SendThrough(const FormulaElement& output, std::string_view payload,
                           bool valid = true);

    // Shows the animation of `type` (if ShowAnim is set) and returns it (null when not shown).
    // User-interface thread.
    SendAnimation* ShowAnimation(SendResult type);
    // The same from any thread: posted to the user-interface thread, and shown only if the
    // instrument is visible then. Posts coalesce like PostToGUI's (the latest type wins), and
    // while a posted bar of the same type still slides no second one starts, so a flood of
    // sends from a port thread costs one event per turn of the event loop and shows as one
    // bar at a time.
    void PostAnimation(SendResult type);

    static constexpr int kBarHeight = 6;

  private:
    std::atomic<SendResult> latestAnimation_{SendResult::Accepted};
    std::atomic<bool> animationPending_{false};
    QPointer<SendAnimation> postedAnimation_;  // user-interface thread
};

}  // namespace gaugix
