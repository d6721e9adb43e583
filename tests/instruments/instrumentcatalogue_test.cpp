// The catalogue of instrument kinds: one row per kind drives the menus, the file sections and
// the property pages, so its rows must agree with the kinds they create.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "instruments/framework/gxelement.h"
#include "instruments/instrumentcatalogue.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"

namespace gaugix {
namespace {

TEST(InstrumentCatalogue, NamesSectionsKindsAndFileOrderOnce) {
    const auto catalogue = InstrumentCatalogue();
    std::set<std::string> classes;
    std::set<std::string> sections;
    std::set<int> kinds;
    std::set<int> fileOrders;
    for (const auto& info : catalogue) {
        EXPECT_TRUE(classes.insert(info.className).second) << info.className;
        EXPECT_TRUE(sections.insert(info.fileSection).second) << info.fileSection;
        if (info.kind != 0) {
            EXPECT_TRUE(kinds.insert(info.kind).second) << info.className;
        }
        EXPECT_TRUE(fileOrders.insert(info.fileOrder).second) << info.className;
    }
    // The file order is a ranking of all kinds: 1 to the number of kinds, none left out.
    ASSERT_FALSE(fileOrders.empty());
    EXPECT_EQ(*fileOrders.begin(), 1);
    EXPECT_EQ(*fileOrders.rbegin(), static_cast<int>(catalogue.size()));
    EXPECT_EQ(FindInstrumentBySection("GXNUMERICOUT")->kind, 14);
    EXPECT_EQ(FindInstrumentBySection("GXNOPE"), nullptr);
    EXPECT_EQ(FindInstrumentByClass("GXNope"), nullptr);
}

// A built kind has all three routines, and what it creates answers to its own row; the set it
// registers carries its section name.
TEST(InstrumentCatalogue, BuiltKindsCreateWhatTheirRowNames) {
    testing::InstrumentRig rig;
    ProjectFile fileLoad;
    int built = 0;
    for (const auto& info : InstrumentCatalogue()) {
        if (!info.Built()) {
            EXPECT_EQ(info.addFileSet, nullptr) << info.className;
            EXPECT_EQ(info.buildPage, nullptr) << info.className;
            continue;
        }
        ++built;
        ASSERT_NE(info.addFileSet, nullptr) << info.className;
        ASSERT_NE(info.buildPage, nullptr) << info.className;
        GXElement* element = info.create(*rig.hub, &rig.sheet);
        ASSERT_NE(element, nullptr) << info.className;
        EXPECT_EQ(std::string(element->FileSection()), info.fileSection);
        EXPECT_EQ(element->Kind, info.kind) << info.className;
        EXPECT_EQ(element->parentWidget(), &rig.sheet);
        const FLSet& set = info.addFileSet(fileLoad, [] { return nullptr; });
        EXPECT_EQ(set.Name(), info.fileSection);
        delete element;
    }
    EXPECT_GE(built, 2);  // at least the numeric display and output
}

}  // namespace
}  // namespace gaugix
