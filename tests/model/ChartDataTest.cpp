/*
 * Tests chart data as a sequence: open an entry for a series and point count, choose the current
 * series, write points, close the entry. Values and x values have separate entries, and a write
 * needs the matching one open for the current series. The file tests save and load such charts,
 * refuse damaged files without changing the chart in memory, and make a save fail at each
 * file-system step in turn. The last tests thin long point lists for drawing while keeping order
 * and extremes.
 */
#include "model/ChartData.h"
#include "support/RecordingReporter.h"
#include "support/RefusingFileSteps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

// Feeds one series the way the plot window does.
void AddSeries(ChartData& chart, std::int64_t s, const std::vector<double>& values) {
    // The x values are simply the point numbers, so a test needs to give only the y values.
    const auto n = static_cast<std::int64_t>(values.size());
    // A failed ASSERT leaves this helper and not the calling test, so the test goes on with
    // whatever was stored so far.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, s, n));
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::XValues, s, n));
    // BeginEntry does not replace this call: point writes go to the current series and are refused
    // unless that series is the one opened.
    chart.SetThisSerie(s);
    for (std::int64_t i = 0; i < n; ++i) {
        ASSERT_TRUE(chart.SetPointValue(i, values[static_cast<std::size_t>(i)]));
        ASSERT_TRUE(chart.SetPointXValue(i, static_cast<double>(i)));
    }
    ASSERT_TRUE(chart.EndEntry(ChartEntry::Values));
    ASSERT_TRUE(chart.EndEntry(ChartEntry::XValues));
}

std::vector<double> Ys(const ChartData& chart, std::int64_t s) {
    std::vector<double> out;
    for (const ChartPoint& p : chart.Series(s).Points)
        out.push_back(p.Y);
    return out;
}

// Same bits, so -0 and 0 differ and every NaN equals itself.
bool SameBits(double a, double b) {
    // The bit comparison separates -0 from 0. The isnan pair is still needed because NaNs with
    // different bits count as equal here.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

class ChartDataTest : public ::testing::Test {
protected:
    // Declared before the chart so that it is built first and destroyed last, and reports are
    // recorded for the chart's whole life.
    RecordingReporter rec;
    ChartData chart;
};

// ---- Data entry

TEST_F(ChartDataTest, EntryOpensSeriesSForNPoints) {
    AddSeries(chart, 0, {1, 2, 3, 4});
    AddSeries(chart, 1, {5, 6, 7, 8});
    // Four points per series but two series: swapping the two arguments of BeginEntry would give
    // different counts here.
    ASSERT_EQ(chart.SeriesCount(), 2);
    EXPECT_EQ(Ys(chart, 0), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Ys(chart, 1), (std::vector<double>{5, 6, 7, 8}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart.Series(1).Points[i].X, i);
    EXPECT_FALSE(chart.IsEntryOpen());
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ChartDataTest, SeriesBeyondTheLastAreAddedWithEmptyOnesBetween) {
    // Series 2 is opened on an empty chart, so 0 and 1 come into being without points and the
    // count is 3, not 1.
    AddSeries(chart, 2, {9});
    ASSERT_EQ(chart.SeriesCount(), 3);
    EXPECT_TRUE(chart.Series(0).Points.empty());
    EXPECT_TRUE(chart.Series(1).Points.empty());
    EXPECT_EQ(Ys(chart, 2), std::vector<double>{9});
}

TEST_F(ChartDataTest, ReopeningASeriesResizesItAndKeepsItsOtherSeries) {
    AddSeries(chart, 0, {1, 2, 3});
    AddSeries(chart, 1, {4, 5, 6});
    AddSeries(chart, 2, {7, 8, 9});
    // A later plot with fewer columns writes over the series with its numbers only.
    AddSeries(chart, 0, {10, 11});
    // Reopening series 0 with two points cuts it from three to two. Series 1 and 2 remain, so the
    // chart does not shrink to what the later plot wrote.
    ASSERT_EQ(chart.SeriesCount(), 3);
    EXPECT_EQ(Ys(chart, 0), (std::vector<double>{10, 11}));
    EXPECT_EQ(Ys(chart, 2), (std::vector<double>{7, 8, 9}));

    // Points gained by an entry lie at their number with the value 0; old ones keep theirs.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, 0, 4));
    ASSERT_TRUE(chart.EndEntry(ChartEntry::Values));
    EXPECT_EQ(Ys(chart, 0), (std::vector<double>{10, 11, 0, 0}));
    EXPECT_EQ(chart.Series(0).Points[3].X, 3);
}

TEST_F(ChartDataTest, EntryForNoPointsRemovesThatSeriesAndTheLaterOnes) {
    for (int s = 0; s < 4; ++s)
        AddSeries(chart, s, {double(s)});
    // Of the series 0 to 3, opening 2 for no points leaves 0 and 1. The entry still counts as open
    // and has to be closed before the next one of its kind.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, 2, 0));
    ASSERT_TRUE(chart.EndEntry(ChartEntry::Values));
    EXPECT_EQ(chart.SeriesCount(), 2);
    // Series 0 for no points: the reset of a new plot.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, 0, 0));
    ASSERT_TRUE(chart.EndEntry(ChartEntry::Values));
    EXPECT_EQ(chart.SeriesCount(), 0);
}

TEST_F(ChartDataTest, PointIndicesAreNotNarrowed) {
    // 70000 lies above 65535, the largest unsigned 16-bit value. Index 65536 cut to 16 bits would
    // be 0, which the check of point 0 below would reveal.
    const std::int64_t n = 70000;
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, 0, n));
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::XValues, 0, n));
    chart.SetThisSerie(0);
    EXPECT_TRUE(chart.SetPointValue(65536, 7));
    EXPECT_TRUE(chart.SetPointValue(n - 1, 9));
    EXPECT_TRUE(chart.SetPointXValue(n - 1, 0.5));
    // The valid indices end at n - 1; n itself is refused and does not grow the series.
    EXPECT_FALSE(chart.SetPointValue(n, 1));
    chart.EndEntry(ChartEntry::Values);
    chart.EndEntry(ChartEntry::XValues);
    const auto& points = chart.Series(0).Points;
    ASSERT_EQ(points.size(), std::size_t(n));
    EXPECT_EQ(points[0].Y, 0); // 65536 did not wrap onto point 0
    EXPECT_EQ(points[65536].Y, 7);
    EXPECT_EQ(points[n - 1].Y, 9);
    EXPECT_EQ(points[n - 1].X, 0.5);

    // Series numbers past 16 bits too.
    AddSeries(chart, 40000, {3});
    // 40000 is above 32767, the largest signed 16-bit value, and as the highest series number it
    // makes the count 40001.
    EXPECT_EQ(chart.SeriesCount(), 40001);
    EXPECT_EQ(Ys(chart, 40000), std::vector<double>{3});
}

