#pragma once

// Small object kinds registered only by the tests, standing in for sheets and instruments,
// plus a workspace that owns what the providers create and walks it back for saving.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/pointentry.h"
#include "project/projectfile.h"
#include "project/realentry.h"
#include "project/stringentry.h"
#include "project/valuetypes.h"

namespace gaugix::test {

struct TestSheet : Persistent {
    std::string name = "Blatt 1";
    std::int32_t picMode = 0;
    std::int32_t picWidth = 1920;
    std::int32_t picHeight = 1080;
    Color bckColor = 0x00E9DCD1;
};

// Exercises every entry kind and a numbered family with a per-object stored rule.
struct TestGauge : Persistent {
    bool disabled = false;
    std::string denom = "Gauge";
    bool show = false;
    bool showName = false;
    IntXY position{0, 0};
    IntXY size{100, 50};
    std::int32_t decimal = 1;
    double factor = 1.0;
    Color frameColor = 0x00808080;
    FontSpec font;
    std::int32_t curves = 1;  // sources beyond this count are not written
    std::array<std::string, 3> sources{};
    std::size_t sheet = 0;  // index of the sheet it was created on
};

inline const std::vector<std::string> kPicModes{"fit", "fixWidth", "fixHeight"};

// Owns the objects the providers create, like the sheets and the port list of the program:
// the first "GXSHEET" block reuses the first sheet, every further one appends a sheet, and
// gauges land on the latest sheet.
class TestWorkspace {
  public:
    explicit TestWorkspace(SetFileLimits limits = {}) : load(limits) {
        sheets.push_back(std::make_unique<TestSheet>());
        RegisterSheet();
        RegisterGauge();
    }

    std::vector<SetBlock> Blocks() const {
        std::vector<SetBlock> blocks;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            blocks.push_back({sheetSet, sheets[s].get()});
            for (const auto& gauge : gauges) {
                if (gauge->sheet == s) blocks.push_back({gaugeSet, gauge.get()});
            }
        }
        return blocks;
    }

    ProjectFile load;
    std::vector<std::unique_ptr<TestSheet>> sheets;
    std::vector<std::unique_ptr<TestGauge>> gauges;
    bool firstSheetReusable = true;
    std::vector<bool> loadingSeenByProvider;
    const FLSet* sheetSet = nullptr;
    const FLSet* gaugeSet = nullptr;

  private:
    void RegisterSheet() {
        using S = TestSheet;
        FLSet& set = load.AddSet("GXSHEET", [this]() -> Persistent* {
            loadingSeenByProvider.push_back(load.Loading());
            if (firstSheetReusable) {
                firstSheetReusable = false;
                return sheets.front().get();
            }
            sheets.push_back(std::make_unique<TestSheet>());
            return sheets.back().get();
        });
        set.Add<StringEntry>("name", Field(&S::name));
        set.Add<EnumEntry>("picMode", kPicModes, Field(&S::picMode));
        set.Add<IntegerEntry>("picWidth", Field(&S::picWidth));
        set.Add<IntegerEntry>("picHeight", Field(&S::picHeight));
        set.Add<ColorEntry>("bckColor", Field(&S::bckColor));
        sheetSet = &set;
    }

    void RegisterGauge() {
        using G = TestGauge;
        FLSet& set = load.AddSet("GXGAUGE", [this]() -> Persistent* {
            gauges.push_back(std::make_unique<TestGauge>());
            gauges.back()->sheet = sheets.size() - 1;
            return gauges.back().get();
        });
        set.Add<BoolEntry>("disabled", Field(&G::disabled));
        set.Add<StringEntry>("denom", Field(&G::denom));
        // "show" comes first so that a key taking a longer key's line would be caught.
        set.Add<BoolEntry>("show", Field(&G::show));
        set.Add<BoolEntry>("showName", Field(&G::showName));
        set.Add<PointEntry>(
            "position",
            Access<G, std::int32_t>([](const G& g) { return g.position.x; },
                                    [](G& g, std::int32_t v) { g.position.x = v; }),
            Access<G, std::int32_t>([](const G& g) { return g.position.y; },
                                    [](G& g, std::int32_t v) { g.position.y = v; }));
        set.Add<PointEntry>("size",
                            Access<G, std::int32_t>([](const G& g) { return g.size.x; },
                                                    [](G& g, std::int32_t v) { g.size.x = v; }),
                            Access<G, std::int32_t>([](const G& g) { return g.size.y; },
                                                    [](G& g, std::int32_t v) { g.size.y = v; }));
        set.Add<IntegerEntry>("decimal", Field(&G::decimal));
        set.Add<RealEntry>("factor", Field(&G::factor));
        set.Add<ColorEntry>("frameColor", Field(&G::frameColor));
        set.Add<FontEntry>("font", Field(&G::font));
        set.Add<IntegerEntry>("curves", Field(&G::curves));
        // One accessor pair for the whole family; the entry's index picks the element.
        const auto source = Access<G, std::string>(
            [](const G& g, int index) { return g.sources.at(static_cast<std::size_t>(index - 1)); },
            [](G& g, int index, std::string v) {
                g.sources.at(static_cast<std::size_t>(index - 1)) = std::move(v);
            });
        for (StringEntry* entry : AddFamily<StringEntry>(set, "source", 1, 3, source)) {
            entry->SetStoredWhen(
                StoredIf<G>([](const G& g, int index) { return index <= g.curves; }));
        }
        gaugeSet = &set;
    }
};

// A directory of its own for each test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("gaugix-project-test-" + std::to_string(std::random_device{}()) + "-" +
                 std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace gaugix::test
