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
#include "generators/wordareas/WordAreas.h"
#include "generators/wordequations/WordEquations.h"
#include "generators/wordpercent/WordPercent.h"
#include "generators/wordrates/WordRates.h"
#include "generators/wordround/WordRound.h"
#include "generators/wordsolids/WordSolids.h"
#include "generators/wordtriangles/WordTriangles.h"

namespace generators {

namespace {

// Index = topic number; entry 0 is unused.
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
    GetSums920,  // 20 Problems (Rate, Ratio, Proportion)
    GetSums921,  // 21 Problems (Percentages)
    GetSums922,  // 22 Problems (Perimeter)
    GetSums923,  // 23 Problems (Area)
    GetSums924,  // 24 Problems (Cubes and Cuboids)
    GetSums925,  // 25 Problems (Prisms)
    GetSums926,  // 26 Problems (Cylinders)
    GetSums927,  // 27 Problems (Pyramids)
    GetSums928,  // 28 Problems (Cones)
    GetSums929,  // 29 Problems (Spheres)
    GetSums930,  // 30 Problems (Pythagoras' Theorem)
    GetSums931,  // 31 Problems (Trigonometrical Ratios)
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