TEST_F(ChartDataTest, WritesOutsideAnOpenEntryAreRefused) {
    AddSeries(chart, 0, {1, 2});
    AddSeries(chart, 1, {3, 4});
    chart.SetThisSerie(0);
    EXPECT_FALSE(chart.SetPointValue(0, 99)); // no entry open
    EXPECT_FALSE(chart.SetPointXValue(0, 99));

    // From here only a Values entry for series 1 is open, and each refused write below breaks one
    // condition: the series, the kind, or the index range 0 to 1.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::Values, 1, 2));
    chart.SetThisSerie(0);
    EXPECT_FALSE(chart.SetPointValue(0, 99)); // series 0 is not the open one
    chart.SetThisSerie(1);
    EXPECT_FALSE(chart.SetPointXValue(0, 99)); // only values are open
    EXPECT_FALSE(chart.SetPointValue(-1, 99));
    EXPECT_FALSE(chart.SetPointValue(2, 99));
    EXPECT_TRUE(chart.SetPointValue(1, 40));
    // A second entry of the same kind waits for the first to close.
    EXPECT_FALSE(chart.BeginEntry(ChartEntry::Values, 0, 2));
    // The refused second BeginEntry did not disturb the first, which still closes normally.
    // Closing again fails, as does closing a kind that was never opened.
    EXPECT_TRUE(chart.EndEntry(ChartEntry::Values));
    EXPECT_FALSE(chart.EndEntry(ChartEntry::Values));
    EXPECT_FALSE(chart.EndEntry(ChartEntry::XValues));

    EXPECT_FALSE(chart.BeginEntry(ChartEntry::Values, -1, 2));
    EXPECT_FALSE(chart.BeginEntry(ChartEntry::XValues, 0, -5));
    // A refused BeginEntry must leave nothing open, or the next valid one of that kind would be
    // turned away.
    EXPECT_FALSE(chart.IsEntryOpen());
    // Of all the writes above, only the 40 arrived; each 99 was dropped, and the x value of that
    // point is still 1.
    EXPECT_EQ(Ys(chart, 0), (std::vector<double>{1, 2}));
    EXPECT_EQ(Ys(chart, 1), (std::vector<double>{3, 40}));
    EXPECT_EQ(chart.Series(1).Points[1].X, 1);
}

