#pragma once

#include <QWidget>

#include <memory>

#include "comm/terminal.h"
#include "formula/dynafunctionmanager.h"
#include "formula/formulaengine.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/framework/gxelement.h"

namespace gaugix::testing {

// A hub, the formula engine, the function manager and one sheet with its element list: what
// the program wires up at start-up, without the main window.
struct InstrumentRig {
    InstrumentRig() {
        hub->SetCalcSink(&manager);
        manager.SetAfterCompile([this] { walks.RebuildDisplayList(); });
        sheet.resize(1000, 700);
    }
    ~InstrumentRig() {
        for (GXElement* element : list.Elements())
            hub->Unregister(element);
    }

    template <class Instrument>
    Instrument* Add(std::string_view source = {}) {
        auto* instrument = new Instrument(*hub, &sheet);
        instrument->SetSource(source);
        list.Add(instrument);
        for (GXElement* sub : instrument->SubElements())
            list.Add(sub);
        return instrument;
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    QWidget sheet;
};

// A minimal instrument of any input mode, for the compile rules that the built instruments do
// not cover yet.
class ProbeElement : public GXElement {
  public:
    ProbeElement(Terminal& hub, QWidget* parent) : GXElement(hub, parent) {
        InDisplayList = true;
        resize(100, 40);
    }
    const char* FileSection() const override { return "GXPROBE"; }
    void UpdateDisplay() override {
        GXElement::UpdateDisplay();
        shown = GetValue();
        ++updates;
    }
    double shown = 0.0;
    int updates = 0;
};

}  // namespace gaugix::testing
