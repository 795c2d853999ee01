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
    L922PerimeterSquares1, L922PerimeterSquares2, L922PerimeterRect1,
    L922PerimeterRect2,    L922PerimeterRect3,
};

constexpr std::array<Member, 3> kTriangles = {
    L922PerimeterTriangle1,
    L922PerimeterTriangle2,
    L922PerimeterTriangle3,
};

constexpr std::array<Member, 5> kParallelogramsTrapeziums = {
    L922PerimeterParm1, L922PerimeterParm2, L922PerimeterParm3,
    L922PerimeterTrap1, L922PerimeterTrap2,
};

constexpr std::array<Member, 7> kCircles = {
    L922PerimeterCircle1, L922PerimeterCircle2, L922PerimeterCircle3, L922PerimeterCircle4,
    L922PerimeterCircle5, L922PerimeterCircle6, L922PerimeterCircle7,
};

constexpr std::span<const Member> kTypes[] = {kSquaresAndRectangles, kTriangles,
                                              kParallelogramsTrapeziums, kCircles};

}  // namespace

// The type buttons only ever set 1 ... 4; anything else makes no sum and leaves the slot as it is.
void GetSums922() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
