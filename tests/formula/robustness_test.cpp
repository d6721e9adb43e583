// Robustness: a few thousand deterministic pseudo-random byte strings of up to 255 characters,
// and mutations of valid formulas, through lexer, parser and interpreter. Nothing may crash
// (the sanitizer builds watch for memory errors), and wherever a formula compiles, the compiled
// program and the traced token walk must give the same value.
#include <random>

#include "formula/dynafunction.h"
#include "formula/sheetswitch.h"
#include "formulatest.h"

namespace gaugix::test {
namespace {

// A tab bar that never changes, so that two runs of a formula see the same sheet.
class FixedSheets : public SheetSwitch {
  public:
    int SheetCount() const override { return 3; }
    int ShownSheet() const override { return 2; }
    void RequestSheet(int) override {}
};

// A fixed clock, so the time functions give the same value in both runs of a formula.
LocalTime FixedTime() {
    return LocalTime{2024, 2, 29, 23, 59, 58};
}

// Each entry must compile, since ValidFormulasCompileAndAgree expects no failure. tab is the
// dynamic function the fixture registers.
const char* const kValidFormulas[] = {
    "#1+1",
    "round(#1*100;2)",
    "if(#7>=2;#8;0)",
    "min(#1;#2;#3)",
    "sqrt(#1^2+#2^2)",
    "(#1+#2)/2*3-#3",
    "-#1^2 mod 3 bitand 0xFF",
    "max(last(#1);seqmin(#2);seqmax(#3);count();floatavg(#4;#5))",
    "nroot(#1;#2)+bitnot(#3;#4)+int8(#5)+uint32(#6)",
    "sin(#1)*cos(#2)/tan(#3)+arcsin(#4)-arccos(#5)^arctan(#6)",
    "deg(#1)+rad(#2)+log(#3)+ln(#4)+abs(#5)+not(#6)",
    "if(#1 and #2 or #3 xor #4;#5;#6) /= #7 == (#8 < #9) <= #10 > #11 >= #12",
    "null(#1;sheet(#2))+pi()*eule()+ans()+datetime()-date()+time()",
    "tab(#1)*2+tab(tab(#2))",
    "z(#1)+int16(#2)+int32(#3)+uint8(#4)+uint16(#5)+0b1011+0x1f+12,5",
    "#1^#2^#3^0.5",
    "round(#1;#2)+round(#3)+floatavg(#1;3)",
};

// Edge values: signed zeros, a subnormal, a value past the int range, huge magnitudes, both
// infinities and NaN.
const double kInterestingValues[] = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.0,
                                     2.0,
                                     0.5,
                                     1e-7,
                                     3.7,
                                     -2.5,
                                     1e300,
                                     -1e300,
                                     2147483648.0,
                                     9.3e18,
                                     1e-310,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN()};

class RobustnessTest : public FormulaTest {
  protected:
    // Registers table_ (x/3) as tab and fixes the sheets and the clock, so the two ways of running
    // differ only in how they evaluate.
    RobustnessTest() : table_([](double x) { return x / 3; }) {
        table_.SetName("tab");
        engine_.DynamicFunctions() = {&table_};
        engine_.SetSheetSwitch(&sheets_);
        engine_.SetClock(&FixedTime);
    }

