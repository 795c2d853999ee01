#include "generators/Topics.h"

#include <array>

#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "generators/decimals/Decimals.h"
#include "generators/equations/Equations.h"
#include "generators/expansion/Expansion.h"
#include "generators/expressions/Expressions.h"
#include "generators/fractions/Fractions.h"
#include "generators/indices/Indices.h"
#include "generators/integers/Integers.h"
#include "generators/numbers/Numbers.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/wordequations/WordEquations.h"

namespace generators {

namespace {

// Index = topic number; entry 0 is unused. The driver names of the later topics are kept beside
// their empty entries so that each lands in its own row when it is built.
constexpr std::array<TopicDriver, kTopicCount + 1> kDrivers = {
    nullptr,
    GetSums1,    // 1 Integers
    GetSums2,    // 2 Algebraic Expressions
    GetSums3,    // 3 Algebraic Expansion
    GetSums4,    // 4 Algebraic Factors
    GetSums5,    // 5 Simple Equations
    GetSums6,    // 6 Simultaneous Equations
    GetSums7,    // 7 Quadratic Equations
    GetSums8,    // 8 Indices
    GetSums9,    // 9 Inequalities
    GetSums910,  // 10 Algebraic Fractions
    GetSums911,  // 11 Fractions
    GetSums912,  // 12 Decimals
    GetSums913,  // 13 Significant Figures
    GetSums914,  // 14 Standard Form
    GetSums915,  // 15 Whole Numbers
    GetSums916,  // 16 Ratio and Proportion
    GetSums917,  // 17 Percentages
    GetSums918,  // 18 Angle Properties of Polygons
    GetSums919,  // 19 Problems (Equations)
    nullptr,     // 20 GetSums920: Problems (Rate, Ratio, Proportion)
    nullptr,     // 21 GetSums921: Problems (Percentages)
    nullptr,     // 22 GetSums922: Problems (Perimeter)
    nullptr,     // 23 GetSums923: Problems (Area)
    nullptr,     // 24 GetSums924: Problems (Cubes and Cuboids)
    nullptr,     // 25 GetSums925: Problems (Prisms)
    nullptr,     // 26 GetSums926: Problems (Cylinders)
    nullptr,     // 27 GetSums927: Problems (Pyramids)
    nullptr,     // 28 GetSums928: Problems (Cones)
    nullptr,     // 29 GetSums929: Problems (Spheres)
    nullptr,     // 30 GetSums930: Problems (Pythagoras' Theorem)
    nullptr,     // 31 GetSums931: Problems (Trigonometrical Ratios)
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
