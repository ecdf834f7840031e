#include "progress/chart/ProgressChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

class LineChart final : public ProgressChart {
    // Its own context, which lupdate records for the texts below; the base
    // class's tr() would look them up under ProgressChart.
    Q_DECLARE_TR_FUNCTIONS(LineChart)

public:
    explicit LineChart(QWidget* parent) : ProgressChart(parent), m_view(new QChartView(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        m_view->setObjectName(QStringLiteral("ChartView"));
        m_view->setRenderHint(QPainter::Antialiasing);
        // The chart is a picture: the window's focus goes to its container.
        m_view->setFocusPolicy(Qt::NoFocus);
    }

    void setChart(const historyfile::Chart& shown) override
    {
        auto* chart = new QChart();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));

        using Period = historyfile::Chart::Period;
        auto* points = new QLineSeries(chart);
        points->setName(shown.period == Period::Test   ? tr("Points")
                        : shown.period == Period::Day  ? tr("Points, mean of the day")
                        : shown.period == Period::Week ? tr("Points, mean of the week")
                                                       : tr("Points, mean of the month"));
        points->setPointsVisible(shown.points.size() <= 120);
        auto* average = new QLineSeries(chart);
        // Over days, weeks or months it averages their means, which is not
        // the average of the last ten tests the summary gives: named apart.
        average->setName(shown.period == Period::Test  ? tr("Average of the last ten")
                         : shown.period == Period::Day ? tr("Average of the last ten daily means")
                         : shown.period == Period::Week
                             ? tr("Average of the last ten weekly means")
                             : tr("Average of the last ten monthly means"));
        auto* best = new QLineSeries(chart);
        best->setName(tr("Best"));

        const qsizetype n = shown.points.size();
        double low = 0;
        double high = 100;
        for (qsizetype i = 0; i < n; ++i) {
            const historyfile::ChartPoint& point = shown.points[i];
            points->append(double(i + 1), point.points);
            average->append(double(i + 1), point.average);
            best->append(double(i + 1), point.best);
            low = std::min(low, point.points);
            high = std::max(high, point.points);
        }
        // A single point still shows its best as a line across.
        if (n == 1) {
            best->clear();
            best->append(0.5, shown.points[0].best);
            best->append(1.5, shown.points[0].best);
        }

        // The chart follows the window's colour scheme, light or dark.
        const QPalette palette = m_view->palette();
        const QColor text = palette.color(QPalette::WindowText);
        const QColor grid = palette.color(QPalette::Mid);
        const bool dark = palette.color(QPalette::Base).lightness() < 128;
        chart->setBackgroundBrush(palette.color(QPalette::Base));
        chart->setBackgroundPen(QPen(grid));
        chart->legend()->setLabelColor(text);
        m_view->setBackgroundBrush(palette.color(QPalette::Window));

        QPen averagePen(dark ? QColor(0xf5, 0x9a, 0x4f) : QColor(0xd9, 0x5f, 0x02), 2,
                        Qt::DashLine);
        average->setPen(averagePen);
        QPen bestPen(dark ? QColor(0x4f, 0xd1, 0xa6) : QColor(0x1b, 0x9e, 0x77), 1.5, Qt::DotLine);
        best->setPen(bestPen);
        QPen pointsPen(dark ? QColor(0x8c, 0xb4, 0xf0) : QColor(0x37, 0x5e, 0x97), 2);
        points->setPen(pointsPen);

        chart->addSeries(points);
        chart->addSeries(average);
        chart->addSeries(best);

        auto* x = new QValueAxis(chart);
        x->setTitleText(shown.period == Period::Test  ? tr("Scored tests, oldest first")
                        : shown.period == Period::Day ? tr("Days with scored tests, oldest first")
                        : shown.period == Period::Week
                            ? tr("Weeks with scored tests, oldest first")
                            : tr("Months with scored tests, oldest first"));
        x->setLabelFormat(QStringLiteral("%d"));
        // A little room at both ends, so the first and last marks show whole;
        // a single test sits in the middle with one tick, not on a 1-to-2 scale.
        const double pad = n <= 1 ? 0.5 : std::max(0.3, double(n) / 60);
        x->setRange(1 - pad, std::max<double>(double(n), 1) + pad);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(1);
        x->setTickInterval(niceStep(std::max<double>(double(n) - 1, 1), 8));
        auto* y = new QValueAxis(chart);
        y->setTitleText(tr("Points"));
        y->setLabelFormat(QStringLiteral("%d"));
        // Whole tens around the range of a test (-20 to 100), widened when
        // a test of some other length scored beyond it.
        y->setRange(std::floor(std::min(low, -20.0) / 10.0) * 10, std::ceil(high / 10.0) * 10);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(niceStep(y->max() - y->min(), 6));
        for (QValueAxis* axis : {x, y}) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setLinePenColor(text);
            axis->setGridLineColor(grid);
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QAbstractSeries* series : chart->series()) {
            series->attachAxis(x);
            series->attachAxis(y);
        }

        QChart* old = m_view->chart();
        m_view->setChart(chart);
        // The view owned the chart it showed before.
        delete old;
    }

private:
    // A round step (1, 2 or 5 times a power of ten) giving at most `ticks`
    // intervals over `span`.
    static double niceStep(double span, int ticks)
    {
        const double raw = span / ticks;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        for (double factor : {1.0, 2.0, 5.0, 10.0}) {
            if (factor * power >= raw)
                return std::max(1.0, factor * power);
        }
        return std::max(1.0, 10 * power);
    }

    QChartView* m_view;
};

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_chart), chartmodule::CreateChart>);

ProgressChart* veltrano_create_chart(QWidget* parent)
{
    return new LineChart(parent);
}
