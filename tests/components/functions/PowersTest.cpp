/*
 * Checks squares, roots, exponentials, logarithms and powers, with the stress on what happens
 * where a result leaves the range of its slot. Square and epowerx work on complex values, while
 * the other kinds hand a complex input on unchanged. YpowerX takes the base Y from in1 and the
 * exponent X from in2.
 */
#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// RunCase compares the whole message list, so this one entry demands exactly one warning, even for
// "[10 -10 -1]" with its two negative elements. The severity prefix is part of the compared text.
const std::vector<std::string> kRootWarning = {
    "warning: Warning: Attempt to perform square root of negative number"};

// A negative root is taken of the magnitude, so -9 gives 3. Square of 50000 is 2500000000, which
// less 2^32 is -1794967296. A mismatching X reads as 0, hence the 1s of YpowerX. The tolerance is
// absolute below 1, so a part expected as 1.2246467991473532e-16 also matches 0.
const FunctionCase kCases[] = {
    {"Square", S::ComplexLong, "[3+4i]", "", "[-7+24i]"},
    {"Square", S::ComplexLong, "[50000+1i]", "", "[-1794967297+100000i]"}, // wraps in 32 bits
    {"Square", S::ComplexDouble, "[1.5+2i]", "", "[-1.75+6i]"},
    {"Square", S::RealLong, "[50000 -3]", "", "[-1794967296 9]"},
    {"Square", S::RealDouble, "[-3 0.5; 2 4]", "", "[9 0.25; 4 16]"},

    // One warning per evaluation, however many negative elements.
    {"SquareRt", S::RealDouble, "[4 -9]", "", "[2 3]", kRootWarning},
    {"SquareRt", S::RealDouble, "[4 9]", "", "[2 3]"},
    {"SquareRt", S::RealLong, "[10 -10 -1]", "", "[3 3 1]", kRootWarning},
    {"SquareRt", S::RealLong, "[-2147483648]", "", "[46340]", kRootWarning},
    // Complex values pass through, with no warning.
    {"SquareRt", S::ComplexDouble, "[-4-9i]", "", "[-4-9i]"},
    {"SquareRt", S::ComplexLong, "[-4+1i]", "", "[-4+1i]"},

    {"epowerx", S::RealDouble, "[1 0]", "", "[2.718281828459045 1]"},
    {"epowerx", S::RealLong, "[1 22]", "", "[2 -710054450]"}, // e^22 wraps
    {"epowerx", S::RealLong, "[1000]", "", "[0]"},            // no finite value: 0
    {"epowerx", S::ComplexLong, "[1+1i]", "", "[1+2i]"},
    {"epowerx", S::ComplexDouble, "[0+3.141592653589793i]", "", "[-1+1.2246467991473532e-16i]"},

    {"logbase10", S::RealDouble, "[50 0 -1]", "", "[1.6989700043360187 -inf nan]"},
    {"logbase10", S::RealLong, "[50 0]", "", "[1 0]"},
    {"logbase10", S::ComplexDouble, "[3-2i]", "", "[3-2i]"},
    {"logbase10", S::ComplexLong, "[3-2i]", "", "[3-2i]"},
    {"logNatural", S::RealLong, "[10]", "", "[2]"},
    {"logNatural", S::RealDouble, "[1 2.718281828459045]", "", "[0 1]"},
    {"logNatural", S::ComplexDouble, "[3-2i]", "", "[3-2i]"},
    {"logNatural", S::ComplexLong, "[3-2i]", "", "[3-2i]"},

    {"YpowerX", S::RealDouble, "[2 9]", "[0.5]", "[1.4142135623730951 3]"},
    {"YpowerX", S::RealLong, "[2]", "[-1]", "[0]"},
    // Only X(0, 0) is read, once per element of Y.
    {"YpowerX", S::RealDouble, "[2 3]", "[2 5; 5 5]", "[4 9]"},
    {"YpowerX", S::RealDouble, "[2 3 4]", "[7]", "[1 1 1]",
     Errors({"No valid Real Double matrix", "No valid Real Double matrix",
             "No valid Real Double matrix"}),
     1, S::RealLong},
    // Complex Y passes through; X is not read, whatever it holds.
    {"YpowerX", S::ComplexDouble, "[1+2i]", "[5]", "[1+2i]", {}, 1, S::RealLong},
    {"YpowerX", S::ComplexLong, "[1+2i 3-4i]", "[5+5i]", "[1+2i 3-4i]"},
};

// The macro passes no outSize, so the output must take in1's size: a 1x2 Y with a 2x2 X still
// gives 1x2.
TNW_FUNCTION_TABLE(Powers, kCases);

} // namespace
} // namespace tnw::test
