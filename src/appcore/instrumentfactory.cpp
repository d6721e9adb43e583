/*
 * Looks up instrument kinds in the catalogue by class name and makes them, placing each new
 * instrument on a sheet's surface and adding it to that sheet. Registration gives every built
 * kind's file set a creator that calls Create, so the project loader puts loaded instruments on
 * the current sheet.
 */
#include "appcore/instrumentfactory.h"

#include <algorithm>
#include <vector>

#include "instruments/framework/gxelement.h"
#include "instruments/instrumentcatalogue.h"
#include "project/projectfile.h"
#include "sheets/sheet.h"
#include "sheets/sheetlist.h"

namespace gaugix {

bool InstrumentFactory::CanCreate(std::string_view className) {
    const InstrumentKindInfo* info = FindInstrumentByClass(className);
    // An unknown class name and a kind listed but not built both give false.
    return info != nullptr && info->Built();
}

GXElement* InstrumentFactory::Create(std::string_view className) const {
    return CreateOn(className, sheets_.Current());
}

GXElement* InstrumentFactory::CreateOn(std::string_view className, Sheet& sheet) const {
    const InstrumentKindInfo* info = FindInstrumentByClass(className);
    if (info == nullptr || !info->Built()) return nullptr;
    GXElement* instrument = info->create(hub_, sheet.Surface());
    // fileLoad_ is captured by reference, so the path is read at each call and follows later
    // changes to the project's path.
    instrument->SetProjectPath([&fileLoad = fileLoad_] { return fileLoad.ProjectPath(); });
    sheet.AddElement(instrument);
    return instrument;
}

void InstrumentFactory::RegisterFileSets(ProjectFile& fileLoad) const {
    std::vector<const InstrumentKindInfo*> kinds;
    for (const InstrumentKindInfo& info : InstrumentCatalogue()) {
        if (info.Built()) kinds.push_back(&info);
    }
    // std::sort is not stable: kinds with equal fileOrder may register in either order.
    std::sort(kinds.begin(), kinds.end(),
              [](const auto* a, const auto* b) { return a->fileOrder < b->fileOrder; });
    for (const InstrumentKindInfo* info : kinds) {
        info->addFileSet(fileLoad, [this, className = info->className] {
            return static_cast<Persistent*>(Create(className));
        });
    }
}

void InstrumentFactory::BuildListings(PropertyEditor& editor) {
    BuildInstrumentPages(editor);
}

}  // namespace gaugix
