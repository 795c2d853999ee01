#include <array>
#include <span>

#include "generators/common/WordProblem.h"
#include "generators/wordareas/WordAreas.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 5> kSquaresAndRectangles = {
    L923AreaSquares1, L923AreaSquares2, L923AreaRect1, L923AreaRect2, L923AreaRect3,
};

constexpr std::array<Member, 3> kTriangles = {
    L923AreaTriangles1,
    L923AreaTriangles2,
    L923AreaTriangles3,
};

constexpr std::array<Member, 4> kParallelogramsTrapeziums = {
    L923AreaParm1,
    L923AreaParm2,
    L923AreaTrap1,
    L923AreaTrap2,
};

constexpr std::array<Member, 5> kCircles = {
    L923AreaCircle1, L923AreaCircle2, L923AreaCircle3, L923AreaCircle4, L923AreaCircle5,
};

constexpr std::array<Member, 10> kMisc = {
    L923AreaMisc1, L923AreaMisc2, L923AreaMisc3, L923AreaMisc4, L923AreaMisc5,
    L923AreaMisc6, L923AreaMisc7, L923AreaMisc8, L923AreaMisc9, L923AreaMisc10,
};

constexpr std::span<const Member> kTypes[] = {kSquaresAndRectangles, kTriangles,
                                              kParallelogramsTrapeziums, kCircles, kMisc};

}  // namespace

// The type buttons only ever set 1 ... 5; anything else makes no sum and leaves the slot as it is.
void GetSums923() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