    void RandomChannels() {
        // Channels 0 to 15 are set. About one in three, by rng_() % 3, gets a uniform value in
        // [-1000, 1000); the rest get an entry of kInterestingValues.
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kInterestingValues) - 1);
        std::uniform_real_distribution<double> any(-1000, 1000);
        for (int ch = 0; ch < 16; ++ch) {
            SetChannel(ch, rng_() % 3 == 0 ? any(rng_) : kInterestingValues[pick(rng_)]);
        }
    }

    // Compiles the text twice (like a compile pass, memory functions start over) and runs it
    // both ways with the same channel values.
    void Check(const std::string& source) {
        // DestroyAll first, so instances from the previous Check do not pile up and both compiles
        // start as a new pass.
        engine_.MemFunctions().DestroyAll();
        Formula fast;
        Formula traced;
        const CompileResult a = engine_.Compile(source, fast);
        const CompileResult b = engine_.Compile(source, traced);
        // Compiling the same text twice must give the same verdict and the same error text.
        ASSERT_EQ(a.ok, b.ok) << source;
        ASSERT_EQ(a.error, b.error) << source;
        // Every channel in the dependency list of a compiled formula must lie in [0,
        // kChannelCount).
        for (int channel : a.ok ? fast.channels : std::vector<int>{})
            ASSERT_TRUE(channel >= 0 && channel < kChannelCount) << source;
        ++(a.ok ? compiled_ : failed_);
        if (!a.ok) return;
        // Instances start fresh once, then carry from round one into round two in both formulas
        // alike.
        engine_.MemFunctions().ResetAll();
        for (int round = 0; round < 2; ++round) {
            RandomChannels();
            // The same ans value goes to both runs.
            const double ans = kInterestingValues[rng_() % std::size(kInterestingValues)];
            const double x = Run(fast, ans);
            // Cleared so trace_ holds no lines from earlier checks.
            trace_.Clear();
            const double y = RunTraced(traced, ans);
            ASSERT_TRUE(Same(x, y)) << source << ": program " << Show(x) << ", tokens " << Show(y);
        }
    }

    // A fixed seed gives the same strings and values on every run, so any failure reproduces.
    std::mt19937 rng_{20240229};
    DynaFunction table_;
    FixedSheets sheets_;
    int compiled_ = 0;
    int failed_ = 0;
};

TEST_F(RobustnessTest, RandomBytes) {
    // Mostly characters formulas are made of, some of any byte value.
    const std::string alphabet = "0123456789#+-*/^();,.=<>' \"\tabcdefilmnoqrstuxz";
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 255. One character in eight is any byte, NUL and bytes above 127
        // included; the rest come from the alphabet.
        const std::size_t length = rng_() % 256;
        std::string source;
        for (std::size_t j = 0; j < length; ++j) {
            source += rng_() % 8 == 0 ? static_cast<char>(rng_() % 256)
                                      : alphabet[rng_() % alphabet.size()];
        }
        Check(source);
    }
    EXPECT_GT(failed_, 0);
}

TEST_F(RobustnessTest, MutatedFormulas) {
    const std::string pieces[] = {"#",  "#1", "(", ")", ";",   "-",   "+",    "^", "0x",
                                  "0b", ",",  ".", "'", "mod", "if(", "min(", "9", "last("};
    for (int i = 0; i < 4000; ++i) {
        std::string source = kValidFormulas[rng_() % std::size(kValidFormulas)];
        // Each formula gets one to four edits of five kinds: erase 1-3 characters, insert a piece,
        // overwrite a character with a byte below 128, copy up to 8 characters from another spot
        // (substr stops at the end), or swap two characters. The loop stops on an empty source,
        // since rng_() % source.size() would divide by zero.
        const int mutations = 1 + static_cast<int>(rng_() % 4);
        for (int m = 0; m < mutations && !source.empty(); ++m) {
            const std::size_t at = rng_() % source.size();
            switch (rng_() % 5) {
                case 0:
                    source.erase(at, 1 + rng_() % 3);
                    break;
                case 1:
                    source.insert(at, pieces[rng_() % std::size(pieces)]);
                    break;
                case 2:
                    source[at] = static_cast<char>(rng_() % 128);
                    break;
                case 3:
                    source.insert(at, source.substr(rng_() % source.size(), 1 + rng_() % 8));
                    break;
                case 4:
                    std::swap(source[at], source[rng_() % source.size()]);
                    break;
            }
        }
        // Insertions can push the text past 255 characters, the limit the random strings keep, so
        // it is cut back to that length.
        Check(source.substr(0, 255));
    }
    // Enough mutated formulas must compile to reach the interpreter, and enough must fail, so that
    // both paths are exercised.
    EXPECT_GT(compiled_, 100);
    EXPECT_GT(failed_, 1000);
}

TEST_F(RobustnessTest, ValidFormulasCompileAndAgree) {
    for (const char* source : kValidFormulas)
        Check(source);
    EXPECT_EQ(failed_, 0);
}

}  // namespace
}  // namespace gaugix::test
