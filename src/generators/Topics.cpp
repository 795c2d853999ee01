#include "generators/Topics.h"

#include <array>

#include "generators/integers/Integers.h"

namespace generators {

namespace {

// Index = topic number; entry 0 is unused. The driver names of the later topics are kept beside
// their empty entries so that each lands in its own row when it is built.
constexpr std::array<TopicDriver, kTopicCount + 1> kDrivers = {
    nullptr,
    GetSums1,  // 1 Integers
    nullptr,   // 2 GetSums2: Algebraic Expressions
    nullptr,   // 3 GetSums3: Algebraic Expansion
    nullptr,   // 4 GetSums4: Algebraic Factors
    nullptr,   // 5 GetSums5: Simple Equations
    nullptr,   // 6 GetSums6: Simultaneous Equations
    nullptr,   // 7 GetSums7: Quadratic Equations
    nullptr,   // 8 GetSums8: Indices
    nullptr,   // 9 GetSums9: Inequalities
    nullptr,   // 10 GetSums910: Algebraic Fractions
    nullptr,   // 11 GetSums911: Fractions
    nullptr,   // 12 GetSums912: Decimals
    nullptr,   // 13 GetSums913: Significant Figures
    nullptr,   // 14 GetSums914: Standard Form
    nullptr,   // 15 GetSums915: Whole Numbers
    nullptr,   // 16 GetSums916: Ratio and Proportion
    nullptr,   // 17 GetSums917: Percentages
    nullptr,   // 18 GetSums918: Angle Properties of Polygons
    nullptr,   // 19 GetSums919: Problems (Equations)
    nullptr,   // 20 GetSums920: Problems (Rate, Ratio, Proportion)
    nullptr,   // 21 GetSums921: Problems (Percentages)
    nullptr,   // 22 GetSums922: Problems (Perimeter)
    nullptr,   // 23 GetSums923: Problems (Area)
    nullptr,   // 24 GetSums924: Problems (Cubes and Cuboids)
    nullptr,   // 25 GetSums925: Problems (Prisms)
    nullptr,   // 26 GetSums926: Problems (Cylinders)
    nullptr,   // 27 GetSums927: Problems (Pyramids)
    nullptr,   // 28 GetSums928: Problems (Cones)
    nullptr,   // 29 GetSums929: Problems (Spheres)
    nullptr,   // 30 GetSums930: Problems (Pythagoras' Theorem)
    nullptr,   // 31 GetSums931: Problems (Trigonometrical Ratios)
};

}  // namespace

TopicDriver DriverOfTopic(int topic) {
  if (topic < 1 || topic > kTopicCount) return nullptr;
  return kDrivers[topic];
}

SumResult MakeSum(int topic) {
  SetSumResult(SumResult::NotMade);
  if (TopicDriver driver = DriverOfTopic(topic)) driver();
  return LastSumResult();
}

}  // namespace generators
