/*
 * Pins down the sequence that a new RandomNumbers gives, and shows that the program-wide generator
 * runs through the same sequence across separate calls.
 */
#include "core/RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

namespace tnw {
namespace {

TEST(RandomNumbers, RepeatsItsSequenceWithinZeroTo32767) {
    RandomNumbers a;
    RandomNumbers b;
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int x = a.Next();
        EXPECT_EQ(x, b.Next());
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 32767);
        seen.insert(x);
    }
    EXPECT_GT(seen.size(), 5000u);
    EXPECT_EQ(RandomNumbers().Next(), 16838);
}

TEST(RandomNumbers, TheProgramSequenceGoesOnUntilItIsReset) {
    // Earlier tests in the same process may have drawn numbers, so the shared generator is put
    // back to its start first.
    ResetProgramRandom();
    RandomNumbers fresh;
    const int first = ProgramRandom().Next();
    EXPECT_EQ(first, fresh.Next());
    EXPECT_EQ(ProgramRandom().Next(), fresh.Next());
    ResetProgramRandom();
    EXPECT_EQ(ProgramRandom().Next(), first);
}

} // namespace
} // namespace tnw
