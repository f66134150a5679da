/*
 * Checks the values of a fresh SimOptions and how SetSetupFileName turns a design's name into the
 * setup file's name.
 */
#include "model/SimOptions.h"

#include <gtest/gtest.h>

using namespace tnw;

namespace {

TEST(SimOptions, StartingValues) {
    SimOptions o;
    EXPECT_EQ(o.GetAbsoluteAccuracy(), 0.001);
    EXPECT_EQ(o.GetRelativeAccuracy(), 0.01);
    EXPECT_EQ(o.SaveOptions, 0);
    EXPECT_EQ(o.MaxPasses, 100);
    EXPECT_EQ(o.SetupFileName, "design.sup");
}

TEST(SimOptions, SetupFileNameReplacesTheLastThreeCharacters) {
    struct Case {
        const char *name, *expected;
    };
    // The cut goes by length, not by a dot: "New Sheet" keeps its first six characters and becomes
    // "New Shsup".
    for (Case c : {Case{"D:\\x\\design.tnw", "D:\\x\\design.sup"}, Case{"New Sheet", "New Shsup"},
                   Case{"X1", "sup"}, Case{"abc", "sup"}, Case{"", "sup"}, Case{"abcd", "asup"}}) {
        SimOptions o;
        o.SetSetupFileName(c.name);
        EXPECT_EQ(o.SetupFileName, c.expected) << c.name;
    }
}

} // namespace
