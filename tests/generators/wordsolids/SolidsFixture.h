#pragma once
// The fixture of the solid-figure tests: a cleared worksheet with chosen separators, the table of
// every problem maker (its topic, type and the driver's draw that calls it, the solid the
// evaluator reads and how many phrasings it has), and scripted draws written as the makers make
// them.

#include <array>
#include <vector>

#include "Evaluator.h"
#include "generators/support/WordProblemTest.h"
#include "generators/wordsolids/WordSolids.h"
#include "platform/Numbers.h"

namespace wordsolids_test {

struct Member {
  const char* name;
  void (*make)();
  int topic;  // 24, 25 or 26
  int level;  // the type of sum
  int draw;   // the driver's draw that calls it
  Solid solid;
  int skeletons;  // distinct question texts once the numbers are blanked: phrasings x units
};

inline const std::vector<Member>& Members() {
  using namespace generators;
  using S = Solid;
  static const std::vector<Member> members = {
      {"L924AreaCube1", L924AreaCube1, 24, 1, 1, S::Cube, 6},
      {"L924AreaCube2", L924AreaCube2, 24, 1, 2, S::Cube, 6},
      {"L924AreaCuboid1", L924AreaCuboid1, 24, 1, 3, S::Cuboid, 3},
      {"L924AreaCuboid2", L924AreaCuboid2, 24, 1, 4, S::Cuboid, 3},
      {"L924AreaCuboid3", L924AreaCuboid3, 24, 1, 5, S::Cuboid, 3},
      {"L924AreaCuboid4", L924AreaCuboid4, 24, 1, 6, S::Cuboid, 3},
      {"L924VolCube1", L924VolCube1, 24, 2, 1, S::Cube, 6},
      {"L924VolCube2", L924VolCube2, 24, 2, 2, S::Cube, 6},
      {"L924VolCube3", L924VolCube3, 24, 2, 3, S::Cube, 3},
      {"L924VolCube4", L924VolCube4, 24, 2, 4, S::Cube, 2},
      {"L924VolCuboid1", L924VolCuboid1, 24, 2, 5, S::Cuboid, 2},
      {"L924VolCuboid2", L924VolCuboid2, 24, 2, 6, S::Tank, 4},
      {"L924VolCuboid3", L924VolCuboid3, 24, 2, 7, S::Cuboid, 3},
      {"L924VolCuboid4", L924VolCuboid4, 24, 2, 8, S::Tank, 4},
      {"L924AVCube1", L924AVCube1, 24, 3, 1, S::Cube, 4},
      {"L924AVCube2", L924AVCube2, 24, 3, 2, S::Cube, 4},
      {"L924AVCuboid1", L924AVCuboid1, 24, 3, 3, S::Cuboid, 4},
      {"L924AVCuboid2", L924AVCuboid2, 24, 3, 4, S::Cuboid, 4},
      {"L924AVCuboid3", L924AVCuboid3, 24, 3, 5, S::Tank, 4},
      {"L925AreaPrism1", L925AreaPrism1, 25, 1, 1, S::RightPrism, 3},
      {"L925AreaPrism2", L925AreaPrism2, 25, 1, 2, S::TriplePrism, 3},
      {"L925AreaPrism3", L925AreaPrism3, 25, 1, 3, S::SidedPrism, 3},
      {"L925AreaPrism4", L925AreaPrism4, 25, 1, 4, S::SidedPrism, 2},
      {"L925AreaPrism5", L925AreaPrism5, 25, 1, 5, S::TrapeziumPrism, 2},
      {"L925VolPrism1", L925VolPrism1, 25, 2, 1, S::RightPrism, 3},
      {"L925VolPrism2", L925VolPrism2, 25, 2, 2, S::RightPrism, 3},
      {"L925VolPrism3", L925VolPrism3, 25, 2, 3, S::AreaPrism, 3},
      {"L925VolPrism4", L925VolPrism4, 25, 2, 4, S::AreaPrism, 3},
      {"L925VolPrism5", L925VolPrism5, 25, 2, 5, S::TrapeziumPrism, 2},
      {"L925VolPrism6", L925VolPrism6, 25, 2, 6, S::TrapeziumPrism, 2},
      {"L925AVPrism1", L925AVPrism1, 25, 3, 1, S::RightPrism, 3},
      {"L925AVPrism2", L925AVPrism2, 25, 3, 2, S::TriplePrism, 3},
      {"L925AVPrism3", L925AVPrism3, 25, 3, 3, S::SidedPrism, 3},
      {"L925AVPrism4", L925AVPrism4, 25, 3, 4, S::SidedPrism, 2},
      {"L925AVPrism5", L925AVPrism5, 25, 3, 5, S::TrapeziumPrism, 2},
      {"L926AreaCylin1", L926AreaCylin1, 26, 1, 1, S::Cylinder, 4},
      {"L926AreaCylin2", L926AreaCylin2, 26, 1, 2, S::Cylinder, 4},
      {"L926AreaCylin3", L926AreaCylin3, 26, 1, 3, S::Cylinder, 4},
      {"L926AreaCylin4", L926AreaCylin4, 26, 1, 4, S::Cylinder, 4},
      {"L926VolCylin1", L926VolCylin1, 26, 2, 1, S::Cylinder, 4},
      {"L926VolCylin2", L926VolCylin2, 26, 2, 2, S::Cylinder, 4},
      {"L926VolCylin3", L926VolCylin3, 26, 2, 3, S::Cylinder, 4},
      {"L926VolCylin4", L926VolCylin4, 26, 2, 4, S::Cylinder, 4},
      // Phrasing 1 has two skeletons: "a" or "an" before the pipe's length ("an 80 cm length").
      {"L926VolCylin5", L926VolCylin5, 26, 2, 5, S::Pipe, 4},
      {"L926AVCylin1", L926AVCylin1, 26, 3, 1, S::Cylinder, 4},
      {"L926AVCylin2", L926AVCylin2, 26, 3, 2, S::Cylinder, 4},
      {"L926AVCylin3", L926AVCylin3, 26, 3, 3, S::Cylinder, 4},
      {"L926AVCylin4", L926AVCylin4, 26, 3, 4, S::Cylinder, 4},
      {"L926AVCylin5", L926AVCylin5, 26, 3, 5, S::Cylinder, 4},
      {"L926AVCylin6", L926AVCylin6, 26, 3, 6, S::Cylinder, 4},
  };
  return members;
}

// The number of problem makers of a topic's type of sum.
inline int MemberCount(int topic, int level) {
  int count = 0;
  for (const Member& m : Members()) count += m.topic == topic && m.level == level;
  return count;
}

// The topic's driver.
inline void (*Driver(int topic))() {
  return topic == 24   ? generators::GetSums924
         : topic == 25 ? generators::GetSums925
                       : generators::GetSums926;
}

// Keeps the separators in force for the evaluator.
class SolidsTest : public WordProblemTest {
 protected:
  void UseSeparators(const QString& decimal, const QString& group) {
    WordProblemTest::UseSeparators(decimal, group);
    sep_ = {decimal, group};
  }
  const Separators& Seps() const { return sep_; }

 private:
  Separators sep_;
};

}  // namespace wordsolids_test
