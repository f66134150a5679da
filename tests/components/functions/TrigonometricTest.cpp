/*
 * Checks the circular, hyperbolic and inverse functions, and the arctangent of two inputs. Sine,
 * Cosine and Tangent are computed for complex values, whereas the complex rows of the hyperbolic
 * and one-input inverse kinds expect the input back. Long slots expect the mathematical result cut
 * toward zero, or 0 where there is none, as for arcSine of 2. arcTangent2 takes Y from in1 and X
 * from in2, and pairs them place by place.
 */
#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// A 2x2 Y against a 1x1 X leaves three places outside X, and a real slot makes one read for each,
// hence three messages.
const std::vector<std::string> kOutOfRange3(3,
                                            "error: Attempt to access an element not in the range");

// Cutting toward zero shows best on negative results: Tangent of 2 is -2.185 and gives -2, and
// Cosine of 3 is -0.99 and gives 0. For the complex long Sine of 1+23i the real part is
// sin(1)cosh(23), about 4099984676, which less 2^32 is -194982620. In the last row X has the wrong
// type and reads as 0, so the angles are 1.57 and -1.57, cut to 1 and -1.
const FunctionCase kCases[] = {
    {"Sine", S::RealDouble, "[0 1.5707963267948966]", "", "[0 1]"},
    {"Sine", S::RealDouble, "[1 2; 3 4; 5 6]", "",
     "[0.8414709848078965 0.9092974268256817; 0.1411200080598672 -0.7568024953079282; "
     "-0.9589242746631385 -0.27941549819892586]"},
    {"Sine", S::RealLong, "[1 2 -2]", "", "[0 0 0]"},
    {"Sine", S::ComplexDouble, "[0+1i]", "", "[0+1.1752011936438014i]"},
    {"Sine", S::ComplexLong, "[2+1i]", "", "[1+0i]"},
    // Parts between 2^31 and 2^32 wrap to that value minus 2^32.
    {"Sine", S::ComplexLong, "[1+23i]", "", "[-194982620-1662397410i]"},

    {"Cosine", S::RealLong, "[0 1 2 3]", "", "[1 0 0 0]"},
    {"Cosine", S::RealDouble, "[0 3.141592653589793]", "", "[1 -1]"},
    {"Cosine", S::ComplexDouble, "[1+1i]", "", "[0.8337300251311491-0.9888977057628651i]"},
    {"Cosine", S::ComplexLong, "[1+1i 0+2i]", "", "[0+0i 3+0i]"},

    {"Tangent", S::RealDouble, "[1]", "", "[1.5574077246549023]"},
    {"Tangent", S::RealLong, "[1 2]", "", "[1 -2]"},
    {"Tangent", S::ComplexDouble, "[1+1i]", "", "[0.2717525853195118+1.0839233273386943i]"},
    // Formed in double and truncated: no integer divisor that could be 0.
    {"Tangent", S::ComplexLong, "[1+1i 0+2i 3+0i]", "", "[0+1i 0+0i 0+0i]"},

    {"hypSine", S::RealDouble, "[1]", "", "[1.1752011936438014]"},
    {"hypSine", S::RealLong, "[2]", "", "[3]"},
    {"hypSine", S::ComplexLong, "[1+2i]", "", "[1+2i]"},
    {"hypSine", S::ComplexDouble, "[1.5+2i]", "", "[1.5+2i]"},
    {"hypCosine", S::RealLong, "[2]", "", "[3]"},
    {"hypCosine", S::RealDouble, "[0]", "", "[1]"},
    {"hypCosine", S::ComplexDouble, "[1-1i]", "", "[1-1i]"},
    {"hypCosine", S::ComplexLong, "[1-1i]", "", "[1-1i]"},
    {"hypTangent", S::RealDouble, "[0.5]", "", "[0.46211715726000974]"},
    {"hypTangent", S::RealLong, "[5]", "", "[0]"},
    {"hypTangent", S::ComplexDouble, "[2+3i]", "", "[2+3i]"},
    {"hypTangent", S::ComplexLong, "[2+3i]", "", "[2+3i]"},

    {"arcSine", S::RealDouble, "[1 2]", "", "[1.5707963267948966 nan]"},
    {"arcSine", S::RealLong, "[1 2]", "", "[1 0]"},
    {"arcSine", S::ComplexDouble, "[0.5+0.5i]", "", "[0.5+0.5i]"},
    {"arcCosine", S::RealDouble, "[-1]", "", "[3.141592653589793]"},
    {"arcCosine", S::RealLong, "[-1]", "", "[3]"},
    {"arcCosine", S::ComplexLong, "[-1+0i]", "", "[-1+0i]"},
    {"arcTangent", S::RealDouble, "[1]", "", "[0.7853981633974483]"},
    {"arcTangent", S::RealLong, "[5 -5]", "", "[1 -1]"},
    {"arcTangent", S::ComplexDouble, "[1+1i]", "", "[1+1i]"},

    {"arcTangent2", S::RealDouble, "[1]", "[-1]", "[2.356194490192345]"},
    {"arcTangent2", S::RealLong, "[1]", "[-1]", "[2]"},
    // The real part of Y over the imaginary part of X.
    {"arcTangent2", S::ComplexDouble, "[1+0i]", "[0+1i]", "[0.7853981633974483+0i]"},
    {"arcTangent2", S::ComplexDouble, "[1+0i]", "[1+0i]", "[1.5707963267948966+0i]"},
    {"arcTangent2", S::ComplexLong, "[3+5i]", "[7+1i]", "[1+0i]"},
    // X smaller than Y: each read outside it reports and reads 0.
    {"arcTangent2", S::RealDouble, "[1 1; 1 1]", "[1]",
     "[0.7853981633974483 1.5707963267948966; 1.5707963267948966 1.5707963267948966]",
     kOutOfRange3},
    {"arcTangent2", S::RealLong, "[1 -1]", "[1 1]", "[1 -1]",
     Errors({"No valid Real Long matrix", "No valid Real Long matrix"}), 1, S::RealDouble},
};

// RunCase clears the recorder after wiring, so the messages expected here cover the sizing and the
// one evaluation together. Each case makes its own component and wires, so rows can be reordered
// without changing a result.
TNW_FUNCTION_TABLE(Trigonometric, kCases);

} // namespace
} // namespace tnw::test
