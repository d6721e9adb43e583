#pragma once

#include <functional>

#include "instruments/framework/attachedgxelement.h"

namespace gaugix {

// A hidden input of a chart: a curve's formula or the control channel. Compiled with the
// chart's other elements and disabled whenever the chart is, or while `active` says the chart
// does not use it (curves beyond the number in use). A child of its chart, deleted with it.
// Values arrive through OnValue/OnText (AttachedGXElement), possibly in a port thread.
class ChartInput : public AttachedGXElement {
    Q_OBJECT
  public:
    ChartInput(GXElement& owner, InputMode mode, bool registerChannels,
               std::function<bool()> active);

    const char* FileSection() const override { return owner_.FileSection(); }
    void BeforeCompile() override { Disabled = owner_.Disabled || !active_(); }

  private:
    GXElement& owner_;
    std::function<bool()> active_;
};

}  // namespace gaugix
