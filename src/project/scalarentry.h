#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "project/accessor.h"
#include "project/fileentry.h"

namespace gaugix {

// Common body of the entry kinds that carry one value through one accessor pair. A kind only
// says how its value is written and read (Format, Parse); this class does the accessor calls
// with the entry's index.
template <class V>
class ScalarEntry : public FileEntry {
  public:
    ScalarEntry(std::string_view key, Accessor<V> accessor)
        : FileEntry(key), accessor_(std::move(accessor)) {
        RequireComplete(accessor_, Key().c_str());
    }

    const Accessor<V>& GetAccessor() const { return accessor_; }

    std::string Save(const Persistent& object) const override {
        return Format(accessor_.read(object, Index()));
    }

    void Load(Persistent& object, std::string_view value) const override {
        if (std::optional<V> parsed = Parse(value)) {
            accessor_.write(object, Index(), std::move(*parsed));
        }
    }

    void ValueCopy(Persistent& destination, const Persistent& source) const override {
        accessor_.write(destination, Index(), accessor_.read(source, Index()));
    }

  protected:
    virtual std::string Format(const V& value) const = 0;
    virtual std::optional<V> Parse(std::string_view text) const = 0;

  private:
    Accessor<V> accessor_;
};

}  // namespace gaugix
