#pragma once

#include <functional>
#include <string_view>

#include "instruments/framework/gxelement.h"

namespace gaugix {

// A hidden sub-element whose owner learns of every new value (the chart curves). The callbacks
// run where the value arrives, i.e. possibly in a port thread inside the hub's receive lock:
// they must only store, never touch a widget.
class AttachedGXElement : public GXElement {
    Q_OBJECT
  public:
    using GXElement::GXElement;

    std::function<void(double)> OnValue;
    std::function<void(std::string_view)> OnText;

    void SetValue(double value) override {
        GXElement::SetValue(value);
        if (OnValue) OnValue(value);
    }
    void SetText(std::string_view text) override {
        GXElement::SetText(text);
        if (OnText) OnText(text);
    }
};

}  // namespace gaugix
