/*
 * Checks that the component table repeats no type name, that creation and the sub-design test
 * match names exactly, case included, and that a refused name gives null and an error.
 */
#include "model/Factory.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

using namespace tnw;
using test::RecordingReporter;

namespace {

TEST(Factory, TypeNamesAreUnique) {
    std::set<std::string> names;
    for (const FactoryRow& row : FactoryTable())
        EXPECT_TRUE(names.insert(row.TypeName).second);
}

TEST(Factory, UnknownOrMiscasedNamesAreRefused) {
    RecordingReporter rec;
    EXPECT_EQ(MakeComponent("constant", "X"), nullptr);
    EXPECT_EQ(MakeComponent("", "X"), nullptr);
    // Each refusal reports once, so two calls leave exactly two equal messages.
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(2, "error: This component does not exist."));
}

TEST(Factory, ConnectIsAPlainComponent) {
    std::unique_ptr<Component> c = MakeComponent("Connect", "X");
    ASSERT_NE(c, nullptr);
    // Compares the dynamic type, so an object of a derived class would fail here.
    EXPECT_EQ(typeid(*c), typeid(Component));
}

TEST(Factory, SubDesignTypes) {
    for (const char* t : {"User", "ForLoop", "WhileLoop", "ForEach", "New"})
        EXPECT_TRUE(IsSubDesignType(t)) << t;
    for (const char* t : {"Connect", "user", "+", "Constant", ""})
        EXPECT_FALSE(IsSubDesignType(t));
}

} // namespace
