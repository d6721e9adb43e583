#pragma once

#include <span>
#include <string_view>

namespace gaugix {

// One instrument class as the ribbon, the menus, the property editor and the project file
// know it. German texts are the source texts for translation.
struct InstrumentKindInfo {
    const char* className;
    const char* ribbonGroup;  // ribbon button that opens the class's menu
    const char* menuEntry;
    const char* editorTitle;
    const char* fileSection;
    int kind;        // Kind code (0 for the in/out channel and the clocked output)
    bool available;  // false while the class is not built yet: its menu entry is disabled
};

// All instrument classes, grouped as the ribbon shows them. (The project file registers their
// sections in an order of its own.)
std::span<const InstrumentKindInfo> InstrumentCatalogue();
// The entry with this class name or file section, or nullptr.
const InstrumentKindInfo* FindInstrumentByClass(std::string_view className);
const InstrumentKindInfo* FindInstrumentBySection(std::string_view fileSection);

}  // namespace gaugix
