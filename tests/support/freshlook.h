#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include "support/instrumentrig.h"

namespace gaugix::testing {

// One change to an instrument's look or value, for ExpectFreshLook.
template <class Instrument>
struct LookChange {
    const char* what;
    std::function<void(Instrument&)> change;
};

// The fault a picture kept between repaints can bring is a stale look. For each change: an
// instrument prepared by `prepare` is painted, changed and painted again; it must look like a
// fresh instrument that was prepared and changed before it was first painted, and unlike
// itself before the change (so that the change is one that shows).
template <class Instrument>
void ExpectFreshLook(const std::function<void(Instrument&)>& prepare,
                     const std::vector<LookChange<Instrument>>& changes) {
    const auto make = [&prepare](InstrumentRig& rig) {
        auto* instrument = rig.template Add<Instrument>("#1");
        prepare(*instrument);
        return instrument;
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        InstrumentRig rig;
        Instrument* painted = make(rig);
        Instrument* fresh = make(rig);
        rig.sheet.show();
        const QImage before = painted->grab().toImage();
        c.change(*painted);
        c.change(*fresh);
        const QImage after = painted->grab().toImage();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, fresh->grab().toImage());
    }
}

}  // namespace gaugix::testing
