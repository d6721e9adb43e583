#pragma once

#include <span>
#include <string_view>

#include "project/projectfile.h"

class QString;
class QWidget;

namespace gaugix {

class GXElement;
class PropertyEditor;
class Terminal;

// One instrument kind with everything the program needs of it: how the ribbon, the menus, the
// property editor and the project file name it, and the routines that create an instrument,
// register its file section and build its property page. German texts are the source texts
// for translation. A kind not built yet has no routines; that alone disables its menu entry.
struct InstrumentKindInfo {
    const char* className;
    const char* ribbonGroup;  // ribbon button that opens the kind's menu
    const char* menuEntry;
    const char* editorTitle;
    const char* fileSection;
    int kind;       // Kind code (0 for the in/out channel and the clocked output)
    int fileOrder;  // 1-based place of the section among the instrument sections of a project file
    // A new instrument on `surface` (the current sheet's), which then owns it.
    GXElement* (*create)(Terminal& hub, QWidget* surface);
    // Registers the file section; `create` makes a new instrument on the current sheet.
    FLSet& (*addFileSet)(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    void (*buildPage)(PropertyEditor& editor, const QString& title);

    bool Built() const { return create != nullptr; }
};

// All instrument kinds, grouped and ordered as the ribbon's menus show them.
std::span<const InstrumentKindInfo> InstrumentCatalogue();
// The entry with this class name or file section, or nullptr.
const InstrumentKindInfo* FindInstrumentByClass(std::string_view className);
const InstrumentKindInfo* FindInstrumentBySection(std::string_view fileSection);

// Registers the property pages of all built kinds with the editor, which builds each when it is
// first opened (and, after a language switch, re-captions those already built).
void BuildInstrumentPages(PropertyEditor& editor);

// The creator of a kind whose constructor takes (hub, parent).
template <class Instrument>
GXElement* CreateInstrument(Terminal& hub, QWidget* surface) {
    return new Instrument(hub, surface);
}

}  // namespace gaugix
