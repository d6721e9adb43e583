#include "project/flset.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "project/linereader.h"
#include "project/linewriter.h"

namespace gaugix {

FLSet::FLSet(std::string_view name, Provider provider)
    : name_(name.substr(0, kMaxNameLength)), provider_(std::move(provider)) {
    // The reader takes a line for a header when it starts with "G"; every set name starts
    // with "GX" so that it can be found, and holds no blank or line break.
    if (!name_.starts_with("GX") || name_.find_first_of(" \t\r\n") != std::string::npos) {
        throw std::invalid_argument("invalid set name: " + name_);
    }
}

FLSet::~FLSet() = default;

const FileEntry* FLSet::FindEntry(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry->Key() == key) return entry.get();
    }
    return nullptr;
}

void FLSet::Append(std::unique_ptr<FileEntry> entry) {
    if (FindEntry(entry->Key()) != nullptr) {
        throw std::invalid_argument("duplicate key " + entry->Key() + " in set " + name_);
    }
    entries_.push_back(std::move(entry));
}

void FLSet::SaveSet(LineWriter& out, const Persistent& object) const {
    out.WriteLine(name_);
    for (const auto& entry : entries_) {
        if (entry->IsStored(object)) out.WriteLine(entry->Key() + " " + entry->Save(object));
    }
}

std::size_t FLSet::Match(std::string_view line, std::size_t expected) const {
    const auto keyStarts = [line](const std::string& key) {
        return line.size() > key.size() && line.starts_with(key) && line[key.size()] == ' ';
    };
    if (expected < entries_.size() && keyStarts(entries_[expected]->Key())) return expected;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (keyStarts(entries_[i]->Key())) return i;
    }
    return entries_.size();
}

void FLSet::LoadSet(LineReader& in, Persistent& object) const {
    std::size_t expected = 0;
    std::size_t applied = 0;
    // Lines of entries read only while in use, with their values, in the order met.
    std::vector<std::pair<const FileEntry*, std::string>> held;
    FileLine line;
    object.BeginFill();
    while (in.Next(line)) {
        if (line.text.empty()) continue;
        if (line.text[0] == 'G') {
            in.PushBack(std::move(line));
            break;
        }
        if (line.overlong || applied >= MaxLinesPerBlock()) continue;
        const std::size_t found = Match(line.text, expected);
        if (found == entries_.size()) continue;
        const FileEntry& entry = *entries_[found];
        const std::string_view value = std::string_view(line.text).substr(entry.Key().size() + 1);
        if (entry.ReadOnlyInUse()) {
            held.emplace_back(&entry, value);
        } else {
            entry.Load(object, value);
        }
        expected = found + 1;
        ++applied;
    }
    // Whether such an entry is in use follows from the rest of the block, whatever the order
    // of its lines (a count may follow the entries it counts).
    for (const auto& [entry, value] : held) {
        if (entry->IsStored(object)) entry->Load(object, value);
    }
    object.EndFill();
}

void FLSet::ValueCopy(Persistent& destination, const Persistent& source) const {
    destination.BeginFill();
    for (const auto& entry : entries_)
        entry->ValueCopy(destination, source);
    destination.EndFill();
}

}  // namespace gaugix
