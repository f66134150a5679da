#pragma once
// What the plot window's chart holds: numbered series of (x, y) points and a chart type, filled
// through data entries the way the chart control is fed, and kept in chart files (".chf").
//
// A data entry opens one series for a given number of points; while it is open the point
// writes of its kind (values or x values) go to the current series, which must be the open
// one. Nothing here draws: the chart widget shows the data after each change.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tnw {

enum class ChartEntry : int { Values = 1, XValues = 6 };

struct ChartPoint {
    double X = 0;
    double Y = 0;
};

struct ChartSeries {
    std::vector<ChartPoint> Points;
};

class ChartData {
public:
    // Each series drawn against its point numbers.
    static constexpr int kLineChart = 1;
    // Each series drawn against its x values.
    static constexpr int kXYChart = 8;

    // Opens series s for n points: series s then holds n points, those it had keep their
    // coordinates, new ones lie at x = their number with the value 0. An entry for no points
    // removes series s and every later one. Refused (false) for a negative s or n, while an
    // entry of the same kind is open, or when memory runs out (with a message).
    bool BeginEntry(ChartEntry kind, std::int64_t s, std::int64_t n);
    // Closes the open entry of that kind; false when none is open.
    bool EndEntry(ChartEntry kind);
    bool IsEntryOpen() const { return m_values.open || m_xValues.open; }

    // The series the next point writes go to.
    void SetThisSerie(std::int64_t s) { m_thisSerie = s; }
    std::int64_t ThisSerie() const { return m_thisSerie; }
    // Point i of the current series; refused unless an entry of the kind is open for that
    // series and i is one of its points.
    bool SetPointValue(std::int64_t i, double value);
    bool SetPointXValue(std::int64_t i, double x);

    // kLineChart or kXYChart; any other value is refused.
    bool SetChartType(int type);
    int ChartType() const { return m_chartType; }
    static bool IsChartType(int type) { return type == kLineChart || type == kXYChart; }

    std::int64_t SeriesCount() const { return static_cast<std::int64_t>(m_series.size()); }
    const ChartSeries& Series(std::int64_t s) const {
        return m_series[static_cast<std::size_t>(s)];
    }
    const std::vector<ChartSeries>& AllSeries() const { return m_series; }

    // The chart file holds the chart type and every series with its points. A file that cannot
    // be written, opened or read whole is reported and changes nothing here; a write goes to a
    // scratch file first so a failed save leaves the old file as it was.
    bool Save(const std::string& fileName) const;
    bool Load(const std::string& fileName);

private:
    struct Entry {
        bool open = false;
        std::int64_t series = 0;
    };
    Entry& EntryOf(ChartEntry kind) { return kind == ChartEntry::Values ? m_values : m_xValues; }
    ChartPoint* WritablePoint(ChartEntry kind, std::int64_t i);

    std::vector<ChartSeries> m_series;
    int m_chartType = kLineChart;
    std::int64_t m_thisSerie = 0;
    Entry m_values;
    Entry m_xValues;
};

// At most maxPoints of the points, in their order, for drawing: points that are not finite are
// left out, and a longer run is cut into equal slices of which each keeps its lowest and its
// highest value, so the shape and the extremes survive. maxPoints below 2 counts as 2.
std::vector<ChartPoint> ThinPoints(const std::vector<ChartPoint>& points, std::size_t maxPoints);

} // namespace tnw
