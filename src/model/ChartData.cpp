/*
 * Keeps a chart's series in memory, fills them through data entries, saves and loads them as text,
 * and thins points for drawing. BeginEntry sizes a series and opens an entry, and the point
 * setters then write through WritablePoint until EndEntry closes it. Loading parses the file line
 * by line into local variables and replaces the chart's members after the whole file has been
 * accepted. Save writes the same layout that ReadChart expects, so a change to one needs the
 * matching change to the other.
 */
#include "model/ChartData.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "model/WholeFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <new>
#include <string_view>

namespace tnw {

namespace {

// Chart file layout, one item a line:
//   Tarnwright chart 1
//   ChartType <type>
//   Series <count>
//   then per series: Points <count>, and per point <x> TAB <y>
//   End
constexpr std::string_view kMagic = "Tarnwright chart ";
// ReadChart accepts this version and no other, so raising it makes the files already saved
// unreadable unless the reader learns both.
constexpr int kVersion = 1;

// Reservations follow the counts a file states only this far; the points themselves decide.
constexpr std::int64_t kMaxReserve = 1 << 16;

// Takes decimal digits and nothing else: from_chars skips no blanks and takes no plus sign, and
// the end pointer test rejects "12x", where parsing stops at the x. A number too large for 64 bits
// fails through ec. The value is left alone on failure.
bool ParseCount(std::string_view text, std::int64_t& value) {
    if (text.empty()) return false;
    std::int64_t v = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), v, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || v < 0) return false;
    value = v;
    return true;
}

// Hands out lines and counts them from 1, so that an error can name the line it concerns. It holds
// a reference to the stream, which must outlive it.
class LineSource {
public:
    explicit LineSource(std::istream& in) : m_in(in) {}
    bool Next(std::string& line) {
        if (!std::getline(m_in, line)) {
            m_ended = true;
            return false;
        }
        ++m_number;
        // The file is opened in binary mode, so a line ended by CR LF still carries its CR here.
        // Without this the comparison with "End" and the count parsing would fail on such files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    // "<key> <count>" on the next line.
    bool NextCount(std::string_view key, std::int64_t& value) {
        std::string line;
        if (!Next(line)) return false;
        std::string_view text(line);
        // The size test comes first, so that text[key.size()] exists. "Points 3" passes with 3,
        // while "Points3" fails on the missing blank and "Points  3" with two blanks fails in
        // ParseCount.
        if (text.size() <= key.size() || text.substr(0, key.size()) != key ||
            text[key.size()] != ' ')
            return false;
        return ParseCount(text.substr(key.size() + 1), value);
    }
    // The line that a failure concerns: the last one read, or the missing one after the end.
    int FailedLine() const { return m_ended ? m_number + 1 : m_number; }

private:
    std::istream& m_in;
    int m_number = 0;
    bool m_ended = false;
};

enum class ReadResult { Ok, NotAChartFile, OtherVersion, Damaged };

// badLine: the line that was not understood, or the version number of another version.
ReadResult ReadChart(std::istream& in, int& type, std::vector<ChartSeries>& series,
                     std::int64_t& badLine) {
    LineSource lines(in);
    std::string line;
    if (!lines.Next(line) || line.rfind(kMagic, 0) != 0) return ReadResult::NotAChartFile;
    std::int64_t version = 0;
    if (!ParseCount(std::string_view(line).substr(kMagic.size()), version))
        return ReadResult::NotAChartFile;
    // The version is checked before anything else is read, so a file of another version is
    // reported as such and not as damaged.
    if (version != kVersion) {
        badLine = version;
        return ReadResult::OtherVersion;
    }
    const auto damaged = [&] {
        badLine = lines.FailedLine();
        return ReadResult::Damaged;
    };

    std::int64_t typeValue = 0, count = 0;
    // The upper bound is tested on the 64-bit value before the cast, so a huge number cannot turn
    // into a valid chart type by being cut down to int.
    if (!lines.NextCount("ChartType", typeValue) || typeValue > ChartData::kXYChart ||
        !ChartData::IsChartType(static_cast<int>(typeValue)))
        return damaged();
    type = static_cast<int>(typeValue);
    if (!lines.NextCount("Series", count)) return damaged();
    // A file may state a count of billions and hold a few lines. The reservation stops at 65536
    // entries, and the vector grows beyond that as lines really arrive.
    series.reserve(static_cast<std::size_t>(std::min(count, kMaxReserve)));
    for (std::int64_t s = 0; s < count; ++s) {
        std::int64_t points = 0;
        if (!lines.NextCount("Points", points)) return damaged();
        // The reference stays valid through the point loop, because series does not grow again
        // until the next round.
        ChartSeries& one = series.emplace_back();
        one.Points.reserve(static_cast<std::size_t>(std::min(points, kMaxReserve)));
        for (std::int64_t i = 0; i < points; ++i) {
            if (!lines.Next(line)) return damaged();
            const std::size_t tab = line.find('\t');
            ChartPoint p;
            // The test for a missing tab must stay first: npos + 1 wraps to 0, and the whole line
            // would then be parsed as Y.
            if (tab == std::string::npos ||
                !TryParseDouble(std::string_view(line).substr(0, tab), p.X) ||
                !TryParseDouble(std::string_view(line).substr(tab + 1), p.Y))
                return damaged();
            one.Points.push_back(p);
        }
    }
    if (!lines.Next(line) || line != "End") return damaged();
    // Nothing but blank lines may follow.
    while (lines.Next(line))
        if (!line.empty()) return damaged();
    return ReadResult::Ok;
}

} // namespace