TEST_F(ChartDataTest, ChartTypes) {
    EXPECT_EQ(chart.ChartType(), ChartData::kLineChart);
    EXPECT_TRUE(chart.SetChartType(ChartData::kXYChart));
    EXPECT_EQ(chart.ChartType(), 8);
    // 65536 + 8 would turn into the valid type 8 if cut to 16 bits. A refused value keeps the
    // previous type and does not fall back to the line chart.
    for (int refused : {0, 2, 7, 9, -8, 65536 + 8}) {
        EXPECT_FALSE(chart.SetChartType(refused)) << refused;
        EXPECT_EQ(chart.ChartType(), 8);
    }
    EXPECT_TRUE(chart.SetChartType(ChartData::kLineChart));
    EXPECT_EQ(chart.ChartType(), 1);
}

// ---- Chart files

// The names of the files in a folder, in order.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted before tests compare
    // them.
    std::sort(names.begin(), names.end());
    return names;
}

class ChartFileTest : public ChartDataTest {
protected:
    TempDir dir;
    // Built from dir, which must therefore stay declared above it: members are initialised in
    // declaration order.
    std::string file = dir.File("plot.chf");
};

TEST_F(ChartFileTest, RoundTripKeepsEveryNumberExactly) {
    const double inf = std::numeric_limits<double>::infinity();
    // These include both infinities, NaN, negative zero, the smallest subnormal and the largest
    // finite double, so the text form must carry special values as well as full precision.
    const std::vector<double> values = {0.1,
                                        -0.0,
                                        1.0 / 3.0,
                                        1e-300,
                                        std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max(),
                                        -123456789.125,
                                        std::atan(1e-12),
                                        inf,
                                        -inf,
                                        std::numeric_limits<double>::quiet_NaN()};
    AddSeries(chart, 0, values);
    AddSeries(chart, 2, {5, 6}); // series 1 stays empty
    // Reopening only the x values with an unchanged count of 2 replaces one x and leaves the y
    // values 5 and 6 alone.
    ASSERT_TRUE(chart.BeginEntry(ChartEntry::XValues, 2, 2));
    chart.SetThisSerie(2);
    chart.SetPointXValue(1, 2.5e-7);
    chart.EndEntry(ChartEntry::XValues);
    chart.SetChartType(ChartData::kXYChart);
    ASSERT_TRUE(chart.Save(file));
    // A finished save leaves just the target in the folder, with no scratch file beside it.
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"plot.chf"});

    ChartData back;
    ASSERT_TRUE(back.Load(file));
    EXPECT_EQ(back.ChartType(), ChartData::kXYChart);
    ASSERT_EQ(back.SeriesCount(), 3);
    for (std::int64_t s = 0; s < 3; ++s) {
        const auto& a = chart.Series(s).Points;
        const auto& b = back.Series(s).Points;
        // An ASSERT is used because the loop below indexes both lists with the size of the first.
        ASSERT_EQ(a.size(), b.size()) << "series " << s;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(SameBits(a[i].X, b[i].X)) << s << "/" << i;
            EXPECT_TRUE(SameBits(a[i].Y, b[i].Y)) << s << "/" << i << ": " << b[i].Y;
        }
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ChartFileTest, FileLayout) {
    AddSeries(chart, 0, {1.5, -2});
    chart.SetChartType(ChartData::kXYChart);
    ASSERT_TRUE(chart.Save(file));
    // Each point is one line with x, a TAB and y, with numbers in short form: -2 and not -2.0. The
    // counts come before what they count, so a reader knows how many lines to expect.
    EXPECT_EQ(TempDir::Read(file), "Tarnwright chart 1\nChartType 8\nSeries 1\nPoints 2\n"
                                   "0\t1.5\n1\t-2\nEnd\n");
}

TEST_F(ChartFileTest, EmptyChartAndWindowsLineEnds) {
    ASSERT_TRUE(chart.Save(file));
    AddSeries(chart, 0, {1});
    // The file was saved before the series was added, so loading must replace the chart's content
    // and not add to it; the series is gone afterwards.
    ASSERT_TRUE(chart.Load(file));
    EXPECT_EQ(chart.SeriesCount(), 0);
    EXPECT_EQ(chart.ChartType(), ChartData::kLineChart);

    // A \r before each line end is accepted, and so is a blank line after End, while real text
    // after End is refused in the malformed cases.
    TempDir::Write(file, "Tarnwright chart 1\r\nChartType 8\r\nSeries 1\r\nPoints 1\r\n"
                         "3\t4\r\nEnd\r\n\r\n");
    ASSERT_TRUE(chart.Load(file));
    ASSERT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(chart.Series(0).Points[0].X, 3);
    EXPECT_EQ(chart.Series(0).Points[0].Y, 4);
    EXPECT_TRUE(rec.messages.empty());
}

