/*
 * Checks the function components against a table that gives each kind's names, pins and help text.
 * One test hands every row to ExpectKindData, the other builds each kind through the factory and
 * propagates sizes through it. Both walk the same table, so a new kind is covered by both as soon
 * as it has a row, and by neither until then. Each test also requires that the recording reporter
 * received no message.
 */
#include "model/Factory.h"
#include "model/Wire.h"
#include "support/KindTables.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

// The single input pin shared by most rows. This and kOut must stay above kKinds: objects at
// namespace scope in one file are initialized in the order they are defined, and the rows are
// built from these two.
const std::vector<Pin> kIn1 = {{"In1", 34, 2}};
// The single output pin, used by every row except ToPolar, which lists a Magnitude and a Phase pin
// instead.
const std::vector<Pin> kOut = {{"Out", 34, 36}};

// Each row starts with the type name that MakeComponent takes and ends with the input pins, the
// output pins and the help text. ToPolar and ToRect expect "Default" in the second and third
// fields, where the other rows repeat their type name and give "Math". In a pin the first number
// grows to the right: arcTangent2 has Y at 34 and X at 66, and its help calls them the left and
// right pins. Adjacent string literals are joined with nothing between them, so a space at the end
// of a piece is part of the expected text and must survive rewrapping.
const KindData kKinds[] = {
    {"Square", "Square", "Math", kIn1, kOut,
     "This component squares a matrix,vector,or scalar variables.Types allowed: Real,Imaginary.A "
     "matrix or vector is squared term-by-term"},
    {"SquareRt", "SquareRt", "Math", kIn1, kOut,
     "This component calculates the SquareRoot of a matrix,vector,or scalar variables. Types "
     "allowed: Real. A matrix or vector is calculated term-by-term"},
    {"Sine", "Sine", "Math", kIn1, kOut,
     "This component computes the sine of a matrix, vector, or scalar variables. Types allowed: "
     "Real,Imaginary. Angle must be in radians A matrix or vector is computed term-by-term"},
    {"Cosine", "Cosine", "Math", kIn1, kOut,
     "This component computes the Cosine of a matrix, vector, or scalar variables. Types allowed: "
     "Real,Imaginary. Angle must be in radians A matrix or vector is computed term-by-term"},
    {"Tangent", "Tangent", "Math", kIn1, kOut,
     "This component computes the Tangent of a matrix, vector, or scalar variables.Types allowed: "
     "All. Angle must be in radiansA matrix or vector is computed term-by-term"},
    {"hypSine", "hypSine", "Math", kIn1, kOut,
     "This component computes the hyperbolic Sine of a matrix, vector, or scalar variables. Types "
     "allowed: Real. Angle must be in radians A matrix or vector is computed term-by-term"},
    {"hypCosine", "hypCosine", "Math", kIn1, kOut,
     "This component computes the hyperbolic Cosine of a matrix, vector, or scalar variables. "
     "Types allowed: Real. Angle must be in radians A matrix or vector is computed term-by-term"},
    {"hypTangent", "hypTangent", "Math", kIn1, kOut,
     "This component computes the hyperbolic Tangent of a matrix, vector, or scalar variables. "
     "Types allowed: Real. Angle must be in radians A matrix or vector is computed term-by-term"},
    {"arcSine", "arcSine", "Math", kIn1, kOut,
     "This component computes the arcSine of a matrix, vector, or scalar variables. Types allowed: "
     "Real. A matrix or vector is computed term-by-term"},
    {"arcCosine", "arcCosine", "Math", kIn1, kOut,
     "This component computes the arc Cosine of a matrix, vector, or scalar variables. Types "
     "allowed: Real. A matrix or vector is computed term-by-term"},
    {"arcTangent", "arcTangent", "Math", kIn1, kOut,
     "This component computes the arcTangent of a matrix, vector, or scalar variables. Types "
     "allowed: Real. A matrix or vector is computed term-by-term"},
    {"arcTangent2",
     "arcTangent2",
     "Math",
     {{"Y", 34, 2}, {"X", 66, 2}},
     kOut,
     "This component computes the four quadrent arc Tangent(y/x). y and x are SCALAR variables. y "
     "is the left input pin and x is the right input pin. Types allowed: Real amd Imaginary."},
    {"logbase10", "logbase10", "Math", kIn1, kOut,
     "This component computes the base 10 logarithm of matrix, vector, or scalar variables.Types "
     "allowed: RealA matrix or vector is computed term-by-term"},
    {"logNatural", "logNatural", "Math", kIn1, kOut,
     "This component computes the base e(natural) logarithm of matrix, vector, or scalar "
     "variables.Types allowed: RealA matrix or vector is computed term-by-term"},
    {"YpowerX",
     "YpowerX",
     "Math",
     {{"Y", 4, 2}, {"X", 66, 2}},
     kOut,
     "This component computes Y(left input pin)raised to the power X(right input pin). Y is "
     "matrix, vector, or scalar variable. X must be a scalar. Types allowed: Real. A matrix or "
     "vector is computed term-by-term"},
    {"epowerx", "epowerx", "Math", kIn1, kOut,
     "This component computes e raised to a power for a matrix, vector, or scalar variables. Types "
     "allowed: All A matrix or vector is computed term-by-term"},
    {"Floor", "Floor", "Math", kIn1, kOut,
     "This component computes the Floor(rounded down value) of a matrix, vector, or scalar "
     "variable. Types allowed: Real,Imaginary. A matrix or vector is computed term-by-term"},
    {"Ceiling", "Ceiling", "Math", kIn1, kOut,
     "This component computes the Ceiling(rounded up value) of a matrix, vector, or scalar "
     "variable. Types allowed: Real,Imaginary. A matrix or vector is computed term-by-term"},
    {"Absolute", "Absolute", "Math", kIn1, kOut,
     "This component computes the Absolute value of a matrix, vector, or scalar variable. Types "
     "allowed: Real,Complex. For complex numbers the magnitude is calculated A matrix or vector is "
     "computed term-by-term"},
    {"Modulo",
     "Modulo",
     "Math",
     {{"Y", 4, 2}, {"N", 66, 2}},
     kOut,
     "This component computes Y(Input pin In1)modulo N(input pin In2). Y is matrix, vector, or "
     "scalar variable. N must be a scalar. Types allowed: Real, Complex. A matrix or vector is "
     "computed term-by-term For complex numbers the real and imaginary parts are each computed "
     "modulo N"},
    {"Angle", "Angle", "Math", kIn1, kOut,
     "This component computes the Angle of a complex number for a matrix, vector, or scalar "
     "variable. Types allowed: Real,Complex. Angle is in radians A matrix or vector is computed "
     "term-by-term Angle is the real part of the result. The angle of a Real returns 0."},
    {"Conjugate", "Conjugate", "Math", kIn1, kOut,
     "This component complex the conjuagate of a complex number for a matrix, vector, or scalar "
     "variable. A real number is returned Types allowed: Real,Complex. A matrix or vector is "
     "computed term-by-term"},
    {"Fix", "Fix", "Math", kIn1, kOut,
     "This component computes the Fix(round toward zero) of a matrix, vector, or scalar variable. "
     "Types allowed: Real,Complex.  A matrix or vector is computed term-by-term"},
    {"Imaginary", "Imaginary", "Math", kIn1, kOut,
     "This component computes the Imaginary part of a matrix, vector, or scalar variable. Types "
     "allowed: Real,Complex. The real part is set to zero A matrix or vector is computed "
     "term-by-term"},
    {"Real", "Real", "Math", kIn1, kOut,
     "This returns the Real part of a matrix, vector, or scalar variable.Types allowed: "
     "Real,Complex. The imaginary part is zero.A matrix or vector is computed term-by-term"},
    {"Remainder",
     "Remainder",
     "Math",
     {{"X", 4, 2}, {"Y", 66, 2}},
     kOut,
     "This component computes the Remainder of a matrix, vector, or scalar variable. Types "
     "allowed: Real,Complex. Input pin In1 is X, input pin In2 is pin Y A matrix or vector is "
     "computed term-by-term"},
    {"Round", "Round", "Math", kIn1, kOut,
     "This component computes the Round of a matrix, vector, or scalar variables. If greater than "
     "0.5 round up. Less that 0.5 round down. Types allowed: Real,Imaginary. Integer returns "
     "number passed A matrix or vector is computed term-by-term"},
    {"Sign", "Sign", "Math", kIn1, kOut,
     "This component computes the Sign of a matrix, vector, or scalar variables. A positive number "
     "is replaced by 1. Zero becomes zero A negative number is replaced with -1. Types allowed: "
     "Real,Imaginary. A matrix or vector is computed term-by-term"},
    {"ToPolar",
     "Default",
     "Default",
     kIn1,
     {{"Magnitude", 2, 36}, {"Phase", 66, 36}},
     "This component converts the input matrix elements to polar form Output Out1 is the magnitude "
     "and output Out2 is the phase. "},
    {"ToRect",
     "Default",
     "Default",
     {{"Magnitude", 4, 2}, {"Phase", 66, 2}},
     kOut,
     "This component converts the input magnitude and phase matrix to rectangular form Input In1 "
     "is the magnitude and input In2 is the phase. The output is a common Tarnwright complex value "
     "in rectangular form. The inputs must be complex numbers with the imaginary part set to zero. "
     "The phase must be in radians"},
};

