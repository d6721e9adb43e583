#pragma once

namespace gaugix {

class FLSet;

// The file entries every instrument section shares, each added where the class's key order
// puts it. The setters follow the instruments' rules (names cut to 32 characters, positions
// above 9000 ignored, negative sizes as 0, ...).
void AddDisabledEntry(FLSet& set);
void AddDenomEntry(FLSet& set);
void AddSourceEntry(FLSet& set);
void AddPositionEntry(FLSet& set);
void AddSizeEntry(FLSet& set);
void AddBackColorEntry(FLSet& set);  // "bckGndColor"
void AddFrameColorEntry(FLSet& set);
void AddFrameWidthEntry(FLSet& set);
void AddShowAnimEntry(FLSet& set);  // sending instruments only

}  // namespace gaugix
