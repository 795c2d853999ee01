#include <array>
#include <span>

#include "generators/common/WordProblem.h"
#include "generators/wordequations/WordEquations.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum, in the order of the driver's draw (the draw v calls entry v).
constexpr std::array<Member, 22> kSimple = {
    L919Sp01ConsecutiveNos, L919Sp02NrTrebled,      L919Sp03NrTimes4, L919Sp04NrStickers,
    L919Sp05Age1,           L919Sp06Age2,           L919Sp07Age3,     L919Sp08Age4,
    L919Sp09Age5,           L919Sp10Money1,         L919Sp11TwoNrs,   L919Sp12TwoNrs2,
    L919Sp13Sweets,         L919Sp14NrPlusPart,     L919Sp15ThinkNr,  L919Sp16ConsEvenNr,
    L919Sp17ConsOddNr,      L919Sp18TwoNrs3,        L919Sp19PerRect,  L919Sp20CostOfBooks,
    L919Sp21ThinkNr2,       L919Sp22EquilTriangles,
};

constexpr std::array<Member, 20> kSimultaneous = {
    L919Sm01TwoNrs,      L919Sm02TwoNrs2,     L919Sm03TwoNrs3,      L919Sm04TwoNrs4,
    L919Sm05Ages,        L919Sm06CostOfItems, L919Sm07CostOfFruits, L919Sm08TwoDigitNr,
    L919Sm09Fraction,    L919Sm10PairOfNrs,   L919Sm11Fraction2,    L919Sm12EquilTriangles,
    L919Sm13ShareMoney,  L919Sm14TwoNrs5,     L919Sm15PerRect,      L919Sm16Triangle,
    L919Sm17CostOfBooks, L919Sm18Speed,       L919Sm19Ages3,        L919Sm20Ages5,
};

constexpr std::array<Member, 15> kQuadratic = {
    L919Qe01NrNSquare,   L919Qe02SumOfSquares, L919Qe03ProdOfNrs,  L919Qe04SqOfNr,
    L919Qe05SqOfNr2,     L919Qe06ThinkOfNr,    L919Qe07SqConsNrs,  L919Qe08Ages,
    L919Qe09Ages2,       L919Qe10PerAreaRect,  L919Qe11Speed,      L919Qe12Wages,
    L919Qe13CostOfGoods, L919Qe14PerAreaRect2, L919Qe15PathOfRect,
};

constexpr std::span<const Member> kTypes[] = {kSimple, kSimultaneous, kQuadratic};

}  // namespace

// The type buttons only ever set 1 ... 3; anything else makes no sum and leaves the slot as it is.
void GetSums919() { DriveWordProblem(MembersOfType(kTypes, Module1::Level)); }

}  // namespace generators
