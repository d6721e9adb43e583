#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "project/persistent.h"

namespace gaugix {

// One readable and writable property of an object kind, with the object and the index passed
// in at each call. The index lets one pair serve a numbered family of keys ("source1" to
// "source10" with index 1 to 10); plain properties ignore it. Accessors are built once per
// kind at start-up and shared by all instances, by the file sets and by the property editor.
//
// Contract: both functions are set. `read` has no side effects. `write` accepts any value the
// file parser delivers and applies its own limits; it must not throw. Both are called on the
// user-interface thread only.
template <class V>
struct Accessor {
    std::function<V(const Persistent&, int)> read;
    std::function<void(Persistent&, int, V)> write;
};

// Builds an accessor for objects of kind `Kind` from typed callables. `read` may take
// (const Kind&, int index) or (const Kind&); `write` may take (Kind&, int index, V) or
// (Kind&, V). An object of another kind is never touched: reading it gives V{} and writing it
// does nothing (a wrongly wired set then loses a value instead of corrupting memory).
template <class Kind, class V, class Read, class Write>
Accessor<V> Access(Read read, Write write) {
    static_assert(std::is_base_of_v<Persistent, Kind>, "Kind must derive from Persistent");
    Accessor<V> accessor;
    accessor.read = [read = std::move(read)](const Persistent& object, int index) -> V {
        const auto* typed = dynamic_cast<const Kind*>(&object);
        if (typed == nullptr) return V{};
        if constexpr (std::is_invocable_v<const Read&, const Kind&, int>) {
            return static_cast<V>(read(*typed, index));
        } else {
            return static_cast<V>(read(*typed));
        }
    };
    accessor.write = [write = std::move(write)](Persistent& object, int index, V value) {
        auto* typed = dynamic_cast<Kind*>(&object);
        if (typed == nullptr) return;
        if constexpr (std::is_invocable_v<const Write&, Kind&, int, V>) {
            write(*typed, index, std::move(value));
        } else {
            write(*typed, std::move(value));
        }
    };
    return accessor;
}

namespace detail {
template <class Kind, class V, class Read, class Write>
Accessor<V> MakeProperty(Read read, Write write) {
    return Access<Kind, V>(
        [read](const Kind& object) { return static_cast<V>(std::invoke(read, object)); },
        [write](Kind& object, V value) { std::invoke(write, object, std::move(value)); });
}
}  // namespace detail

// The one-line form for a property with a plain getter and setter: `read` is a const member
// function or a data member of `Kind` (or of a base), `write` a member function taking the
// value (or a callable taking the object and the value). Properties whose setter needs more
// than the call keep Access with lambdas.
//
//   Property<GXElement, std::int32_t>(&QWidget::x, &GXElement::SetPositionX)
template <class Kind, class V, class Read, class Write>
Accessor<V> Property(Read read, Write write) {
    return detail::MakeProperty<Kind, V>(std::move(read), std::move(write));
}

// The same with the kind and the value type taken from the getter, a const member function of
// the kind (a getter returning a reference gives the value type):
//
//   Property(&GXNumericDisp::Decimals, &GXNumericDisp::SetDecimals)
template <class Kind, class R, class Write>
Accessor<std::remove_cvref_t<R>> Property(R (Kind::*read)() const, Write write) {
    return detail::MakeProperty<Kind, std::remove_cvref_t<R>>(read, std::move(write));
}

// A flag seen as the index 0 (false) or 1 (true) of a two-word choice: file words such as
// "horz"/"vert", or a drop-down list. Any index other than 0 writes true.
inline Accessor<std::int32_t> AsIndex(Accessor<bool> flag) {
    return {[read = flag.read](const Persistent& object, int index) -> std::int32_t {
                return read(object, index) ? 1 : 0;
            },
            [write = flag.write](Persistent& object, int index, std::int32_t value) {
                write(object, index, value != 0);
            }};
}

// An accessor that reads and writes a data member directly, for stand-ins and simple kinds
// whose setter needs no side effect.
template <class Kind, class V>
Accessor<V> Field(V Kind::*member) {
    return Access<Kind, V>([member](const Kind& object) { return object.*member; },
                           [member](Kind& object, V value) { object.*member = std::move(value); });
}

// A stored rule (FileEntry::SetStoredWhen) for objects of kind `Kind`, from a callable taking
// (const Kind&, int index). An object of another kind counts as stored.
template <class Kind, class Predicate>
std::function<bool(const Persistent&, int)> StoredIf(Predicate predicate) {
    static_assert(std::is_base_of_v<Persistent, Kind>, "Kind must derive from Persistent");
    return [predicate = std::move(predicate)](const Persistent& object, int index) {
        const auto* typed = dynamic_cast<const Kind*>(&object);
        return typed == nullptr || static_cast<bool>(predicate(*typed, index));
    };
}

// Throws std::invalid_argument when a registering routine forgot one of the two functions.
// Registration runs once at start-up, so this is a programming error, never a file error.
template <class V>
void RequireComplete(const Accessor<V>& accessor, const char* what) {
    if (!accessor.read || !accessor.write) {
        throw std::invalid_argument(std::string("incomplete accessor for ") + what);
    }
}

}  // namespace gaugix
