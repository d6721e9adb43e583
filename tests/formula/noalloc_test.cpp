// Evaluating a compiled formula allocates nothing: counts every heap allocation of the test
// program and runs formulas of every kind of operation many times.
#include "allocationcounter.h"
#include "formula/dynafunction.h"
#include "formula/sheetswitch.h"
#include "formulatest.h"

namespace gaugix::test {
namespace {

// Two sheets; RequestSheet only stores the asked-for number in shown, which starts at 1.
class Sheets : public SheetSwitch {
  public:
    int SheetCount() const override { return 2; }
    int ShownSheet() const override { return shown; }
    void RequestSheet(int number) override { shown = number; }
    int shown = 1;
};

class NoAllocTest : public FormulaTest {};

// Compiling and ResetAll come before the count is taken, so only evaluation is measured. The
// sources cover every operator group, built-ins, memory functions, a dynamic function, ans, time
// and sheet.
TEST_F(NoAllocTest, EvaluationAllocatesNothing) {
    DynaFunction table([](double x) { return x + 1; });
    table.SetName("tab");
    engine_.DynamicFunctions() = {&table};
    Sheets sheets;
    engine_.SetSheetSwitch(&sheets);
    const char* sources[] = {
        "#1+1",
        "round(#1*100;2)+round(#1;#2)+round(#3)",
        "if(#7>=2;#8;0)+if(#1;#2)+if(#1;#2;#3+1)",
        "min(#1;#2;#3)+max(#1;2)+min(#1;#2+1)",
        "sqrt(#1^2+#2^2)+#1^3+#1^0.5+2^#1",
        "(#1+#2)/2*3-#3+1/#1-1 mod #2",
        "sin(#1)+nroot(#1;#2)+bitnot(#1;8)+int8(#2)+null(#1;#2)",
        "last(#1)+z(#2)+seqmin(#1)+seqmax(#2)+count()+floatavg(#1;50)",
        "tab(#1)+ans()+time()+sheet(#2)",
        "#1 and #2 or #3 xor #1 == #2 /= #3 < #1 <= #2 > #3 >= 1",
        "#1 bitand #2 bitor #3 bitxor 7",
    };
    std::vector<Formula*> formulas;
    for (const char* source : sources)
        formulas.push_back(&MustCompile(source));
    engine_.MemFunctions().ResetAll();

    double sum = 0;
    // 200 rounds over all formulas with changing channels (#2 cycles through 1, 2, 3 and #3 goes
    // negative). The sum is checked at the end so every result is used.
    const long long before = bench::AllocationCount();
    for (int i = 0; i < 200; ++i) {
        SetChannel(1, i * 0.37);
        SetChannel(2, 1 + i % 3);
        SetChannel(3, -i);
        for (Formula* formula : formulas)
            sum += Run(*formula, i);
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_FALSE(sum == 0);
}

}  // namespace
}  // namespace gaugix::test
