#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comm/terminal.h"
#include "formula/formulaengine.h"
#include "project/globalsettings.h"
#include "project/projectfile.h"
#include "project/settings.h"
#include "project/settingsfile.h"

namespace gaugix {

class CaptureWriter;
class DynaFunctionManager;
class ElementWalks;
class FLSet;
class GXElement;
class InstrumentFactory;
class PortFileSets;
class PortList;
class SheetList;
class SheetSwitcher;

// The program's core: the objects that live from start to exit and show nothing. It owns the
// hub, the capture writer the hub hands every received command to, the formula engine, the
// port list, the project file with its sets and the settings file
// with the global settings; once the sheets exist, also the function manager, the instrument
// walks and the instrument factory, and it registers every file set in the project file's
// order. `main` builds it first and hands it by reference to the main window or to the project
// check, which build the sheets on its hub.
//
// User-interface thread only; port threads reach the hub and the instruments, never the core.
// The sheet list given to AttachSheets belongs to the caller and must outlive every use of the
// core's project operations; destroying the core stops every port thread first.
class AppCore {
  public:
    // Takes the decimal separator of the system's locale as the program's default.
    AppCore();
    ~AppCore();
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    // Builds what works on the instruments of `sheets` (made on Hub()) and registers every file
    // set: the sheets, the project's general settings, the ports, the global settings and
    // every built instrument kind. Adds the default serial port. Called once.
    void AttachSheets(SheetList& sheets);

    Terminal& Hub() { return *hub_; }
    FormulaEngine& Engine() { return engine_; }
    PortList& Ports() { return *ports_; }
    // "Mitschnitt": switched on and off by the window; outlives every port thread.
    CaptureWriter& Capture() { return *capture_; }
    ProjectFile& Project() { return project_; }
    SettingsFile& Settings() { return settings_; }
    GlobalSettings& Global() { return global_; }
    ProjectGeneralSettings& General() { return general_; }
    // The parts made by AttachSheets.
    SheetList& Sheets() { return *sheets_; }
    ElementWalks& Walks() { return *walks_; }
    DynaFunctionManager& Functions() { return *functions_; }
    const InstrumentFactory& Factory() const { return *factory_; }

    // Compiles every instrument's formula, as entering run mode does.
    void CompileAll();
    // Makes instruments added while the hub may be connected work like the others: their
    // formulas (and those of their sub-elements) compiled and registered, their displays
    // refreshed by the display tick and, while connected, their streams started.
    void StartLate(const std::vector<GXElement*>& instruments);
    // "Werte löschen": every channel and instrument value, the memory functions and the
    // warning flags start over.
    void ResetValues();
    // Empties the workspace for a new project: disconnects, frees every port, leaves one empty
    // sheet and forgets the project's file name and the blocks kept from its head.
    void ClearProject();
    // Reads the project file named in Project() into the cleared workspace, with the sheets
    // told of the load; false when it cannot be read.
    bool LoadProject();
    // The same from `text`, a project file's content (a recovery copy), under the caps of a
    // project file; the project's file name and path are neither used nor changed.
    bool LoadProjectText(const std::string& text);
    // The project file's text as SaveProject writes it.
    std::string RenderProject();
    // Writes the project to the file named in Project(); false when that failed.
    bool SaveProject();

  private:
    // Declared first: gone only after the hub and the ports.
    std::unique_ptr<CaptureWriter> capture_;
    std::unique_ptr<Terminal> hub_;
    FormulaEngine engine_;
    std::unique_ptr<PortList> ports_;
    ProjectFile project_;
    SettingsFile settings_;
    GlobalSettings global_;
    ProjectGeneralSettings general_;
    FLSet* generalSet_ = nullptr;
    std::unique_ptr<PortFileSets> portSets_;
    SheetList* sheets_ = nullptr;
    std::unique_ptr<SheetSwitcher> sheetSwitcher_;
    std::unique_ptr<ElementWalks> walks_;
    std::unique_ptr<DynaFunctionManager> functions_;
    std::unique_ptr<InstrumentFactory> factory_;
};

}  // namespace gaugix
