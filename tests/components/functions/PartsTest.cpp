/*
 * Checks the kinds that take a complex value apart or reduce it to a direction, each in all four
 * slots. A row goes from kCases through the macro into RunCase, which parses the input text, sizes
 * and evaluates the kind, and compares values, messages and output size. No row here lists a
 * message, so any error reported fails its case.
 */
#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Long results are cut toward zero: the phase of 0-1i is -1.57 and gives -1. Sign in the complex
// long slot needs the magnitude cut before the division: 5+1i has magnitude 5.099, taken as 5, so
// 5/5 gives 1, while 5/5.099 would be cut to 0.
const FunctionCase kCases[] = {
    {"Absolute", S::ComplexDouble, "[3+4i -1-0i]", "", "[5+0i 1+0i]"},
    {"Absolute", S::ComplexLong, "[3+4i 1+1i]", "", "[5+0i 1+0i]"},
    {"Absolute", S::RealLong, "[-7 7]", "", "[7 7]"},
    {"Absolute", S::RealDouble, "[-2.5]", "", "[2.5]"},
    // No 32-bit magnitude: the value stays as it is.
    {"Absolute", S::RealLong, "[-2147483648]", "", "[-2147483648]"},
    // Sums of squares beyond 32 bits: the true magnitude, stored by the usual truncation.
    {"Absolute", S::ComplexLong, "[65536+0i 46341+46341i -2147483648+0i]", "",
     "[65536+0i 65536+0i -2147483648+0i]"},

    {"Angle", S::ComplexDouble, "[0+1i -1+0i -1-1i]", "",
     "[1.5707963267948966+0i 3.141592653589793+0i -2.356194490192345+0i]"},
    {"Angle", S::ComplexLong, "[-1+0i 1+1i 0-1i]", "", "[3+0i 0+0i -1+0i]"},
    {"Angle", S::ComplexDouble, "[0+0i]", "", "[0+0i]"},
    {"Angle", S::RealLong, "[-5 2 3; 1 1 1]", "", "[0 0 0; 0 0 0]"},
    {"Angle", S::RealDouble, "[-5]", "", "[0]"},

    {"Conjugate", S::ComplexDouble, "[1+2i]", "", "[1-2i]"},
    {"Conjugate", S::ComplexLong, "[1-2i 0-2147483648i]", "", "[1+2i 0-2147483648i]"},
    {"Conjugate", S::RealLong, "[5 -2147483648]", "", "[5 -2147483648]"},
    {"Conjugate", S::RealDouble, "[5]", "", "[5]"},

    {"Imaginary", S::ComplexDouble, "[3+4i]", "", "[0+4i]"},
    {"Imaginary", S::ComplexLong, "[3+4i]", "", "[0+4i]"},
    {"Imaginary", S::RealLong, "[7 1 2; 3 4 5]", "", "[0 0 0; 0 0 0]"},
    {"Imaginary", S::RealDouble, "[7]", "", "[0]"},

    {"Real", S::ComplexDouble, "[3+4i]", "", "[3+0i]"},
    {"Real", S::ComplexLong, "[3+4i]", "", "[3+0i]"},
    {"Real", S::RealLong, "[7]", "", "[7]"},
    {"Real", S::RealDouble, "[-2.5]", "", "[-2.5]"},

    {"Sign", S::ComplexDouble, "[3+4i 0+0i]", "", "[0.6+0.8i 0+0i]"},
    {"Sign", S::ComplexLong, "[3+4i 5+1i -5+0i 0+7i 0+0i]", "", "[0+0i 1+0i -1+0i 0+1i 0+0i]"},
    // A magnitude of 65536 divides as such, never as a wrapped 0.
    {"Sign", S::ComplexLong, "[65536+0i -2147483648-2147483648i]", "", "[1+0i 0+0i]"},
    {"Sign", S::RealDouble, "[-0.1 0 2.5]", "", "[-1 0 1]"},
    {"Sign", S::RealLong, "[-3 0 9]", "", "[-1 0 1]"},
};

// GoogleTest numbers the cases by their index in the table from 0, so a row inserted in the middle
// renumbers those after it.
TNW_FUNCTION_TABLE(PartsAndSign, kCases);

} // namespace
} // namespace tnw::test
