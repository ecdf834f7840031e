#pragma once

#include "core/Levels.h"

#include <QWidget>

#include <array>

// How many entries sit in each Leitner box, as a small bar chart: the new
// entries, then boxes 1 to 5, each bar with its count above and its name
// below. The counts are also its accessible description.
class BoxesBar : public QWidget {
    Q_OBJECT
public:
    using Counts = std::array<int, levels::kBoxes + 1>;

    explicit BoxesBar(QWidget* parent = nullptr);

    void setCounts(const Counts& counts);
    const Counts& counts() const { return m_counts; }
    // The name under a bar: "New", then the box numbers.
    static QString barName(std::size_t index);
    // A bar's colour, as drawn against the window behind it.
    QColor barColour(std::size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int slotWidth(const QString& digits) const;

    Counts m_counts{};
};
