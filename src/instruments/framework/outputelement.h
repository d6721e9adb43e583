#pragma once

#include "instruments/framework/gxelement.h"

namespace gaugix {

// The hidden output part of an instrument that both shows and sends (analog slider, bargraph):
// its source is the output channel ("#5"), compiled in output mode, and its stored value is the
// last value sent. It is disabled whenever its owner is. A child of its owner and deleted with
// it. User-interface thread, like its owner.
class OutputElement : public GXElement {
    Q_OBJECT
  public:
    explicit OutputElement(GXElement& owner);

    const char* FileSection() const override { return owner_.FileSection(); }
    void BeforeCompile() override { Disabled = owner_.Disabled; }

  private:
    GXElement& owner_;
};

}  // namespace gaugix
