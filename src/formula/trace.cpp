/*
 * Looks up captured lines, and sends an error, split at its position, to the attached sink.
 */
#include "formula/trace.h"

#include <algorithm>

namespace gaugix {

bool TraceCapture::Contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void Trace::Error(std::string_view message, std::string_view source, std::size_t position) const {
    if (sink_ == nullptr) return;
    // A position past the end puts the whole source on the second line and leaves the third empty.
    position = std::min(position, source.size());
    sink_->Line(message);
    sink_->Line(source.substr(0, position));
    sink_->Line(source.substr(position));
    sink_->Line("");
}

}  // namespace gaugix
