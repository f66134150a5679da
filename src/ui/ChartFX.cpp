/*
 * Passes data entries to the chart model and rebuilds the Qt chart from it. A successful change of
 * type, entry or file marks a redraw as pending, and a zero timer runs DrawNow from the event
 * loop. DrawNow clears the chart, adds a line for each series it draws and fits both axes to the
 * drawn points.
 */
#include "ui/ChartFX.h"

#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tnw {

namespace {

// An axis range that shows every value and never collapses to a point.
void SetRange(QValueAxis* axis, double low, double high) {
    // The negated test also catches NaN and the inverted infinities that DrawNow passes when it
    // drew no point; both give 0 to 1.
    if (!(low <= high)) {
        low = 0;
        high = 1;
    } else if (low == high) {
        // A flat line at 4 gets a pad of 2 and the range 2 to 6. Zero needs a fixed pad, as half
        // of it is still zero.
        const double pad = low == 0 ? 1 : std::abs(low) * 0.5;
        low -= pad;
        high += pad;
    }
    axis->setRange(low, high);
}

} // namespace

TChartFX::TChartFX(QWidget* parent) : QChartView(parent) {
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));
    m_axisX = new QValueAxis(c);
    m_axisY = new QValueAxis(c);
    c->addAxis(m_axisX, Qt::AlignBottom);
    c->addAxis(m_axisY, Qt::AlignLeft);
    SetRange(m_axisX, 0, 1);
    SetRange(m_axisY, 0, 1);
    setRenderHint(QPainter::Antialiasing);
}

bool TChartFX::SetChartType(int type) {
    if (!m_data.SetChartType(type)) return false;
    ScheduleDraw();
    return true;
}

bool TChartFX::BeginDataEntry(ChartEntry kind, std::int64_t s, std::int64_t n) {
    const bool ok = m_data.BeginEntry(kind, s, n);
    if (ok) ScheduleDraw();
    return ok;
}

bool TChartFX::EndDataEntry(ChartEntry kind) {
    const bool ok = m_data.EndEntry(kind);
    if (ok) ScheduleDraw();
    return ok;
}

bool TChartFX::SaveChartFile(const QString& fileName) {
    return m_data.Save(QFile::encodeName(fileName).toStdString());
}

bool TChartFX::LoadChartFile(const QString& fileName) {
    if (!m_data.Load(QFile::encodeName(fileName).toStdString())) return false;
    ScheduleDraw();
    return true;
}

void TChartFX::ScheduleDraw() {
    if (m_drawPending) return;
    m_drawPending = true;
    // The flag is tested again because a direct DrawNow may have run meanwhile. With this as
    // context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_drawPending) DrawNow();
    });
}

void TChartFX::DrawNow() {
    m_drawPending = false;
    const std::vector<ChartSeries>& all = m_data.AllSeries();
    if (all.empty() && m_drawnEmpty) return;
    m_drawnEmpty = all.empty();
    QChart* c = chart();
    c->removeAllSeries();

    m_drawnSeries = static_cast<int>(std::min<std::size_t>(all.size(), kMaxDrawnSeries));
    // Four series get 65536 points each, 512 series get 512 each; the inner max avoids a division
    // by zero when there are none.
    const std::size_t perSeries = std::max(
        kMinDrawnPointsPerSeries, kDrawnPointBudget / std::max<std::size_t>(m_drawnSeries, 1));
    const bool againstX = m_data.ChartType() == ChartData::kXYChart;

    double lowX = std::numeric_limits<double>::infinity(), highX = -lowX;
    double lowY = lowX, highY = -lowX;
    for (int s = 0; s < m_drawnSeries; ++s) {
        std::vector<ChartPoint> points = all[static_cast<std::size_t>(s)].Points;
        // Other chart types plot against the index. It is set on a copy, so the model keeps its X
        // values, and before thinning, so the points kept stay in place.
        if (!againstX)
            for (std::size_t i = 0; i < points.size(); ++i)
                points[i].X = static_cast<double>(i);
        const std::vector<ChartPoint> drawn = ThinPoints(points, perSeries);
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(drawn.size()));
        for (const ChartPoint& p : drawn) {
            list.append(QPointF(p.X, p.Y));
            lowX = std::min(lowX, p.X);
            highX = std::max(highX, p.X);
            lowY = std::min(lowY, p.Y);
            highY = std::max(highY, p.Y);
        }
        auto* line = new QLineSeries;
        line->setName(QString::number(s));
        line->replace(list);
        line->setPointsVisible(againstX && list.size() <= kMaxMarkedPoints);
        // The series must be in the chart before axes can be attached; the chart also takes
        // ownership of it here.
        c->addSeries(line);
        line->attachAxis(m_axisX);
        line->attachAxis(m_axisY);
    }
    SetRange(m_axisX, lowX, highX);
    SetRange(m_axisY, lowY, highY);
    c->setTitle(static_cast<std::size_t>(m_drawnSeries) < all.size()
                    ? QString("Showing %1 of %2 series").arg(m_drawnSeries).arg(all.size())
                    : QString());
}

} // namespace tnw
