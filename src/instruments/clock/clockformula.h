#pragma once

#include "instruments/framework/gxelement.h"

namespace gaugix {

// The hidden formula part of the clocked output: its source is the formula ("time()",
// "ans()+1"), compiled as a numeric formula but never registered on channels, because the clock
// evaluates it on its own timer and nowhere else. Its stored value is the result of the last
// evaluation, which "ans()" reads at the next. It is disabled whenever its owner is. A child of
// its owner and deleted with it. User-interface thread, like its owner; evaluated inside the
// hub's receive lock.
class ClockFormula : public GXElement {
    Q_OBJECT
  public:
    explicit ClockFormula(GXElement& owner);

    const char* FileSection() const override { return owner_.FileSection(); }
    void BeforeCompile() override { Disabled = owner_.Disabled; }

  private:
    GXElement& owner_;
};

}  // namespace gaugix
