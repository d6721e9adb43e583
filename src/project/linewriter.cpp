/*
 * Each line loses its line breaks and trailing controls, then gets CR LF.
 */
#include "project/linewriter.h"

#include "project/valuetext.h"

namespace gaugix {

void LineWriter::WriteLine(std::string_view line) {
    const std::string clean = WithoutLineBreaks(line);
    text_ += TrimTrailingControls(clean);
    text_ += "\r\n";
}

}  // namespace gaugix
