/*
 * Writes a pair through two integer accessors, both called with the entry's index. FormatIntXY and
 * ParseIntXY give the line's text.
 */
#include "project/pointentry.h"

#include <utility>

#include "project/valuetext.h"

namespace gaugix {

PointEntry::PointEntry(std::string_view key, Accessor<std::int32_t> x, Accessor<std::int32_t> y)
    : FileEntry(key), x_(std::move(x)), y_(std::move(y)) {
    // An incomplete accessor is a registration mistake, caught when the set is built.
    RequireComplete(x_, Key().c_str());
    RequireComplete(y_, Key().c_str());
}

std::string PointEntry::Save(const Persistent& object) const {
    return FormatIntXY({x_.read(object, Index()), y_.read(object, Index())});
}

void PointEntry::Load(Persistent& object, std::string_view value) const {
    // A value that does not parse as a pair leaves both members untouched.
    if (const auto pair = ParseIntXY(value)) {
        x_.write(object, Index(), pair->x);
        y_.write(object, Index(), pair->y);
    }
}

void PointEntry::ValueCopy(Persistent& destination, const Persistent& source) const {
    // Both members are read before either is written.
    const std::int32_t x = x_.read(source, Index());
    const std::int32_t y = y_.read(source, Index());
    x_.write(destination, Index(), x);
    y_.write(destination, Index(), y);
}

}  // namespace gaugix
