#pragma once

#include <string_view>

namespace gaugix {

class ProjectFile;
class GXElement;
class PropertyEditor;
class Sheet;
class SheetList;
class Terminal;

// Creates instruments of the built kinds on the current sheet (the ribbon menus and the
// project loader), and registers their file sets and property pages at start-up, all from the
// instrument catalogue. User-interface thread only.
class InstrumentFactory {
  public:
    // Instruments learn the project's directory from `fileLoad`, which outlives them.
    InstrumentFactory(Terminal& hub, SheetList& sheets, const ProjectFile& fileLoad)
        : hub_(hub), sheets_(sheets), fileLoad_(fileLoad) {}

    // A new instrument of the catalogue class `className` ("GXNumericDisp", ...) on the current
    // sheet, or nullptr for a kind that is not built.
    GXElement* Create(std::string_view className) const;
    // The same on `sheet`, which must be one of the sheet list's.
    GXElement* CreateOn(std::string_view className, Sheet& sheet) const;
    static bool CanCreate(std::string_view className);

    // File sets of the built kinds, in the project file's registration order.
    void RegisterFileSets(ProjectFile& fileLoad) const;
    // Property pages of the built kinds (again after a language switch).
    static void BuildListings(PropertyEditor& editor);

  private:
    Terminal& hub_;
    SheetList& sheets_;
    const ProjectFile& fileLoad_;
};

}  // namespace gaugix