// Every malformed file is refused with one message and leaves the chart as it was.
TEST_F(ChartFileTest, MalformedFilesAreRefused) {
    const std::string head = "Tarnwright chart 1\nChartType 8\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message; // after the file name
    };
    const std::vector<Case> cases = {
        {"empty", "", " is not a chart file"},
        {"other text", "1\t2\n3\t4\n", " is not a chart file"},
        {"no version", "Tarnwright chart \n", " is not a chart file"},
        {"later version", "Tarnwright chart 2\nChartType 8\n", " has version 2"},
        {"no type", "Tarnwright chart 1\nSeries 0\nEnd\n", " is damaged at line 2"},
        {"unknown type", "Tarnwright chart 1\nChartType 3\nSeries 0\nEnd\n",
         " is damaged at line 2"},
        {"type too big", "Tarnwright chart 1\nChartType 4294967304\nSeries 0\nEnd\n",
         " is damaged at line 2"},
        {"negative count", head + "Series -1\nEnd\n", " is damaged at line 3"},
        {"count not a number", head + "Series two\nEnd\n", " is damaged at line 3"},
        {"points missing", head + "Series 2\nPoints 1\n1\t2\n", " is damaged at line 6"},
        {"short series", head + "Series 1\nPoints 3\n0\t1\n1\t2\n", " is damaged at line 7"},
        {"huge counts", head + "Series 999999999999\nPoints 999999999999\n0\t1\n",
         " is damaged at line 6"},
        {"no tab", head + "Series 1\nPoints 1\n0 1\nEnd\n", " is damaged at line 5"},
        {"bad number", head + "Series 1\nPoints 1\n0\t1,5\nEnd\n", " is damaged at line 5"},
        {"empty value", head + "Series 1\nPoints 1\n0\t\nEnd\n", " is damaged at line 5"},
        {"no end", head + "Series 0\n", " is damaged at line 4"},
        {"more after end", head + "Series 0\nEnd\nPoints 1\n", " is damaged at line 5"},
        {"extra point", head + "Series 1\nPoints 1\n0\t1\n1\t2\nEnd\n", " is damaged at line 6"},
    };
    // The chart starts with content and a type that differs from the one in the files, so a load
    // that applied part of a file before failing would be noticed.
    AddSeries(chart, 0, {7, 8});
    chart.SetChartType(ChartData::kLineChart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder lasts for the whole test, so it is emptied to let the count of one message
        // apply to this case alone.
        rec.Clear();
        TempDir::Write(file, c.text);
        EXPECT_FALSE(chart.Load(file));
        ASSERT_EQ(rec.messages.size(), 1u);
        // Only the file name and the text after it are compared, not the wording in front.
        EXPECT_NE(rec.messages[0].find(file + c.message), std::string::npos) << rec.messages[0];
        EXPECT_EQ(chart.SeriesCount(), 1);
        EXPECT_EQ(Ys(chart, 0), (std::vector<double>{7, 8}));
        EXPECT_EQ(chart.ChartType(), ChartData::kLineChart);
    }
}

TEST_F(ChartFileTest, FilesThatCannotBeOpenedOrWritten) {
    EXPECT_FALSE(chart.Load(dir.File("missing.chf")));
    // Save does not create missing folders; it reports the full path it was given.
    EXPECT_FALSE(chart.Save(dir.File("no/such/folder/plot.chf")));
    EXPECT_EQ(rec.messages,
              (std::vector<std::string>{"error: Cannot open chart file " + dir.File("missing.chf"),
                                        "error: Cannot write chart file " +
                                            dir.File("no/such/folder/plot.chf")}));
}

