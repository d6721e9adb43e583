#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "project/fileentry.h"
#include "project/persistent.h"

namespace gaugix {

class LineReader;
class LineWriter;

// The file set of one object kind: its name (the header line of its blocks), its keys in
// written order, and the provider of the object that a block read from a file fills.
//
// A set is built once at start-up by the kind's registration routine and shared by every
// object of the kind; objects are supplied at each call and never owned. Sets are used on the
// user-interface thread only. Registration mistakes (a bad name, a duplicate key, a missing
// accessor) throw std::invalid_argument; reading damaged files never throws.
//
// Registering a kind (once, at start-up):
//
//   FLSet& set = fileLoad.AddSet("GXNUMERICDISP", [&] { return sheets.NewNumericDisplay(); });
//   set.Add<BoolEntry>("disabled", Field(&NumericDisplay::disabled));
//   set.Add<StringEntry>("denom", Access<NumericDisplay, std::string>(
//       [](const NumericDisplay& d) { return d.Denom(); },
//       [](NumericDisplay& d, std::string text) { d.SetDenom(std::move(text)); }));
//   set.Add<PointEntry>("position", positionX, positionY);
//   AddFamily<StringEntry>(set, "source", 1, 10, sourceByIndex);  // "source1" .. "source10"
class FLSet {
  public:
    // Called once for every block of this set that is read. Returns the object to fill, or
    // nullptr to skip the block (for example when a kind's own limit is reached). The object
    // belongs to the caller's side (a sheet, the port list); the set only fills it.
    using Provider = std::function<Persistent*()>;

    static constexpr std::size_t kMaxNameLength = 16;

    FLSet(std::string_view name, Provider provider);
    FLSet(const FLSet&) = delete;
    FLSet& operator=(const FLSet&) = delete;
    virtual ~FLSet();

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<FileEntry>>& Entries() const { return entries_; }
    const FileEntry* FindEntry(std::string_view key) const;

    // Appends an entry of kind `Entry`, built from the key and `args` (the accessors, and the
    // word list for EnumEntry). Returns it so that index and stored flag can be set.
    template <class Entry, class... Args>
    Entry& Add(std::string_view key, Args&&... args) {
        auto entry = std::make_unique<Entry>(key, std::forward<Args>(args)...);
        Entry& added = *entry;
        Append(std::move(entry));
        return added;
    }

    // The object that the next block fills (nullptr: skip the block).
    Persistent* Provide() const { return provider_ ? provider_() : nullptr; }

    // True when `line` starts with this set's name; what follows the name is not examined.
    bool MatchesHeader(std::string_view line) const { return line.starts_with(name_); }

    // Writes the header line and one line per stored entry, in declaration order.
    void SaveSet(LineWriter& out, const Persistent& object) const;

    // Reads entry lines into `object` until the next header line, which is pushed back, or
    // the end. Blank, unknown, overlong and malformed lines are skipped; a key met twice is
    // applied twice (the later value wins). Lines of entries that are read only while in use
    // (FileEntry::SetInUseWhen) are applied after all others, and only for the entries then in
    // use. At most MaxLinesPerBlock() lines are applied; the rest of an oversized block is
    // read and dropped, so a hostile file cannot make one object's setters run without end.
    void LoadSet(LineReader& in, Persistent& object) const;
    std::size_t MaxLinesPerBlock() const { return 8 * entries_.size() + 64; }

    // Copies every entry's property, stored or not, from `source` to `destination`.
    void ValueCopy(Persistent& destination, const Persistent& source) const;

  private:
    void Append(std::unique_ptr<FileEntry> entry);
    // The entry whose key followed by a blank starts `line`; tries `expected` first.
    std::size_t Match(std::string_view line, std::size_t expected) const;

    std::string name_;
    Provider provider_;
    std::vector<std::unique_ptr<FileEntry>> entries_;
};

// Adds the numbered family stem+first .. stem+last ("source1" .. "source10"), each entry of
// kind `Entry` with the same accessors and its number as index. Returns the new entries.
template <class Entry, class... Args>
std::vector<Entry*> AddFamily(FLSet& set, std::string_view stem, int first, int last,
                              const Args&... args) {
    std::vector<Entry*> added;
    for (int number = first; number <= last; ++number) {
        Entry& entry = set.Add<Entry>(std::string(stem) + std::to_string(number), args...);
        entry.SetIndex(number);
        added.push_back(&entry);
    }
    return added;
}

}  // namespace gaugix
