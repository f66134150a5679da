/*
 * Checks that WithFlags turns a set of flags into one of four matrix types, and that a per-type
 * container keeps a separate value for each. Picked passes a callback that takes a tag and reads
 * the type's name through MatrixTraits, so the choice can be compared as text. The container is
 * tried with plain ints and with a template instantiated for each matrix type.
 */
#include "model/MatrixKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tnw {
namespace {

// IsReal only decides between real and complex; without an element flag nothing is selected, so
// {true, false, false} gives "none".
struct Flags {
    bool IsReal;
    bool IsDouble;
    bool IsLong;
};

// The name of the type WithFlags picks, or "none".
std::string Picked(const Flags& flags) {
    std::string name = "none";
    const bool found = WithFlags(
        flags, [&](auto tag) { name = MatrixTraits<typename decltype(tag)::Type>::Name; });
    // The return value must tell whether the callback ran: false goes with a name left at its
    // start value.
    EXPECT_EQ(found, name != "none");
    return name;
}

TEST(MatrixKindsTest, WithFlagsPicksTheFirstTypeTheFlagsSelect) {
    const struct {
        Flags flags;
        const char* type;
    } cases[] = {
        {{true, true, false}, "Real Double"},
        {{true, false, true}, "Real Long"},
        {{false, true, false}, "Complex Double"},
        {{false, false, true}, "Complex Long"},
        // Both element flags: the double type comes first.
        {{true, true, true}, "Real Double"},
        {{false, true, true}, "Complex Double"},
        {{true, false, false}, "none"},
        {{false, false, false}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Picked(c.flags), c.type) << c.flags.IsReal << c.flags.IsDouble << c.flags.IsLong;
}

// Value starts as 1 x 1, so an untouched box differs visibly from one that was given the 2 x 3
// matrix.
template <typename M> struct Box {
    M Value{1, 1};
    int Count = 0;
};

TEST(MatrixKindsTest, PerTypeKeepsOneValueForEachType) {
    PerType<int> counts{{1, 2, 3, 4}};
    EXPECT_EQ(counts.Get<RealDouble>(), 1);
    EXPECT_EQ(counts.Get<RealLong>(), 2);
    EXPECT_EQ(counts.Get<ComplexDouble>(), 3);
    counts.Get<ComplexLong>() = 9;
    const PerType<int>& read = counts;
    EXPECT_EQ(read.Get<ComplexLong>(), 9);

    PerTypeOf<Box> boxes;
    ComplexLong wide(2, 3);
    boxes.Get<ComplexLong>().Value.Swap(wide);
    boxes.Get<RealLong>().Count = 5;
    EXPECT_EQ(boxes.Get<ComplexLong>().Value.GetColumns(), 3u);
    EXPECT_EQ(boxes.Get<ComplexDouble>().Value.GetColumns(), 1u);
    EXPECT_EQ(boxes.Get<RealDouble>().Count, 0);
    EXPECT_EQ(std::as_const(boxes).Get<RealLong>().Count, 5);
}

} // namespace
} // namespace tnw