// Entries of the two kinds are tracked apart, so both may be open on one series at once. The later
// call then sets the number of points for both.
bool ChartData::BeginEntry(ChartEntry kind, std::int64_t s, std::int64_t n) {
    Entry& entry = EntryOf(kind);
    if (entry.open || s < 0 || n < 0) return false;
    if (n == 0) {
        // A series number past the end leaves the list alone. The entry is opened all the same and
        // must be closed with EndEntry.
        if (s < SeriesCount()) m_series.resize(static_cast<std::size_t>(s));
    } else {
        try {
            // Series in between are created empty: with 2 series, s = 5 makes series 2 to 5, and
            // only series 5 gets points.
            if (s >= SeriesCount()) m_series.resize(static_cast<std::size_t>(s) + 1);
            std::vector<ChartPoint>& points = m_series[static_cast<std::size_t>(s)].Points;
            const std::int64_t had = static_cast<std::int64_t>(points.size());
            points.resize(static_cast<std::size_t>(n));
            // Starts at the old size, so existing points are kept. Growing from 2 points to 4 adds
            // (2, 0) and (3, 0), and when n is smaller the loop does not run.
            for (std::int64_t i = had; i < n; ++i)
                points[static_cast<std::size_t>(i)] = ChartPoint{static_cast<double>(i), 0.0};
        } catch (const std::bad_alloc&) {
            ReportError("Not enough memory for the chart");
            return false;
        } catch (const std::length_error&) {
            ReportError("Not enough memory for the chart");
            return false;
        }
    }
    entry.open = true;
    entry.series = s;
    return true;
}

bool ChartData::EndEntry(ChartEntry kind) {
    Entry& entry = EntryOf(kind);
    if (!entry.open) return false;
    entry.open = false;
    return true;
}

// Finds the point that a write may touch, or null. An open entry's series is never negative, so
// the equality test also rules out a negative m_thisSerie. The series and point counts are tested
// again on each write, because an entry of the other kind may have shortened them since. The
// pointer is good until the vectors next change size.
ChartPoint* ChartData::WritablePoint(ChartEntry kind, std::int64_t i) {
    const Entry& entry = EntryOf(kind);
    if (!entry.open || entry.series != m_thisSerie || m_thisSerie >= SeriesCount() || i < 0)
        return nullptr;
    std::vector<ChartPoint>& points = m_series[static_cast<std::size_t>(m_thisSerie)].Points;
    if (i >= static_cast<std::int64_t>(points.size())) return nullptr;
    return &points[static_cast<std::size_t>(i)];
}

bool ChartData::SetPointValue(std::int64_t i, double value) {
    ChartPoint* p = WritablePoint(ChartEntry::Values, i);
    if (!p) return false;
    p->Y = value;
    return true;
}

bool ChartData::SetPointXValue(std::int64_t i, double x) {
    ChartPoint* p = WritablePoint(ChartEntry::XValues, i);
    if (!p) return false;
    p->X = x;
    return true;
}

bool ChartData::SetChartType(int type) {
    if (!IsChartType(type)) return false;
    m_chartType = type;
    return true;
}

