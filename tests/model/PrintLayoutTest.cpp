/*
 * Checks the geometry of printing in two stages: first the area of a sheet that is to be printed,
 * then where that area lands on a page. Instance extents give a box, which labels and wires can
 * enlarge, and PlacePrint scales and centres the result. Most checks are tables of plain numbers,
 * while two tests build real sheets in a Workspace to show that SheetPrintArea follows the same
 * rules. Rectangles are written left, top, right, bottom, and extents x, y, width, height.
 */
#include "model/PrintLayout.h"
#include "model/Component.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using namespace tnw;

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
// The 32-bit limits serve as positions and sizes. Expected sums widen them to 64 bits before
// multiplying, since 2 * kMax32 would overflow a 32-bit int.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

struct AreaCase {
    const char* what;
    std::vector<PrintExtent> instances;
    PrintRect area;
};

// The left and top edges are the smallest positions. The right edge is the largest x plus the
// largest width plus 10, and the bottom follows the same rule with heights; widths count as at
// least 70 and heights as at least 20. The two maxima may come from different instances: x 50 and
// width 200 give 50 + 200 + 10 = 260, although the wide instance stands at x 10.
TEST(PrintLayout, AreaOfTheInstances) {
    const std::vector<AreaCase> cases = {
        {"no instances: empty", {}, {0, 0, 0, 0}},
        {"two 72 wide at x 100 and 300",
         {{100, 50, 72, 32}, {300, 80, 72, 32}},
         {100, 50, 382, 122}},
        {"small ones count 70 x 20", {{0, 0, 10, 5}}, {0, 0, 80, 30}},
        {"the widest and highest count at the last position",
         {{10, 10, 200, 20}, {50, 60, 72, 90}},
         {10, 10, 260, 160}},
        {"far right and low: the box starts at the instances",
         {{2500, 2600, 72, 32}},
         {2500, 2600, 2582, 2642}},
        {"negative positions", {{-300, -200, 72, 32}}, {-300, -200, -218, -158}},
        {"negative sizes count as the least", {{5, 5, -100, kMin32}}, {5, 5, 85, 35}},
        {"largest positions and sizes in 64 bits",
         {{kMax32, kMax32, kMax32, kMax32}, {kMin32, kMin32, 1, 1}},
         {kMin32, kMin32, 2 * std::int64_t{kMax32} + 10, 2 * std::int64_t{kMax32} + 10}},
    };
    for (const AreaCase& c : cases)
        EXPECT_EQ(InstancesPrintArea(c.instances), c.area) << c.what;
}

