#pragma once

#include <string_view>

#include "flset.h"
#include "persistent.h"

namespace gaugix {

// A set of the settings file: like a project set, but bound to one fixed object (the global
// settings) that every block of it fills, instead of a provider creating objects. The object
// must outlive the set.
class SLSet final : public FLSet {
  public:
    SLSet(std::string_view name, Persistent& object)
        : FLSet(name, [&object] { return &object; }), object_(object) {}

    Persistent& Object() const { return object_; }

  private:
    Persistent& object_;
};

}  // namespace gaugix