bool ChartData::Save(const std::string& fileName) const {
    WholeFileWriter file(fileName);
    std::ostream& out = file.Stream();
    std::string text;
    text.reserve(1 << 16);
    // Text is gathered and written in blocks of about 64 KB. Stream errors are not looked at here;
    // the result of Commit decides whether the save succeeded.
    const auto flush = [&] {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    text += std::string(kMagic) + std::to_string(kVersion) + "\n";
    text += "ChartType " + std::to_string(m_chartType) + "\n";
    text += "Series " + std::to_string(m_series.size()) + "\n";
    for (const ChartSeries& one : m_series) {
        text += "Points " + std::to_string(one.Points.size()) + "\n";
        for (const ChartPoint& p : one.Points) {
            text += FormatDouble(p.X);
            text += '\t';
            text += FormatDouble(p.Y);
            text += '\n';
            if (text.size() >= (1 << 16)) flush();
        }
    }
    text += "End\n";
    flush();
    if (!file.Commit()) {
        ReportError("Cannot write chart file " + fileName);
        return false;
    }
    return true;
}

bool ChartData::Load(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        ReportError("Cannot open chart file " + fileName);
        return false;
    }
    int type = kLineChart;
    std::vector<ChartSeries> series;
    std::int64_t badLine = 0;
    ReadResult result = ReadResult::Ok;
    // A file with more points than memory can hold ends up here. Only local variables have been
    // filled by then, so the chart is still as it was.
    try {
        result = ReadChart(in, type, series, badLine);
    } catch (const std::bad_alloc&) {
        ReportError("Not enough memory for chart file " + fileName);
        return false;
    } catch (const std::length_error&) {
        ReportError("Not enough memory for chart file " + fileName);
        return false;
    }
    if (result == ReadResult::NotAChartFile) {
        ReportError(fileName + " is not a chart file");
        return false;
    }
    if (result == ReadResult::OtherVersion) {
        ReportError("Chart file " + fileName + " has version " + std::to_string(badLine) +
                    "; this program reads version " + std::to_string(kVersion));
        return false;
    }
    if (result == ReadResult::Damaged) {
        ReportError("Chart file " + fileName + " is damaged at line " + std::to_string(badLine));
        return false;
    }
    // From here on nothing can fail. Entries that were open on the old series are closed, since
    // their series numbers may not exist in the new chart; m_thisSerie keeps its value.
    m_series = std::move(series);
    m_chartType = type;
    m_values = Entry{};
    m_xValues = Entry{};
    return true;
}

std::vector<ChartPoint> ThinPoints(const std::vector<ChartPoint>& points, std::size_t maxPoints) {
    maxPoints = std::max<std::size_t>(maxPoints, 2);
    std::vector<ChartPoint> finite;
    finite.reserve(std::min(points.size(), maxPoints));
    std::size_t count = 0;
    for (const ChartPoint& p : points)
        if (std::isfinite(p.X) && std::isfinite(p.Y)) ++count;
    if (count <= maxPoints) {
        for (const ChartPoint& p : points)
            if (std::isfinite(p.X) && std::isfinite(p.Y)) finite.push_back(p);
        return finite;
    }
    // Each slice gives at most two points, so half of maxPoints slices keep the limit. An odd
    // limit is rounded down: 5 allows 2 slices and 4 points.
    const std::size_t slices = maxPoints / 2;
    std::size_t seen = 0;
    std::size_t slice = 0;
    bool any = false;
    ChartPoint low, high;
    std::size_t lowAt = 0, highAt = 0;
    // Writes out the current slice in the order its points came, not low before high: values 3, 9,
    // 1 give 9 and then 1. A slice whose lowest and highest are the same point, such as a flat
    // one, gives that point once.
    const auto close = [&] {
        if (!any) return;
        if (lowAt == highAt) {
            finite.push_back(low);
        } else if (lowAt < highAt) {
            finite.push_back(low);
            finite.push_back(high);
        } else {
            finite.push_back(high);
            finite.push_back(low);
        }
        any = false;
    };
    for (const ChartPoint& p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
        // Slice k holds the finite points numbered count * k / slices up to the next.
        const std::size_t k =
            static_cast<std::size_t>(static_cast<std::uint64_t>(seen) * slices / count);
        if (k != slice) {
            close();
            slice = k;
        }
        // The strict comparisons keep the first of equal values, and !any makes the first point of
        // a slice both its lowest and its highest.
        if (!any || p.Y < low.Y) {
            low = p;
            lowAt = seen;
        }
        if (!any || p.Y > high.Y) {
            high = p;
            highAt = seen;
        }
        any = true;
        ++seen;
    }
    // The loop closes a slice when the next one begins, so the last slice has to be closed here.
    close();
    return finite;
}

} // namespace tnw
