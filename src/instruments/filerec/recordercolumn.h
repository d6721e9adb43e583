#pragma once

#include "instruments/framework/gxelement.h"

namespace gaugix {

// A further column (2 to 10) of the file recorder: a hidden element whose source is compiled
// like the recorder's own (formula or single channel, number or text). Its values only update
// it; the recorder reads the latest when its own input records a row. It is disabled whenever
// its owner is, and registered on channels only while its column is in use. A child of its
// owner and deleted with it.
class RecorderColumn : public GXElement {
    Q_OBJECT
  public:
    explicit RecorderColumn(GXElement& owner);

    const char* FileSection() const override { return owner_.FileSection(); }
    void BeforeCompile() override { Disabled = owner_.Disabled; }

  private:
    GXElement& owner_;
};

}  // namespace gaugix
