#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "project/accessor.h"
#include "project/fileentry.h"

namespace gaugix {

// A pair key ("position x=12 y=34") with one accessor pair per member, so that the property
// editor can edit the members one by one with the same accessors. Loading writes both
// members, x first, and only when both parse.
// Design name: PointEntry.
class PointEntry final : public FileEntry {
  public:
    PointEntry(std::string_view key, Accessor<std::int32_t> x, Accessor<std::int32_t> y);

    const Accessor<std::int32_t>& X() const { return x_; }
    const Accessor<std::int32_t>& Y() const { return y_; }

    std::string Save(const Persistent& object) const override;
    void Load(Persistent& object, std::string_view value) const override;
    void ValueCopy(Persistent& destination, const Persistent& source) const override;

  private:
    Accessor<std::int32_t> x_;
    Accessor<std::int32_t> y_;
};

}  // namespace gaugix
