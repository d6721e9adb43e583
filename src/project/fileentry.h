#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "project/persistent.h"

namespace gaugix {

// One key of a set: a key name plus the accessors of one property of the set's object kind.
// Entries are created by a set's Add (never on their own), live as long as their set and are
// shared by every object of that kind, so they hold no per-object state. All calls happen on
// the user-interface thread.
// Design name: FileEntry.
class FileEntry {
  public:
    // Keys longer than this are cut; the cut key is what files hold.
    static constexpr std::size_t kMaxKeyLength = 16;
    // Decides per object whether the entry is written (for example curves beyond a chart's
    // configured number of curves are not). Gets the object and the entry's index; build it
    // with StoredIf<Kind> (accessor.h) to get the typed object.
    using StoredPredicate = std::function<bool(const Persistent&, int)>;

    explicit FileEntry(std::string_view key);
    FileEntry(const FileEntry&) = delete;
    FileEntry& operator=(const FileEntry&) = delete;
    virtual ~FileEntry() = default;

    const std::string& Key() const { return key_; }

    // The index handed to every accessor call of this entry (default 0).
    int Index() const { return index_; }
    FileEntry& SetIndex(int index);

    // Only stored entries are written: the flag must be set and, if a predicate is given, the
    // predicate must hold for the object being written. Loading (except after SetInUseWhen)
    // and ValueCopy ignore both.
    FileEntry& SetStored(bool stored);
    FileEntry& SetStoredWhen(StoredPredicate predicate);
    bool IsStored(const Persistent& object) const;
    // Like SetStoredWhen, and a line of the entry is also read only while the predicate holds:
    // the entry is in use only then (a colour within the number of colours in use). The
    // predicate rests on other keys of the block (that number), which may stand anywhere in
    // it, so the set reads such lines after all the others of their block. A line of an entry
    // not in use is dropped: the property keeps its default, which is what raising the number
    // later shows. ValueCopy still copies the entry.
    FileEntry& SetInUseWhen(StoredPredicate predicate);
    // Whether the set reads the entry only while it is stored (SetInUseWhen).
    bool ReadOnlyInUse() const { return readOnlyInUse_; }

    // The value text of `object`'s property (without the key).
    virtual std::string Save(const Persistent& object) const = 0;
    // Applies `value` (everything after the key and its one blank, untrimmed) to `object` when
    // it parses; otherwise leaves the property alone.
    virtual void Load(Persistent& object, std::string_view value) const = 0;
    // Copies the property from `source` to `destination`.
    virtual void ValueCopy(Persistent& destination, const Persistent& source) const = 0;

  private:
    std::string key_;
    int index_ = 0;
    bool stored_ = true;
    bool readOnlyInUse_ = false;
    StoredPredicate storedWhen_;
};

}  // namespace gaugix
