#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

const char* const kLongs = "[-7 2147483647 -2147483648 0]";
const char* const kComplexLongs = "[-7+2147483647i -2147483648-2147483648i]";

const FunctionCase kCases[] = {
    {"Floor", S::RealDouble, "[2.5 -2.5]", "", "[2 -3]"},
    {"Floor", S::ComplexDouble, "[1.5-1.5i]", "", "[1-2i]"},
    {"Floor", S::RealLong, kLongs, "", kLongs},
    {"Floor", S::ComplexLong, kComplexLongs, "", kComplexLongs},
    {"Ceiling", S::RealDouble, "[2.5 -2.5]", "", "[3 -2]"},
    {"Ceiling", S::ComplexDouble, "[1.5-1.5i]", "", "[2-1i]"},
    {"Ceiling", S::RealLong, kLongs, "", kLongs},
    {"Ceiling", S::ComplexLong, kComplexLongs, "", kComplexLongs},
    {"Fix", S::RealDouble, "[2.7 -2.7]", "", "[2 -2]"},
    {"Fix", S::ComplexDouble, "[2.7-2.7i]", "", "[2-2i]"},
    {"Fix", S::RealLong, kLongs, "", kLongs},
    {"Fix", S::ComplexLong, kComplexLongs, "", kComplexLongs},

    // An exact half goes toward zero.
    {"Round", S::RealDouble, "[2.5 2.51 0.5 -2.5 -2.6]", "", "[2 3 0 -2 -3]"},
    {"Round", S::ComplexDouble, "[2.6-2.6i]", "", "[3-3i]"},
    // Magnitudes of 2^31 and more round as well, with no wrap.
    {"Round", S::RealDouble, "[3000000000.7 -4294967296.5]", "", "[3000000001 -4294967296]"},
    {"Round", S::RealLong, "[7 -2147483648]", "", "[7 -2147483648]"},
    {"Round", S::ComplexLong, "[7-3i]", "", "[7-3i]"},

    {"Modulo", S::RealDouble, "[7.5 -7.5]", "[2]", "[1.5 -1.5]"},
    {"Modulo", S::RealDouble, "[7.5 -7.5]", "[2 5; 5 5]", "[1.5 -1.5]"}, // only N(0, 0)
    {"Modulo", S::ComplexDouble, "[7-7i]", "[3+5i]", "[1-1i]"},
    {"Modulo", S::RealLong, "[-7 7]", "[3]", "[-1 1]"},
    {"Modulo", S::RealLong, "[7]", "[-3]", "[1]"},
    // N = 0 gives 0 everywhere, without a message.
    {"Modulo", S::RealLong, "[7 -7]", "[0]", "[0 0]"},
    {"Modulo", S::RealDouble, "[7.5]", "[0]", "[0]"},
    {"Modulo", S::ComplexLong, "[7-7i]", "[0+5i]", "[0+0i]"},
    {"Modulo", S::ComplexDouble, "[7.5-2i]", "[0+5i]", "[0+0i]"},
    {"Modulo", S::RealDouble, "[7.5 8]", "[2]", "[0 0]",
     Errors({"No valid Real Double matrix", "No valid Real Double matrix"}), 1, S::RealLong},

    {"Remainder", S::RealDouble, "[7.5 -7]", "[-2 3]", "[1.5 -1]"},
    {"Remainder", S::RealLong, "[-7]", "[2]", "[-1]"},
    {"Remainder", S::ComplexLong, "[7+9i]", "[2+4i]", "[1+1i]"},
    {"Remainder", S::ComplexDouble, "[7.5+9i]", "[2+4i]", "[1.5+1i]"},
    // A larger Y is read over X's size only.
    {"Remainder", S::RealDouble, "[5 6; 7 8]", "[2 2 2; 4 4 4; 9 9 9]", "[1 0; 3 0]"},
    // A zero divisor in the long slots leaves X; -2147483648 / -1 wraps.
    {"Remainder", S::RealLong, "[5 -2147483648]", "[0 -1]", "[5 0]"},
    {"Remainder", S::ComplexLong, "[5+7i]", "[0+0i]", "[5+7i]"},
    // A Y smaller than X reads 0 outside it, which again leaves X.
    {"Remainder", S::RealLong, "[5 6]", "[4]", "[1 6]",
     Errors({"Attempt to access an element not in the range"})},
    {"Remainder", S::RealDouble, "[5]", "[0]", "[nan]"},
};

TNW_FUNCTION_TABLE(Rounding, kCases);

} // namespace
} // namespace tnw::test