// Refused at any of its file-system steps, a save leaves the old file as it was and nothing
// beside it; the last step only removes the old file's second name, when the save is done.
TEST_F(ChartFileTest, FailedSaveLeavesTheOldFile) {
    AddSeries(chart, 0, {1});
    ASSERT_TRUE(chart.Save(file));
    const std::string before = TempDir::Read(file);
    // The chart now differs from the file, so the old and new contents can be told apart after
    // each attempt.
    AddSeries(chart, 0, {2});
    std::size_t count = 0;
    {
        // This first save runs with no step refused, only to count the steps. The number is not
        // written into the test, so the loop follows if Save gains or loses a step.
        RefusingFileSteps counted;
        ASSERT_TRUE(chart.Save(file));
        count = counted.steps.size();
        ASSERT_GT(count, 0u);
        EXPECT_EQ(counted.steps.back().what, "remove");
    }
    const std::string after = TempDir::Read(file);
    for (std::size_t k = 1; k <= count; ++k) {
        SCOPED_TRACE(k);
        // An earlier round or the counting save may have changed the file, so each round starts
        // again from the old content.
        TempDir::Write(file, before);
        rec.Clear();
        // Steps are numbered from 1, and this round refuses step k alone.
        RefusingFileSteps refusing({static_cast<int>(k)});
        // By the last step the new content is already in place, so Save still succeeds, silently,
        // and one extra file stays behind. This is the final round, so that file cannot upset the
        // folder checks of the others.
        if (k == count) {
            EXPECT_TRUE(chart.Save(file));
            EXPECT_EQ(TempDir::Read(file), after);
            EXPECT_EQ(FilesIn(dir.Path()).size(), 2u) << "the old file under its second name";
            EXPECT_TRUE(rec.messages.empty());
            continue;
        }
        EXPECT_FALSE(chart.Save(file));
        EXPECT_EQ(TempDir::Read(file), before);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"plot.chf"});
        EXPECT_EQ(rec.messages, std::vector<std::string>{"error: Cannot write chart file " + file});
    }
}

// The scratch file has a short name of its own, whatever the length of the file's.
TEST_F(ChartFileTest, NamesAsLongAsTheFileSystemAllows) {
    // 255 is the usual limit for one file name on Linux file systems, so a scratch name made by
    // adding a suffix to this one would be too long.
    const std::string longest(255, 'c');
    AddSeries(chart, 0, {1});
    ASSERT_TRUE(chart.Save(dir.File(longest)));
    AddSeries(chart, 0, {2});
    // The second save has an existing file to replace, so the second name given to the old file
    // must be short too.
    ASSERT_TRUE(chart.Save(dir.File(longest)));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{longest});
    ChartData back;
    ASSERT_TRUE(back.Load(dir.File(longest)));
    EXPECT_EQ(back.SeriesCount(), 1);
    EXPECT_TRUE(rec.messages.empty());
}

// ---- Points for drawing

TEST(ThinPointsTest, ShortRunsAreKeptWithoutTheirNonFinitePoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A point is dropped when either coordinate is not finite: point 1 for its y, point 3 for its
    // x, point 4 for its y. Six points are far below the budget of 100, so nothing else is
    // removed.
    const std::vector<ChartPoint> points = {{0, 1}, {1, nan}, {2, 3}, {inf, 4}, {4, -inf}, {5, 6}};
    const auto thin = ThinPoints(points, 100);
    ASSERT_EQ(thin.size(), 3u);
    EXPECT_EQ(thin[0].X, 0);
    EXPECT_EQ(thin[1].X, 2);
    EXPECT_EQ(thin[2].X, 5);
}

TEST(ThinPointsTest, LongRunsKeepOrderAndExtremesWithinTheBudget) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 100000; ++i)
        points.push_back({double(i), std::sin(i * 0.001)});
    // The sine stays between -1 and 1, so these two points are the only extremes, and picking
    // points at regular steps would very likely miss them.
    points[31234].Y = 50;
    points[77777].Y = -50;
    // A budget of 2 has room for the two extremes and nothing more; 3 covers an odd budget.
    for (std::size_t budget : {2u, 3u, 100u, 1000u}) {
        const auto thin = ThinPoints(points, budget);
        EXPECT_LE(thin.size(), budget);
        // The result may fall one short of the budget but no further: 3 allows 2 or 3 points, 1000
        // allows 999 or 1000.
        EXPECT_GE(thin.size(), budget - 1);
        bool high = false, low = false;
        for (std::size_t i = 0; i < thin.size(); ++i) {
            if (i > 0) {
                // Strictly rising x shows that the order is kept and that no point is taken twice,
                // as could happen where one point is both lowest and highest of its stretch.
                EXPECT_LT(thin[i - 1].X, thin[i].X);
            }
            high |= thin[i].Y == 50;
            low |= thin[i].Y == -50;
        }
        EXPECT_TRUE(high && low) << budget;
    }
}

} // namespace
