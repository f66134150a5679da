/*
 * Integrates a polynomial between two limits by Simpson's rule, built from trapezoid sums refined
 * stage by stage. Compute takes a, b and tol from the first input and the coefficients from the
 * second, Integrate asks TrapezoidRule for one stage after another until two Simpson values agree
 * within tol, and the 1 x 1 output receives the result. The stages must run in order from 1, since
 * each builds on the sum the one before it left in m_sum.
 */
#include "components/signal/IntegPoly.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

#include <cmath>

namespace tnw {

namespace {

// The extended trapezoidal rule, stage by stage. Its running sum is kept in single precision.
class TrapezoidRule {
public:
    explicit TrapezoidRule(const std::vector<double>& polynomial) : m_polynomial(polynomial) {}

    // The trapezoid value of stage j (from 1): stage 1 the two ends, each later stage adds the
    // 2^(j - 2) midpoints between the points so far.
    double Trapezoid(double a, double b, int j) {
        if (j == 1) {
            const double t = (f(a) + f(b)) * ((b - a) * 0.5);
            m_sum = static_cast<float>(t);
            return t;
        }
        // Stage 4 adds 4 midpoints; a j below 2 must not get here, as the shift count would be
        // negative.
        const std::int64_t points = std::int64_t{1} << (j - 2);
        const double count = static_cast<double>(points);
        const double delta = (b - a) / count;
        double x = a + 0.5 * delta;
        double sum = 0.0;
        for (std::int64_t i = 0; i < points; ++i) {
            sum = f(x) + sum;
            x = delta + x;
        }
        // Averages the old sum with the midpoint sum: for x^2 over 0 to 1, stage 1 gives 0.5 and
        // stage 2 gives (0.25 + 0.5) * 0.5 = 0.375.
        m_sum = static_cast<float>(((b - a) * sum / count + m_sum) * 0.5);
        return m_sum;
    }

private:
    double f(double x) const { return IntegPolyComp::EvalPolynomial(m_polynomial, x); }

    // Only a reference, so the coefficients must outlive the rule.
    const std::vector<double>& m_polynomial;
    float m_sum = 0.0f;
};

} // namespace

IntegPolyComp::IntegPolyComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Limits", "Function"}, 1, rows, cols);
    ComponentName = "IntegPoly";
    InstanceName = instanceName;
    ModelName = "IntegPoly";
    LibraryName = "Default";
    Description =
        std::string("This component integrates the input polynomial function defined at In2"
                    " over the range given by input In1. The function at"
                    " In1 is defined as a vector where the elements are the"
                    " coefficients of the function polynomial. The vector at"
                    " In1 is 1X3 and defines the limits of integration an accuracy as [a b tol]"
                    " where a is the lower limit, b is the upper limit, and tol is the accuracy"
                    " The powers of the input polynomial must be positive");
}

// Element i is the coefficient of x^i: 1, 2, 3 at x = 2 gives 1 + 4 + 12 = 17. No elements at all
// count as the zero polynomial.
double IntegPolyComp::EvalPolynomial(const std::vector<double>& polynomial, double x) {
    if (polynomial.empty()) return 0.0;
    double v = 0.0 + polynomial[0];
    for (std::size_t i = 1; i < polynomial.size(); ++i)
        v = polynomial[i] * std::pow(x, static_cast<double>(i)) + v;
    return v;
}

double IntegPolyComp::Integrate(const std::vector<double>& polynomial, double a, double b,
                                double tol) {
    // One third in extended precision; each Simpson value is rounded to a double.
    constexpr long double kThird = 1.0L / 3.0L;
    TrapezoidRule rule(polynomial);
    double previousS = -1e-30;
    double previousT = -1e-30;
    for (int j = 1; j <= 20; ++j) {
        const double t = rule.Trapezoid(a, b, j);
        // Simpson's value from two trapezoid stages: for x^2 over 0 to 1, 0.5 and then 0.375 give
        // (1.5 - 0.5) / 3, which is one third.
        const double s =
            static_cast<double>(static_cast<long double>(4.0 * t - previousT) * kThird);
        if (std::fabs(s - previousS) < tol * std::fabs(previousS)) return s;
        // The relative test above cannot pass once the previous value is 0, so two zeros in a row
        // end the loop here, though not before stage 7.
        if (s == 0.0 && previousS == 0.0 && j > 6) return s;
        previousS = s;
        previousT = t;
    }
    // No agreement after 20 stages, the last of them adding 2^18 midpoints, gives 0.
    return 0.0;
}

bool IntegPolyComp::Propagate(int outPin, const InWires&) {
    SetOutPinRows(outPin - 1, 1);
    SetOutPinCols(outPin - 1, 1);
    return true;
}

template <typename M> M IntegPolyComp::Compute(int, const InWires& in) {
    M result(1, 1);
    // No integral is defined for complex values: the result stays 0.
    if constexpr (!IsComplexMatrix<M>) {
        const M limits = in[0]->Get<M>();
        const double a = static_cast<double>(GetAt(limits, 0, 0).Re);
        const double b = static_cast<double>(GetAt(limits, 0, 1).Re);
        const double tol = static_cast<double>(GetAt(limits, 0, 2).Re);
        // Read in the evaluation's type: another type reads as zeros after its message.
        const M function = in[1]->Get<M>();
        std::vector<double> polynomial;
        for (std::uint32_t i = 0; i < function.GetRows(); ++i)
            polynomial.push_back(static_cast<double>(GetAt(function, i, 0).Re));
        SetAt(result, 0, 0,
              {elem::FromDouble<ElementType<M>>(Integrate(polynomial, a, b, tol)), {}});
    }
    return result;
}

template class TypedKind<IntegPolyComp>;

} // namespace tnw
