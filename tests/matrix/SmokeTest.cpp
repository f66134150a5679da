/*
 * Uses the four arithmetic operators on real and complex matrices of two element types; one sum is
 * checked, where the 1 by 1 operand 2 is added to a 2 by 2 of ones.
 */
#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include <gtest/gtest.h>
#include <cstdint>
using namespace tnw;
TEST(MatrixSmoke, Compiles) {
    RealMatrix<double> a(2, 2), b(1, 1);
    b.SetElement(0, 0, 2);
    a.Fill(1);
    RealMatrix<double> c = a + b;
    EXPECT_EQ(c.GetElement(1, 1), 3);
    c = a * a;
    c = a / b;
    c = a - b;
    RealMatrix<std::int32_t> l(2, 2);
    l = l + l; l = l * l; l = l / l; l = l - l;
    ComplexMatrix<double> x(2, 2);
    x = x + x; x = x * x; x = x / x; x = x - x;
    ComplexMatrix<std::int32_t> y(2, 2);
    y = y + y; y = y * y; y = y / y; y = y - y;
}
