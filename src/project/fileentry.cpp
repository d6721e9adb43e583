#include "project/fileentry.h"

#include <stdexcept>

namespace gaugix {

FileEntry::FileEntry(std::string_view key) : key_(key.substr(0, kMaxKeyLength)) {
    // A key must start with a lower-case letter and hold no blank: the reader tells entry
    // lines from header lines by their first character and ends the key at the first blank.
    if (key_.empty() || key_[0] < 'a' || key_[0] > 'z' ||
        key_.find_first_of(" \t\r\n") != std::string::npos) {
        throw std::invalid_argument("invalid entry key: " + key_);
    }
}

FileEntry& FileEntry::SetIndex(int index) {
    index_ = index;
    return *this;
}

FileEntry& FileEntry::SetStored(bool stored) {
    stored_ = stored;
    return *this;
}

FileEntry& FileEntry::SetStoredWhen(StoredPredicate predicate) {
    storedWhen_ = std::move(predicate);
    return *this;
}

FileEntry& FileEntry::SetInUseWhen(StoredPredicate predicate) {
    storedWhen_ = std::move(predicate);
    readOnlyInUse_ = true;
    return *this;
}

bool FileEntry::IsStored(const Persistent& object) const {
    return stored_ && (!storedWhen_ || storedWhen_(object, index_));
}

}  // namespace gaugix
