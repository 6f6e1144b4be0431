// A measured figure and its budget.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wrigglet {

enum class Limit { AtMost, AtLeast };

struct Budget {
  std::string what;
  Limit limit = Limit::AtMost;
  double amount = 0;
  std::string unit;
};

/// One experiment, which yields a figure for each of its budgets.
struct Measurement {
  std::string name;
  std::vector<Budget> budgets;
  std::function<std::vector<double>()> take;
};

std::vector<Measurement> MeasurementsWithoutDrawing();
std::vector<Measurement> MeasurementsWithDrawing();
std::vector<Measurement> MeasurementsOfFrames();
std::vector<Measurement> MeasurementsOfLaunch();

}  // namespace wrigglet
