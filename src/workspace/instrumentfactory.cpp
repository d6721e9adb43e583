#include "instrumentfactory.h"

#include "fileloader.h"
#include "gxnumericdisp.h"
#include "gxnumericout.h"
#include "listingsnumeric.h"
#include "sheet.h"
#include "sheetlist.h"

namespace gaugix {

namespace {

template <class Instrument>
GXElement* Make(Terminal& hub, SheetList& sheets) {
    Sheet& sheet = sheets.Current();
    auto* instrument = new Instrument(hub, sheet.Surface());
    sheet.AddElement(instrument);
    return instrument;
}

}  // namespace

bool InstrumentFactory::CanCreate(std::string_view className) {
    return className == "GXNumericDisp" || className == "GXNumericOut";
}

GXElement* InstrumentFactory::Create(std::string_view className) const {
    if (className == "GXNumericDisp") return Make<GXNumericDisp>(hub_, sheets_);
    if (className == "GXNumericOut") return Make<GXNumericOut>(hub_, sheets_);
    return nullptr;
}

void InstrumentFactory::RegisterFileSets(FileLoad& fileLoad) const {
    // The order of the project file: analog display, numeric display, time chart, XY chart,
    // remote label, string sender, button, LED, blink LED, file recorder, picture, switch,
    // in/out channel, bar graph, numeric output, ... Kinds not built yet are skipped.
    GXNumericDisp::AddFileSet(fileLoad, [this] { return Create("GXNumericDisp"); });
    GXNumericOut::AddFileSet(fileLoad, [this] { return Create("GXNumericOut"); });
}

void InstrumentFactory::BuildListings(PropertyEditor& editor) {
    BuildNumericListings(editor);
}

}  // namespace gaugix
