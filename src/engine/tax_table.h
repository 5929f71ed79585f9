#pragma once
// A rate schedule: tax = base + rate x (t - lower) on the row where lower < t <= upper;
// the first row starts at 0 inclusive and the last has no upper bound.

#include <cstddef>
#include <limits>

namespace brm {

struct TaxRow {
  double lower, upper, base, rate;
};

constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

template <std::size_t N>
double scheduleTax(const TaxRow (&table)[N], double t) {
  for (const TaxRow& row : table)
    if (t <= row.upper) return row.base + row.rate * (t - row.lower);
  return 0;  // unreachable: the last row is open
}

}  // namespace brm