// Labels extend the box to their exact edges, without the margin of 10 that instances get: x 376
// and width 80 move the right edge to 456. A negative width counts as zero, so the label at x 400
// still moves that edge to 400.
TEST(PrintLayout, WireLabelsGrowTheArea) {
    const PrintRect box{100, 50, 382, 140};
    const struct {
        const char* what;
        std::vector<PrintExtent> labels;
        PrintRect area;
    } cases[] = {
        {"inside", {{120, 60, 30, 14}}, box},
        {"right of the last instance", {{376, 100, 80, 14}}, {100, 50, 456, 140}},
        {"left and above", {{90, 40, 20, 14}}, {90, 40, 382, 140}},
        {"below", {{200, 135, 20, 14}}, {100, 50, 382, 149}},
        {"no size", {{400, 60, -5, 0}}, {100, 50, 400, 140}},
        {"largest",
         {{kMax32, kMax32, kMax32, kMax32}},
         {100, 50, 2 * std::int64_t{kMax32}, 2 * std::int64_t{kMax32}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverPrintArea(box, c.labels), c.area) << c.what;
    // Without instances there is nothing to print, labels or not.
    EXPECT_EQ(CoverPrintArea(PrintRect{}, {{10, 10, 40, 14}}), PrintRect{});
}

TEST(PrintLayout, AreaOfASheetsComponents) {
    test::RecordingReporter rec;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    EXPECT_EQ(SheetPrintArea(*sheet.Nets), PrintRect{});
    Component* k = sheet.CreateInstance(100, 50, "Constant", 1, "");
    Component* out = sheet.CreateInstance(300, 80, "Output", 2, "");
    ASSERT_TRUE(k && out);
    // The instances' own sizes are read back instead of being written as numbers, with the same
    // minimums of 70 and 20 applied, so the check doesn't depend on how large the pictures are.
    const std::int64_t w =
        std::max({std::int64_t{70}, std::int64_t{k->Width}, std::int64_t{out->Width}});
    const std::int64_t h =
        std::max({std::int64_t{20}, std::int64_t{k->Height}, std::int64_t{out->Height}});
    EXPECT_EQ(SheetPrintArea(*sheet.Nets), (PrintRect{100, 50, 300 + w + 10, 80 + h + 10}));
    EXPECT_TRUE(rec.Errors().empty());
}

// A wire from an instance back to its own input runs below and right of the instance's
// picture: the area takes it in, so a printout shows the whole loop.
TEST(PrintLayout, AreaOfASheetTakesInTheDetourOfASelfLoop) {
    test::RecordingReporter rec;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    Component* adder = sheet.CreateInstance(100, 200, "+", 1, "");
    ASSERT_NE(adder, nullptr);
    // Taken before the wire exists, so this is the box of the instance alone and can be compared
    // with the loop's bounds later.
    const PrintRect instances = SheetPrintArea(*sheet.Nets);
    // The positions are offsets within the instance's picture. The first press starts a wire at
    // the output pin and the second, on an input pin of the same instance, completes it and
    // returns it.
    sheet.ImageMouseDown(adder, 34, 36, true, true);
    Wire* loop = sheet.ImageMouseDown(adder, 4, 2, true, true);
    ASSERT_NE(loop, nullptr);
    const std::optional<SheetBox> wire = loop->Bounds();
    ASSERT_TRUE(wire.has_value());
    // The loop's lower and right runs lie beyond the instances' box.
    EXPECT_GT(wire->Right, instances.Right);
    EXPECT_GT(wire->Bottom, instances.Bottom);
    // The left edge still comes from the instance, while the other three come from the wire, again
    // without an added margin.
    EXPECT_EQ(SheetPrintArea(*sheet.Nets),
              (PrintRect{instances.Left, wire->Top, wire->Right, wire->Bottom}));
    EXPECT_TRUE(rec.Errors().empty());
}

struct PlaceCase {
    const char* what;
    PrintRect source;
    std::int64_t pageWidth;
    std::int64_t pageHeight;
    PrintRect destination;
};

// Width and height double together while both are below half the page, using integer halves. On
// 4800 x 6600, 400 x 300 passes 800 and 1600 and stops at 3200 x 2400, since 3200 is no longer
// below 2400; the left edge is then (4800 - 3200) / 2 = 800. An area 282 wide goes from 2256 to
// 4512, so the result can exceed half the page but not the page itself. Areas that start too large
// are never shrunk.
TEST(PrintLayout, PlacementDoublesWhileHalfThePageIsLargerAndCentres) {
    const std::vector<PlaceCase> cases = {
        {"window 400 x 300 grows to 3200 x 2400",
         {0, 0, 400, 300},
         4800,
         6600,
         {800, 2100, 4000, 4500}},
        {"the last doubling may pass half the page",
         {100, 50, 382, 142},
         4800,
         6600,
         {144, 2564, 4656, 4036}},
        {"exactly half the page stops the doubling",
         {0, 0, 200, 200},
         800,
         800,
         {200, 200, 600, 600}},
        {"the height can stop it first", {0, 0, 100, 100}, 1000, 400, {400, 100, 600, 300}},
        {"wider than half the page: own size, centred",
         {0, 0, 3000, 100},
         4800,
         6600,
         {900, 3250, 3900, 3350}},
        {"larger than the page: own size, over the edges",
         {0, 0, 6000, 8000},
         4800,
         6600,
         {-600, -700, 5400, 7300}},
        {"centring rounds toward zero", {0, 0, 103, 10}, 100, 101, {-1, 45, 102, 55}},
        {"odd page halves round toward zero", {0, 0, 10, 10}, 101, 101, {10, 10, 90, 90}},
        {"one pixel on the largest page: bounded doubling, no overflow",
         {0, 0, 1, 1},
         kMax64,
         kMax64,
         {(kMax64 - (std::int64_t{1} << 62)) / 2, (kMax64 - (std::int64_t{1} << 62)) / 2,
          (kMax64 - (std::int64_t{1} << 62)) / 2 + (std::int64_t{1} << 62),
          (kMax64 - (std::int64_t{1} << 62)) / 2 + (std::int64_t{1} << 62)}},
        {"instances at the ends of 32 bits: own size, centred",
         {kMin32, kMin32, 2 * std::int64_t{kMax32} + 10, 2 * std::int64_t{kMax32} + 10},
         4800,
         6600,
         {(4800 - (3 * std::int64_t{kMax32} + 11)) / 2,
          (6600 - (3 * std::int64_t{kMax32} + 11)) / 2,
          (4800 - (3 * std::int64_t{kMax32} + 11)) / 2 + 3 * std::int64_t{kMax32} + 11,
          (6600 - (3 * std::int64_t{kMax32} + 11)) / 2 + 3 * std::int64_t{kMax32} + 11}},
    };
    for (const PlaceCase& c : cases) {
        const PrintPlacement p = PlacePrint(c.source, c.pageWidth, c.pageHeight);
        EXPECT_TRUE(p.Prints) << c.what;
        // The source must come back unchanged, because scaling shows only in the destination.
        EXPECT_EQ(p.Source, c.source) << c.what;
        EXPECT_EQ(p.Destination, c.destination) << c.what;
    }
}

struct NothingCase {
    const char* what;
    PrintRect source;
    std::int64_t pageWidth;
    std::int64_t pageHeight;
};

// None of these may hang in the doubling; each prints nothing.
TEST(PrintLayout, EmptyOrZeroSizedAreasPrintNothing) {
    // Zero stays zero when doubled and a negative size moves further from half the page, so
    // neither would ever end the loop. The inverted case has width 80 - 2000 = -1920. In the last
    // two cases the edges fit in 64 bits but their difference doesn't: kMax64 - (-2) is already 2
    // too large.
    const std::vector<NothingCase> cases = {
        {"empty sheet", InstancesPrintArea({}), 4800, 6600},
        {"zero-sized window", WindowPrintArea(0, 0), 4800, 6600},
        {"window without width", WindowPrintArea(0, 300), 4800, 6600},
        {"window without height", WindowPrintArea(400, 0), 4800, 6600},
        {"inverted: the start values of an empty search", {2000, 2000, 80, 30}, 4800, 6600},
        {"negative width only", {10, 0, 5, 100}, 4800, 6600},
        {"empty page", {0, 0, 400, 300}, 0, 0},
        {"negative page", {0, 0, 400, 300}, -4800, 6600},
        {"width beyond 64 bits", {kMin64, 0, kMax64, 10}, 4800, 6600},
        {"height beyond 64 bits", {0, -2, 10, kMax64}, 4800, 6600},
    };
    for (const NothingCase& c : cases) {
        const PrintPlacement p = PlacePrint(c.source, c.pageWidth, c.pageHeight);
        EXPECT_FALSE(p.Prints) << c.what;
        // A placement that prints nothing also leaves its destination at the default rectangle, so
        // no partly computed position remains in it.
        EXPECT_EQ(p.Destination, PrintRect{}) << c.what;
    }
}

} // namespace
