#pragma once

#include <QString>

#include <array>
#include <vector>

// One row of a capital list or a score table: two text cells.
using Row = std::array<QString, 2>;
using Rows = std::vector<Row>;
