/*
 * Names a lookup-table function and forwards each call to the table's lookup.
 */
#include "formula/dynafunction.h"

#include <string>

#include "formula/operations.h"

namespace gaugix {

namespace {
constexpr std::size_t kMaxNameLength = 20;
}

DynaFunction::DynaFunction(Lookup lookup)
    : FunctionDef(FunctionClass::Dynamic, 0, "", false, 1, 0), lookup_(std::move(lookup)) {}

void DynaFunction::SetName(std::string_view name) {
    // The name is cut to 20 characters before lower-casing, and only A to Z are changed, so
    // "Temp_Out2" becomes "temp_out2".
    std::string lower(name.substr(0, kMaxNameLength));
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    AssignName(std::move(lower));
}

double DynaFunction::Call(double x) const {
    // An empty lookup yields NaN rather than calling an empty function object.
    return lookup_ ? lookup_(x) : ops::kNaN;
}

}  // namespace gaugix
