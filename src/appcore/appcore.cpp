/*
 * Builds the program's core objects, wires them to the hub and carries out whole-project
 * operations. The constructor hands the hub raw pointers to the port list and the capture writer,
 * while the unique_ptr members keep ownership. AttachSheets must run once before any method that
 * reaches the sheets, walks, functions or factory, since those pointers stay null until then.
 * Loads go through a scoped guard, so the sheets hear the load's end even when reading throws.
 */
#include "appcore/appcore.h"

#include <QLocale>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "appcore/instrumentfactory.h"
#include "comm/capturewriter.h"
#include "comm/numberformat.h"
#include "formula/dynafunctionmanager.h"
#include "instruments/framework/elementwalks.h"
#include "ports/portfilesets.h"
#include "ports/portlist.h"
#include "ports/serialport.h"
#include "sheets/sheetfileset.h"
#include "sheets/sheetlist.h"
#include "sheets/sheetswitcher.h"

namespace gaugix {

namespace {

// Gives ',' only when the locale's decimal point is exactly a comma; every other locale falls back
// to '.'.
char SystemSeparator() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace

AppCore::AppCore()
    : capture_(std::make_unique<CaptureWriter>()),
      hub_(std::make_unique<Terminal>()),
      engine_(*hub_),
      ports_(std::make_unique<PortList>(*hub_)),
      global_(SystemSeparator()) {
    // The same locale choice is also handed to the number formatting, besides the global settings
    // built above.
    SetSystemDecimalSeparator(SystemSeparator());
    hub_->SetPorts(ports_.get());
    hub_->SetCapture(capture_.get());
}

AppCore::~AppCore() {
    // Port threads call into the hub and the instruments: stop them first.
    hub_->Disconnect();
    ports_->FreeAll();
    // The capture is detached from the hub before it is stopped, and ports are freed before either
    // step.
    hub_->SetCapture(nullptr);
    capture_->Stop();
    hub_->SetCalcSink(nullptr);
    engine_.SetSheetSwitch(nullptr);
    // The keep-block callback captures this and reads sheets_, so it is cleared before the core
    // goes away.
    project_.SetKeepBlock({});
}

void AppCore::AttachSheets(SheetList& sheets) {
    // A second call would replace the switcher, walks, functions and factory while the engine and
    // hub still point at the first ones.
    if (sheets_ != nullptr) throw std::logic_error("AppCore::AttachSheets called twice");
    sheets_ = &sheets;
    sheetSwitcher_ = std::make_unique<SheetSwitcher>(sheets.Strip());
    engine_.SetSheetSwitch(sheetSwitcher_.get());
    walks_ = std::make_unique<ElementWalks>(sheets);
    functions_ = std::make_unique<DynaFunctionManager>(*hub_, engine_, *walks_);
    functions_->SetAfterCompile([this] { walks_->RebuildDisplayList(); });
    factory_ = std::make_unique<InstrumentFactory>(*hub_, sheets, project_);
    // Blocks of unknown sections stay where they were read.
    project_.SetKeepBlock(
        [this](KeptBlock& block, Persistent* after) { return sheets_->KeepBlock(block, after); });

    // Persistence, in the project file's registration order.
    AddSheetFileSet(project_, sheets);
    generalSet_ = &ProjectGeneralSettings::RegisterSet(project_, general_);
    portSets_ = std::make_unique<PortFileSets>(project_, *ports_);
    // The default serial port is added only after PortFileSets has been built over the port list.
    ports_->Add(std::make_unique<SerialPort>(*hub_));
    GlobalSettings::RegisterSet(settings_, global_, project_);
    factory_->RegisterFileSets(project_);

    // Set last, once functions_ exists; the destructor resets it to null again.
    hub_->SetCalcSink(functions_.get());
}

void AppCore::CompileAll() {
    functions_->CompileAll();
}

void AppCore::StartLate(const std::vector<GXElement*>& instruments) {
    for (GXElement* instrument : instruments) {
        functions_->CompileLate(*instrument);
        for (GXElement* sub : instrument->SubElements())
            functions_->CompileLate(*sub);
    }
    // Once for all of them: it walks every instrument of the project.
    walks_->RebuildDisplayList();
    // Compiling and the display list happen either way; disabled instruments and those without a
    // stream are never started.
    if (!hub_->Connected.load()) return;
    for (GXElement* instrument : instruments) {
        if (!instrument->Disabled && instrument->HasStream) instrument->StreamStart();
    }
}

void AppCore::ResetValues() {
    hub_->ResetValues();
    walks_->ResetAllValues();
    engine_.MemFunctions().ResetAll(*hub_);
    hub_->ResetWarnings();
}

void AppCore::ClearProject() {
    // Disconnects before freeing the ports, the same order the destructor uses.
    hub_->Disconnect();
    ports_->FreeAll();
    sheets_->ResetForNewProject();
    project_.ClearLeadingBlocks();
    project_.SetProjectFileName({});
}

namespace {

// Ends the sheets' load however the load ends.
class SheetLoad {
  public:
    explicit SheetLoad(SheetList& sheets) : sheets_(sheets) { sheets_.BeginLoad(); }
    ~SheetLoad() { sheets_.EndLoad(); }
    SheetLoad(const SheetLoad&) = delete;
    SheetLoad& operator=(const SheetLoad&) = delete;

  private:
    SheetList& sheets_;
};

}  // namespace

bool AppCore::LoadProject() {
    // The guard's destructor calls EndLoad whether LoadProject returns true, returns false or
    // throws.
    SheetLoad sheetLoad(*sheets_);
    return project_.LoadProject();
}

bool AppCore::LoadProjectText(const std::string& text) {
    SheetLoad sheetLoad(*sheets_);
    std::istringstream in(text, std::ios::binary);
    return project_.LoadProjectFrom(in);
}

std::string AppCore::RenderProject() {
    std::vector<SetBlock> blocks;
    // Block order is general settings, then port sets, then the kept leading blocks (with no set
    // or object), then whatever the sheets append.
    blocks.push_back({generalSet_, &general_});
    for (const SetBlock& block : portSets_->Blocks(*ports_))
        blocks.push_back(block);
    for (const KeptBlock& kept : project_.LeadingBlocks())
        blocks.push_back({nullptr, nullptr, &kept});
    sheets_->AppendSaveBlocks(project_, blocks);
    return RenderSetFile(blocks);
}

bool AppCore::SaveProject() {
    return project_.SaveProjectText(RenderProject());
}

}  // namespace gaugix
