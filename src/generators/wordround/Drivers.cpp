// The drivers of topics 27, 28 and 29: one design, three tables of members.

#include <array>
#include <span>

#include "generators/SumOptions.h"
#include "generators/common/WordProblem.h"
#include "generators/wordround/WordRound.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of one type of sum in the order of the driver's draw (the draw k calls entry k),
// and how many of the first ones "Easy" keeps (0: the menu plays no part).
struct TypeOfSum {
  std::span<const Member> members;
  int easyCount;
};

constexpr std::array<Member, 4> kPyramidAreas = {L927AreaPyramid1, L927AreaPyramid2,
                                                 L927AreaPyramid3, L927AreaPyramid4};
constexpr std::array<Member, 5> kPyramidVolumes = {
    L927VolPyramid1, L927VolPyramid2, L927VolPyramid3, L927VolPyramid4, L927VolPyramid5};
constexpr std::array<Member, 7> kPyramidBoth = {L927AVPyramid1, L927AVPyramid2, L927AVPyramid3,
                                                L927AVPyramid4, L927AVPyramid5, L927AVPyramid6,
                                                L927AVPyramid7};
constexpr std::array<Member, 8> kConeAreas = {L928AreaCone1, L928AreaCone2, L928AreaCone3,
                                              L928AreaCone4, L928AreaCone5, L928AreaCone6,
                                              L928AreaCone7, L928AreaCone8};
constexpr std::array<Member, 5> kConeVolumes = {L928VolCone1, L928VolCone2, L928VolCone3,
                                                L928VolCone4, L928VolCone5};
constexpr std::array<Member, 7> kConeBoth = {L928AVCone1, L928AVCone2, L928AVCone3, L928AVCone4,
                                             L928AVCone5, L928AVCone6, L928AVCone7};
constexpr std::array<Member, 8> kSphereAreas = {L929AreaSphere1, L929AreaSphere2, L929AreaSphere3,
                                                L929AreaSphere4, L929AreaSphere5, L929AreaSphere6,
                                                L929AreaSphere7, L929AreaSphere8};
constexpr std::array<Member, 4> kSphereVolumes = {L929VolSphere1, L929VolSphere2, L929VolSphere3,
                                                  L929VolSphere4};
constexpr std::array<Member, 6> kSphereBoth = {L929AVSphere1, L929AVSphere2, L929AVSphere3,
                                               L929AVSphere4, L929AVSphere5, L929AVSphere6};

// Levels 1 "Surface Area", 2 "Volume", 3 "Surface Area and Volume".
using Topic = std::array<TypeOfSum, 3>;

constexpr Topic kPyramids = {{{kPyramidAreas, 2}, {kPyramidVolumes, 0}, {kPyramidBoth, 2}}};
constexpr Topic kCones = {{{kConeAreas, 5}, {kConeVolumes, 0}, {kConeBoth, 2}}};
constexpr Topic kSpheres = {{{kSphereAreas, 0}, {kSphereVolumes, 0}, {kSphereBoth, 0}}};

void MakeProblem(const Topic& topic) {
  const int level = Module1::Level;
  // The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it
  // is.
  if (level < 1 || level > 3) return DriveWordProblem({});
  const TypeOfSum& type = topic[level - 1];
  // Every attempt chooses its member afresh, the level menu read again each time.
  DriveWordProblem(type.members, [&] {
    const bool easy = type.easyCount > 0 && Options().PopupMenu5 == 1;
    return easy ? type.easyCount : int(type.members.size());
  });
}

}  // namespace

void GetSums927() { MakeProblem(kPyramids); }
void GetSums928() { MakeProblem(kCones); }
void GetSums929() { MakeProblem(kSpheres); }

}  // namespace generators
