#include "model/Factory.h"
#include "model/Wire.h"
#include "support/KindTables.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

const std::vector<Pin> kIn1 = {{"In1", 34, 2}};
const std::vector<Pin> kOut = {{"Out", 34, 36}};

const KindData kKinds[] = {
    {"Sine", "Sine", "Math", kIn1, kOut,
     "This component computes the sine of a matrix, vector, or scalar variables. Types allowed: "
     "Real,Imaginary. Angle must be in radians A matrix or vector is computed term-by-term"},
};

TEST(FunctionKindData, ConstructorsSetNamesPinsHelpAndFlags) {
    RecordingReporter rec;
    for (const KindData& k : kKinds)
        ExpectKindData(k);
    EXPECT_TRUE(rec.messages.empty());
}

// Every output pin takes in1's size; the pin's wires keep their own bit width and signedness.
TEST(FunctionKindData, EveryOutputTakesIn1sSizeAndNoBitWidth) {
    RecordingReporter rec;
    for (const KindData& k : kKinds) {
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        Wire in1(3, 2, true, true, false);
        in1.Bits = 8;
        in1.Signed = true;
        Wire in2(1, 1, true, true, false);
        Wire out(1, 1, true, true, false);
        for (int p = 1; p <= c->GetNumOutputs(); ++p) {
            c->AddOutWire(p);
            c->SetOutWire(p - 1, &out, 1);
            EXPECT_TRUE(c->PropagateSize(p, &in1, &in2, nullptr, nullptr, nullptr));
            EXPECT_EQ(c->GetOutPinRows(p - 1), 3) << k.type << " pin " << p;
            EXPECT_EQ(c->GetOutPinCols(p - 1), 2) << k.type << " pin " << p;
        }
        EXPECT_EQ(out.Bits, 32) << k.type;
        EXPECT_FALSE(out.Signed) << k.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