TEST(FunctionKindData, ConstructorsSetNamesPinsHelpAndFlags) {
    RecordingReporter rec;
    for (const KindData& k : kKinds)
        ExpectKindData(k);
    // Checked once after the loop, so a message from any of the kinds fails the test, though
    // without naming the kind.
    EXPECT_TRUE(rec.messages.empty());
}

// Every output pin takes in1's size; the pin's wires keep their own bit width and signedness.
TEST(FunctionKindData, EveryOutputTakesIn1sSizeAndNoBitWidth) {
    RecordingReporter rec;
    for (const KindData& k : kKinds) {
        // The component and its wires are made anew for every row, so sizes set by one kind cannot
        // satisfy the checks of the next.
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        // Three rows by two columns: unequal, so swapped dimensions would show, and unlike the 1 x
        // 1 of the other wires. The 8 bits and the sign flag set below differ from what the output
        // wire must still have at the end, so copying them over would show too.
        Wire in1(3, 2, true, true, false);
        in1.Bits = 8;
        in1.Signed = true;
        // A size different from in1's, so a kind with two inputs that took its size from the
        // second one would fail.
        Wire in2(1, 1, true, true, false);
        Wire out(1, 1, true, true, false);
        // The pin number p counts from 1 for AddOutWire and PropagateSize, while SetOutWire and
        // the size getters take an index from 0, hence p - 1. For ToPolar the loop runs twice: pin
        // 1 is index 0 and pin 2 is index 1. The other kinds run it once.
        for (int p = 1; p <= c->GetNumOutputs(); ++p) {
            c->AddOutWire(p);
            // The last argument is the number of the wire on that pin, counted from 1. The same
            // wire object serves each output pin in turn.
            c->SetOutWire(p - 1, &out, 1);
            // Every kind is given both inputs, also those with a single input pin, and null for
            // the remaining three. The result must follow in1 in each case.
            EXPECT_TRUE(c->PropagateSize(p, &in1, &in2, nullptr, nullptr, nullptr));
            EXPECT_EQ(c->GetOutPinRows(p - 1), 3) << k.type << " pin " << p;
            EXPECT_EQ(c->GetOutPinCols(p - 1), 2) << k.type << " pin " << p;
        }
        // Read after all pins are done, so for ToPolar it covers what both pins did to the shared
        // wire: the width is 32 and not in1's 8, and the wire is unsigned although in1 is signed.
        EXPECT_EQ(out.Bits, 32) << k.type;
        EXPECT_FALSE(out.Signed) << k.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
