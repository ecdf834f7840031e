#pragma once

// The chart of the Progress window, drawn by the chart module: the only code
// of the program that links Qt Charts. Qt Charts and the graphics view it
// draws with cost time and memory at every start, so the program opens the
// module only when the Progress window is first opened.
//
// The module exports one C function:
//
//   ProgressChart* veltrano_create_chart(QWidget* parent);
//
// It returns a new chart widget owned by `parent`. Program and module come
// from the same build and share Qt, so passing C++ types across is safe; the
// module stays loaded to the end of the process.

#include "core/HistoryFigures.h"

#include <QWidget>

class ProgressChart : public QWidget {
public:
    using QWidget::QWidget;

    // Draws the points, oldest first, with the average of the last ten and
    // the best so far at each, as historyfile::chartOf() gathered them (the
    // module links no part of the program, so it is handed the result).
    virtual void setChart(const historyfile::Chart& chart) = 0;
};

namespace chartmodule {

using CreateChart = ProgressChart* (*)(QWidget* parent);

inline constexpr char kCreateChartSymbol[] = "veltrano_create_chart";

} // namespace chartmodule

extern "C" Q_DECL_EXPORT ProgressChart* veltrano_create_chart(QWidget* parent);
