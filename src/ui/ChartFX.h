#pragma once
// The plot window's chart control: takes series through data entries, keeps them in a chart
// data model and draws them with Qt Charts. Drawing waits for the event loop, so a plot fed
// series by series is drawn once.

#include "model/ChartData.h"

#include <QChartView>
#include <QString>

#include <cstdint>

class QValueAxis;

namespace tnw {

class TChartFX : public QChartView {
    Q_OBJECT
public:
    // Qt Charts slows down with every series it holds, so only this many are drawn (the data
    // and the chart file keep them all), and the points drawn are thinned to a total budget.
    static constexpr int kMaxDrawnSeries = 512;
    static constexpr std::size_t kDrawnPointBudget = 262144;
    static constexpr std::size_t kMinDrawnPointsPerSeries = 512;
    // Point marks are drawn on XY charts for series with at most this many points drawn.
    static constexpr int kMaxMarkedPoints = 100;

    explicit TChartFX(QWidget* parent = nullptr);

    void SetThisSerie(std::int64_t s) { m_data.SetThisSerie(s); }
    std::int64_t ThisSerie() const { return m_data.ThisSerie(); }
    bool SetChartType(int type);
    int ChartType() const { return m_data.ChartType(); }
    bool BeginDataEntry(ChartEntry kind, std::int64_t s, std::int64_t n);
    bool EndDataEntry(ChartEntry kind);
    bool SetPointValue(std::int64_t i, double value) { return m_data.SetPointValue(i, value); }
    bool SetPointXValue(std::int64_t i, double x) { return m_data.SetPointXValue(i, x); }
    bool SaveChartFile(const QString& fileName);
    bool LoadChartFile(const QString& fileName);

    const ChartData& Data() const { return m_data; }

    // Brings the drawing up to date at once.
    void DrawNow();
    bool IsDrawPending() const { return m_drawPending; }
    int DrawnSeriesCount() const { return m_drawnSeries; }

private:
    void ScheduleDraw();

    ChartData m_data;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    bool m_drawPending = false;
    int m_drawnSeries = 0;
    // The chart shows no data: clearing it again changes nothing (every run clears it).
    bool m_drawnEmpty = false;
};

} // namespace tnw
