#include <array>
#include <span>

#include "generators/common/WordProblem.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 2> kEasy = {L930Easy1, L930Easy2};
constexpr std::array<Member, 8> kAverage = {L930Average1, L930Average2, L930Average3, L930Average4,
                                            L930Average5, L930Average6, L930Average7, L930Average8};
constexpr std::array<Member, 5> kChallenging = {L930Challenge1, L930Challenge2, L930Challenge3,
                                                L930Challenge4, L930Challenge5};

constexpr std::span<const Member> kTypes[] = {kEasy, kAverage, kChallenging};

}  // namespace

// The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it is.
void GetSums930() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
