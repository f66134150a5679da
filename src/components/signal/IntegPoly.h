#pragma once

#include "components/kit/TypedKind.h"

#include <string>
#include <vector>

namespace tnw {

// Type "IntegPoly": the integral of the polynomial whose coefficients c_0, c_1, ... are the
// rows of "Function" (column 0), over [a, b] to the relative accuracy tol given by "Limits" as
// [a b tol], by Simpson's rule refined stage by stage; a 1 x 1 output. Real types only.
class IntegPolyComp : public TypedKind<IntegPolyComp> {
public:
    IntegPolyComp(const std::string& instanceName, int rows, int cols);

    // c_0 + c_1 x + c_2 x^2 + ..., added up from c_0 on.
    static double EvalPolynomial(const std::vector<double>& polynomial, double x);
    // The first Simpson value that agrees with the one before it to tol, or 0 when 20 stages do
    // not settle.
    static double Integrate(const std::vector<double>& polynomial, double a, double b, double tol);

private:
    friend class TypedKind<IntegPolyComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
