#pragma once

#include <functional>
#include <string_view>

#include "formula/functiondef.h"

namespace gaugix {

// A formula function of one argument backed by a lookup-table instrument. The instrument owns
// it and sets the lookup; the function manager names it and lists it among the engine's dynamic
// functions in every compile pass. Compiled formulas keep a pointer to it, so the instrument
// must outlive them (formulas are compiled again before they run after an edit).
//
// The lookup runs inside formula evaluation: in a port thread, inside the hub's receive lock.
class DynaFunction final : public FunctionDef {
  public:
    using Lookup = std::function<double(double)>;

    explicit DynaFunction(Lookup lookup = {});
    void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    // The instrument's name in lower case (A..Z only), cut to 20 characters.
    void SetName(std::string_view name);
    // The table's value at x; NaN while no lookup is set.
    double Call(double x) const;

  private:
    Lookup lookup_;
};

}  // namespace gaugix
