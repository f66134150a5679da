#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

const FunctionCase kCases[] = {
    {"ToPolar", S::ComplexDouble, "[3+4i]", "", "[5+0i]"},
    {"ToPolar", S::ComplexDouble, "[3+4i]", "", "[0.9272952180016122+0i]", {}, 2},
    {"ToPolar", S::ComplexLong, "[3+4i -1+0i]", "", "[5+0i 1+0i]"},
    {"ToPolar", S::ComplexLong, "[3+4i -1+0i]", "", "[0+0i 3+0i]", {}, 2},
    // The magnitude of a real input is the input itself, its phase 0.
    {"ToPolar", S::RealDouble, "[-2.5]", "", "[-2.5]"},
    {"ToPolar", S::RealDouble, "[-2.5]", "", "[0]", {}, 2},
    {"ToPolar", S::RealLong, "[-3 4]", "", "[-3 4]"},
    {"ToPolar", S::RealLong, "[-3 4]", "", "[0 0]", {}, 2},
    // The true magnitude, stored by the usual truncation.
    {"ToPolar", S::ComplexLong, "[-2147483648-2147483648i]", "", "[-1257966797+0i]"},

    {"ToRect", S::ComplexDouble, "[2+0i]", "[0+0i]", "[2+0i]"},
    {"ToRect", S::ComplexDouble, "[2+0i]", "[1.5707963267948966+0i]",
     "[1.2246467991473532e-16+2i]"},
    {"ToRect", S::ComplexLong, "[2+0i]", "[3+0i]", "[-1+0i]"},
    // Imaginary parts play no part.
    {"ToRect", S::ComplexDouble, "[2+5i]", "[0+9i]", "[2+0i]"},
    // Real magnitudes pass through; the phase is not read, whatever it holds.
    {"ToRect", S::RealDouble, "[5]", "[7]", "[5]"},
    {"ToRect", S::RealLong, "[5 6]", "[7]", "[5 6]", {}, 1, S::ComplexDouble},
    {"ToRect", S::ComplexDouble, "[2+0i 3+0i]", "[1 1]", "[2+0i 3+0i]",
     Errors({"No valid Complex Double matrix", "No valid Complex Double matrix"}), 1,
     S::RealDouble},
    {"ToRect", S::ComplexDouble, "[2+0i 3+0i]", "[0+0i]", "[2+0i 3+0i]",
     Errors({"Attempt to access an element not in the range"})},
};

TNW_FUNCTION_TABLE(Polar, kCases);

} // namespace
} // namespace tnw::test
