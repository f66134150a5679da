#pragma once
// The factory rows of the statistics family: comparisons, logic, extremes, statistics, sums and
// products, and sort.

#include "model/Factory.h"

#include <vector>

namespace tnw {

std::vector<FactoryRow> StatisticsKinds();

} // namespace tnw
