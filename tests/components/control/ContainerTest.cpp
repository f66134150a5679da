/*
 * Checks the two container kinds, User and New, and the function that takes a base name from a
 * path. User passes on the value and size of the wire that feeds the body Output mapped to its
 * pin, and falls back to zeros of the pin's own size without one. New has no body to read and
 * gives 1 x 1 zeros. The mapping calls and the pin getters count pins from 0, while PropagateSize
 * and Evaluate count them from 1.
 */
#include "components/control/New.h"
#include "components/control/SubDesignLoader.h"
#include "components/control/User.h"
#include "model/Factory.h"
#include "model/Wire.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace tnw::test {
namespace {

// Returns the X places in pin order and checks on the way that the inputs lie on the line Y = 2. A
// wrong Y is reported without cutting the list short.
std::vector<int> InX(const Component& c) {
    std::vector<int> x;
    for (int i = 0; i < c.GetNumInputs(); ++i) {
        EXPECT_EQ(c.GetInPinPosition(i).Y, 2);
        x.push_back(c.GetInPinPosition(i).X);
    }
    return x;
}

// The counterpart for outputs, which lie on the line Y = 36.
std::vector<int> OutX(const Component& c) {
    std::vector<int> x;
    for (int i = 0; i < c.GetNumOutputs(); ++i) {
        EXPECT_EQ(c.GetOutPinPosition(i).Y, 36);
        x.push_back(c.GetOutPinPosition(i).X);
    }
    return x;
}

TEST(Containers, PinPlacesFollowTheirTablesExactly) {
    // Row n holds the places for n pins, so row 0 is empty and row 2 reads 4, 66.
    const std::vector<std::vector<int>> userIn = {
        {}, {34}, {4, 66}, {4, 34, 66}, {4, 24, 46, 66}, {4, 18, 34, 50, 66}};
    // User inputs and outputs share their places up to four pins and differ at five, so each side
    // needs its own table.
    const std::vector<std::vector<int>> userOut = {
        {}, {34}, {4, 66}, {4, 34, 66}, {4, 24, 46, 66}, {4, 36, 35, 50, 68}};
    // New takes the same places for its inputs and its outputs, so one table serves both.
    const std::vector<std::vector<int>> blank = {
        {}, {34}, {4, 66}, {4, 34, 66}, {20, 20, 20, 20}, {20, 20, 20, 20, 34}};
    for (int n = 0; n <= 5; ++n) {
        const UserComp user("X1", 2, 2, n, n);
        EXPECT_EQ(InX(user), userIn[n]) << n;
        EXPECT_EQ(OutX(user), userOut[n]) << n;
        const NewComp made("X1", 2, 2, n, n);
        EXPECT_EQ(InX(made), blank[n]) << n;
        EXPECT_EQ(OutX(made), blank[n]) << n;
    }
    // Inputs and outputs count apart.
    const UserComp user("X1", 2, 2, 1, 3);
    // One input sits at 34 as in row 1, and three outputs at 4, 34, 66 as in row 3: neither count
    // affects the other side.
    EXPECT_EQ(InX(user), std::vector<int>{34});
    EXPECT_EQ(OutX(user), (std::vector<int>{4, 34, 66}));
}

TEST(Containers, NamesFlagsAndPins) {
    const UserComp user("X7", 3, 4, 2, 1);
    const NewComp blank("X8", 3, 4, 2, 1);
    // The list type is spelled out because the two addresses have different pointer types, from
    // which the loop could not deduce a common one.
    for (const Component* c : std::initializer_list<const Component*>{&user, &blank}) {
        EXPECT_EQ(c->LibraryName, "Default");
        EXPECT_EQ(c->DisplayName, "comp");
        EXPECT_TRUE(c->IsDouble && c->IsReal);
        EXPECT_FALSE(c->IsLong || c->IsSource || c->IsInput || c->IsFeedback);
        ASSERT_EQ(c->GetNumInputs(), 2);
        ASSERT_EQ(c->GetNumOutputs(), 1);
        EXPECT_EQ(c->GetInPinName(0), "");
        EXPECT_EQ(c->GetInPinRows(1), 3);
        EXPECT_EQ(c->GetInPinCols(1), 4);
        EXPECT_EQ(c->GetPinCapacitance(0), 0.0);
        EXPECT_FALSE(c->IsInPinUsed(0));
        EXPECT_EQ(c->GetInWire(0), nullptr);
        EXPECT_EQ(c->GetOutPinName(0), "Out");
        EXPECT_EQ(c->GetOutWireCount(0), 0);
        EXPECT_EQ(c->GetInputMap(0), nullptr);
        EXPECT_EQ(c->GetOutputMap(0), nullptr);
    }
    EXPECT_EQ(user.InstanceName, "X7");
    EXPECT_EQ(user.ComponentName, "User");
    EXPECT_EQ(user.ModelName, "User");
    EXPECT_EQ(user.Description, "This component provides a link to a design file. It is used to "
                                "include a user built component");
    EXPECT_EQ(user.GetOutPinRows(0), 3); // no body yet: the pin's own size
    EXPECT_EQ(blank.ComponentName, "New");
    EXPECT_EQ(blank.ModelName, "New");
    EXPECT_EQ(blank.Description,
              "This component opens a blank sheet to define a subcomponent The property dialog "
              "defines the number of inputs, outputs, and type of subcomponent.");
}

// The fixture is empty: it exists so that the tests below can run once for each matrix type in
// AllMatrixTypes.
template <typename M> class UserOutputs : public ::testing::Test {};
TYPED_TEST_SUITE(UserOutputs, AllMatrixTypes);

TYPED_TEST(UserOutputs, ReadTheBodyWireWhenAskedInTheTypeAsked) {
    using M = TypeParam;
    RecordingReporter rec;
    UserComp user("X1", 2, 2, 1, 2);
    // A body Output fed by a wire; the container's output 1 is mapped to it.
    std::unique_ptr<Component> output = MakeComponent("Output", "X2");
    WireSet wires;
    // The wire is 3 x 2 and the container's pins are 2 x 2, so a size tells whether it came from
    // the body or from the pin.
    Wire* fed = wires.Add(Mat<M>(3, 2, {1, 2, 3, 4, 5, 6}));
    output->SetInWire(0, fed);
    EXPECT_TRUE(user.MapOutputPin(output.get(), 0));
    EXPECT_TRUE(user.MapInputPin(output.get(), 0));
    EXPECT_EQ(user.GetInputMap(0), output.get());

    EXPECT_EQ(OutSize(user), "3x2");
    EXPECT_TRUE(user.PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Reported, not kept: the pin keeps its own size.
    EXPECT_EQ(user.OutPins[0].Rows, 2);
    // The container gets no input wires here, so the values can come only from the wire in the
    // body.
    EXPECT_EQ(Text(Evaluate<M>(user, 1, {})), Expect<M>(3, 2, {1, 2, 3, 4, 5, 6}));
    // A later value of the wire is what the next evaluation reads.
    fed->Set<M>(Mat<M>(3, 2, {6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Text(Evaluate<M>(user, 1, {})), Expect<M>(3, 2, {6, 5, 4, 3, 2, 1}));

    // Output 2 has no body Output; output 1's Output loses its wire: the pin's own size, zeros.
    EXPECT_EQ(Text(Evaluate<M>(user, 2, {})), Text(M(2, 2)));
    output->SetInWire(0, nullptr);
    // Nothing the wire held before is kept: as a container read fresh.
    EXPECT_EQ(OutSize(user), "2x2");
    EXPECT_EQ(Text(Evaluate<M>(user, 1, {})), Text(M(2, 2)));
    EXPECT_TRUE(rec.messages.empty());
}

TYPED_TEST(UserOutputs, ABlankComponentGivesOneByOneZeros) {
    using M = TypeParam;
    NewComp blank("X1", 2, 2, 1, 3);
    WireSet wires;
    // The input is 1 x 2 and holds 7 and 8, so neither its size nor its values may show up in the
    // outputs.
    Wire* in = wires.Add(Mat<M>(1, 2, {7, 8}));
    EXPECT_FALSE(blank.MapInputPin(&blank, 0)); // the base map: stored, not confirmed
    EXPECT_EQ(blank.GetInputMap(0), &blank);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(blank.PropagateSize(p, in, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(blank.GetOutPinRows(p - 1), 1);
        EXPECT_EQ(blank.GetOutPinCols(p - 1), 1);
        EXPECT_EQ(Text(Evaluate<M>(blank, p, {in})), Text(M(1, 1)));
    }
}

TEST(BaseNameOf, TheFileNameUpToItsFirstDot) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"D:\\designs\\filter.tnw", "filter"},
        {"D:\\a.tnw", "comp"},
        {"0123456789", "comp"},
        {"D:\\work\\loop.tnw", "loop"},
        {"/home/user/designs/two.dots.tnw", "two"},
        {"D:\\work\\dir\\", ""},
        {"relative_name", "relative_name"},
        {"/mixed\\sep/last.tnw", "last"},
    };
    // The name runs from the last separator of either sort to the first dot after it, so
    // "/mixed\\sep/last.tnw" gives "last" and "two.dots.tnw" gives "two". A path ending in a
    // separator leaves nothing. The paths of 8 and 10 characters give "comp" instead, while those
    // of 12 and 13 are cut as described.
    for (const auto& c : cases)
        EXPECT_EQ(BaseNameOf(c.path), c.name) << c.path;
}

} // namespace
} // namespace tnw::test
