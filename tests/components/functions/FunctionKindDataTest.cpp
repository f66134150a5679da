#include "model/Factory.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

struct Pin {
    const char* name;
    int x;
    int y;
};

struct KindData {
    const char* type;
    const char* modelName; // as the constructor sets it
    const char* library;
    std::vector<Pin> inputs;
    std::vector<Pin> outputs;
    const char* description;
};

const std::vector<Pin> kIn1 = {{"In1", 34, 2}};
const std::vector<Pin> kOut = {{"Out", 34, 36}};

const KindData kKinds[] = {
    {"Sine", "Sine", "Math", kIn1, kOut,
     "This component computes the sine of a matrix, vector, or scalar variables. Types allowed: "
     "Real,Imaginary. Angle must be in radians A matrix or vector is computed term-by-term"},
};

TEST(FunctionKindData, ConstructorsSetNamesPinsHelpAndFlags) {
    RecordingReporter rec;
    for (const KindData& k : kKinds) {
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        ASSERT_NE(c, nullptr) << k.type;
        EXPECT_EQ(c->ComponentName, k.type);
        EXPECT_EQ(c->ModelName, k.modelName) << k.type;
        EXPECT_EQ(c->LibraryName, k.library) << k.type;
        EXPECT_EQ(c->Description, k.description) << k.type;
        ASSERT_EQ(c->GetNumInputs(), static_cast<int>(k.inputs.size())) << k.type;
        for (int i = 0; i < c->GetNumInputs(); ++i) {
            EXPECT_EQ(c->GetInPinName(i), k.inputs[i].name) << k.type;
            EXPECT_EQ(c->GetInPinPosition(i).X, k.inputs[i].x) << k.type << " in " << i;
            EXPECT_EQ(c->GetInPinPosition(i).Y, k.inputs[i].y) << k.type << " in " << i;
            EXPECT_EQ(c->GetPinCapacitance(i), 0.0) << k.type;
        }
        ASSERT_EQ(c->GetNumOutputs(), static_cast<int>(k.outputs.size())) << k.type;
        for (int i = 0; i < c->GetNumOutputs(); ++i) {
            EXPECT_EQ(c->GetOutPinName(i), k.outputs[i].name) << k.type;
            EXPECT_EQ(c->GetOutPinPosition(i).X, k.outputs[i].x) << k.type << " out " << i;
            EXPECT_EQ(c->GetOutPinPosition(i).Y, k.outputs[i].y) << k.type << " out " << i;
        }
        EXPECT_TRUE(c->IsReal && c->IsDouble && !c->IsLong) << k.type;
        EXPECT_FALSE(c->IsSource || c->IsInput || c->IsFeedback) << k.type;
    }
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
