// The drivers of topics 24, 25 and 26: one routine over each topic's lists of problem makers.

#include <span>
#include <vector>

#include "generators/common/WordProblem.h"
#include "generators/wordsolids/WordSolids.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();
using Members = std::vector<Member>;

// The problem makers of a topic for the types of sum 1 "Surface Area", 2 "Volume" and 3 "Surface
// Area and Volume", each list in the order of the driver's draw (the draw k calls entry k).
struct SolidTopic {
  Members types[3];
};

void MakeSolidProblem(const SolidTopic& topic) {
  const std::span<const Member> types[] = {topic.types[0], topic.types[1], topic.types[2]};
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  DriveWordProblem(MembersOfType(types, Module1::Level));
}

}  // namespace

void GetSums924() {
  static const SolidTopic kCubesAndCuboids = {{
      {L924AreaCube1, L924AreaCube2, L924AreaCuboid1, L924AreaCuboid2, L924AreaCuboid3,
       L924AreaCuboid4},
      {L924VolCube1, L924VolCube2, L924VolCube3, L924VolCube4, L924VolCuboid1, L924VolCuboid2,
       L924VolCuboid3, L924VolCuboid4},
      {L924AVCube1, L924AVCube2, L924AVCuboid1, L924AVCuboid2, L924AVCuboid3},
  }};
  MakeSolidProblem(kCubesAndCuboids);
}

void GetSums925() {
  static const SolidTopic kPrisms = {{
      {L925AreaPrism1, L925AreaPrism2, L925AreaPrism3, L925AreaPrism4, L925AreaPrism5},
      {L925VolPrism1, L925VolPrism2, L925VolPrism3, L925VolPrism4, L925VolPrism5, L925VolPrism6},
      {L925AVPrism1, L925AVPrism2, L925AVPrism3, L925AVPrism4, L925AVPrism5},
  }};
  MakeSolidProblem(kPrisms);
}

void GetSums926() {
  static const SolidTopic kCylinders = {{
      {L926AreaCylin1, L926AreaCylin2, L926AreaCylin3, L926AreaCylin4},
      {L926VolCylin1, L926VolCylin2, L926VolCylin3, L926VolCylin4, L926VolCylin5},
      {L926AVCylin1, L926AVCylin2, L926AVCylin3, L926AVCylin4, L926AVCylin5, L926AVCylin6},
  }};
  MakeSolidProblem(kCylinders);
}

}  // namespace generators
