#pragma once

#include <string_view>

#include "project/flset.h"
#include "project/persistent.h"

namespace gaugix {

// A set of the settings file: like a project set, but bound to one fixed object (the global
// settings) that every block of it fills, instead of a provider creating objects. The object
// must outlive the set.
// Design name: SettingsSet.
class SettingsSet final : public FLSet {
  public:
    SettingsSet(std::string_view name, Persistent& object)
        : FLSet(name, [&object] { return &object; }), object_(object) {}

    Persistent& Object() const { return object_; }

  private:
    Persistent& object_;
};

}  // namespace gaugix
