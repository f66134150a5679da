#pragma once
// Checks of the families' kinds tables and of what each kind's constructor sets, driven by a
// table per family.

#include "model/Factory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace tnw::test {

// One row of a family's kinds table as it is expected.
struct KindRow {
    const char* type;
    const char* componentName;
    int inputs;
    int outputs;
    int rows; // of output pin 0; 0 when there is none
    int cols;
};

// The table holds exactly these rows, in this order, and each builds its kind.
inline void ExpectKindRows(const std::vector<FactoryRow>& table, const std::vector<KindRow>& rows) {
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KindRow& e = rows[i];
        EXPECT_STREQ(table[i].TypeName, e.type);
        std::unique_ptr<Component> c = table[i].Make("X");
        ASSERT_NE(c, nullptr) << e.type;
        EXPECT_EQ(c->ComponentName, e.componentName) << e.type;
        EXPECT_EQ(c->InstanceName, "X") << e.type;
        EXPECT_EQ(c->GetNumInputs(), e.inputs) << e.type;
        EXPECT_EQ(c->GetNumOutputs(), e.outputs) << e.type;
        EXPECT_EQ(c->GetOutPinRows(0), e.rows) << e.type;
        EXPECT_EQ(c->GetOutPinCols(0), e.cols) << e.type;
    }
}

struct Pin {
    const char* name;
    int x;
    int y;
};

// What a kind's constructor sets.
struct KindData {
    const char* type;
    const char* modelName; // as the constructor sets it
    const char* library;
    std::vector<Pin> inputs;
    std::vector<Pin> outputs;
    const char* description;
    const char* componentName = nullptr; // when it is not the type
};

// Makes the kind by its type and checks its names, pins, help and flags.
inline void ExpectKindData(const KindData& k) {
    std::unique_ptr<Component> c = MakeComponent(k.type, "X");
    ASSERT_NE(c, nullptr) << k.type;
    EXPECT_EQ(c->ComponentName, k.componentName ? k.componentName : k.type);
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

} // namespace tnw::test
