/*
 * Gives the tests one table to loop over and one base class to derive from. A test picks a Member,
 * seeds or scripts the random draws, calls make() and then reads the question and answer that the
 * member left in the shared Module1 state. The remaining fields tell the checks how the driver
 * reaches the member and which marks its texts must carry.
 */
#pragma once
// The fixture of topic 19's tests: a cleared worksheet with the currency symbol "$" and the point
// and comma as separators; the table of every member with the driver's draw that calls it; and
// scripted draws written as the members make them.

#include <array>
#include <vector>

#include "generators/support/WordProblemTest.h"
#include "generators/wordequations/WordEquations.h"
#include "platform/Numbers.h"

namespace wordeq_test {

struct Member {
  // The key that CheckProblem and the name tests of the invariants go by, so a changed spelling
  // has to change there as well.
  const char* name;  // without the L919 prefix
  // Takes and returns nothing: with Module1::N at 1, the texts are read from Module1::Q[1] and
  // Module1::Ans1[1].
  void (*make)();
  int level;  // the type of sum
  // Also part of the seed in CheckMembers, seed * 977 + level * 31 + draw. Draws stay below 31, so
  // no two members share a seed there, and renumbering one changes the problems it is tested with.
  int draw;   // the driver's draw that calls it
  // With money set, the question must contain the currency symbol, and otherwise must not; with
  // area set, it must contain "cm^2" or "m^2", and otherwise no "^" at all.
  bool money, area;
};

// Returns the same vector at every call, which lets callers take begin() and end() from separate
// calls and compare the iterators.
inline const std::vector<Member>& Members() {
  using namespace generators;
  // Draws count up from 1 without a gap within each level, giving 22 + 20 + 15 = 57 rows.
  // MemberCount states these counts by hand, so a new member must be added in both places. The
  // invariants expect more than 100000 problems from 2000 seeds, which 57 rows meet with 114000.
  static const std::vector<Member> members = {
      {"Sp01ConsecutiveNos", L919Sp01ConsecutiveNos, 1, 1, false, false},
      {"Sp02NrTrebled", L919Sp02NrTrebled, 1, 2, false, false},
      {"Sp03NrTimes4", L919Sp03NrTimes4, 1, 3, false, false},
      {"Sp04NrStickers", L919Sp04NrStickers, 1, 4, false, false},
      {"Sp05Age1", L919Sp05Age1, 1, 5, false, false},
      {"Sp06Age2", L919Sp06Age2, 1, 6, false, false},
      {"Sp07Age3", L919Sp07Age3, 1, 7, false, false},
      {"Sp08Age4", L919Sp08Age4, 1, 8, false, false},
      {"Sp09Age5", L919Sp09Age5, 1, 9, false, false},
      {"Sp10Money1", L919Sp10Money1, 1, 10, true, false},
      {"Sp11TwoNrs", L919Sp11TwoNrs, 1, 11, false, false},
      {"Sp12TwoNrs2", L919Sp12TwoNrs2, 1, 12, false, false},
      {"Sp13Sweets", L919Sp13Sweets, 1, 13, false, false},
      {"Sp14NrPlusPart", L919Sp14NrPlusPart, 1, 14, false, false},
      {"Sp15ThinkNr", L919Sp15ThinkNr, 1, 15, false, false},
      {"Sp16ConsEvenNr", L919Sp16ConsEvenNr, 1, 16, false, false},
      {"Sp17ConsOddNr", L919Sp17ConsOddNr, 1, 17, false, false},
      {"Sp18TwoNrs3", L919Sp18TwoNrs3, 1, 18, false, false},
      {"Sp19PerRect", L919Sp19PerRect, 1, 19, false, false},
      {"Sp20CostOfBooks", L919Sp20CostOfBooks, 1, 20, true, false},
      {"Sp21ThinkNr2", L919Sp21ThinkNr2, 1, 21, false, false},
      {"Sp22EquilTriangles", L919Sp22EquilTriangles, 1, 22, false, false},
      {"Sm01TwoNrs", L919Sm01TwoNrs, 2, 1, false, false},
      {"Sm02TwoNrs2", L919Sm02TwoNrs2, 2, 2, false, false},
      {"Sm03TwoNrs3", L919Sm03TwoNrs3, 2, 3, false, false},
      {"Sm04TwoNrs4", L919Sm04TwoNrs4, 2, 4, false, false},
      {"Sm05Ages", L919Sm05Ages, 2, 5, false, false},
      {"Sm06CostOfItems", L919Sm06CostOfItems, 2, 6, true, false},
      {"Sm07CostOfFruits", L919Sm07CostOfFruits, 2, 7, true, false},
      {"Sm08TwoDigitNr", L919Sm08TwoDigitNr, 2, 8, false, false},
      {"Sm09Fraction", L919Sm09Fraction, 2, 9, false, false},
      {"Sm10PairOfNrs", L919Sm10PairOfNrs, 2, 10, false, false},
      {"Sm11Fraction2", L919Sm11Fraction2, 2, 11, false, false},
      {"Sm12EquilTriangles", L919Sm12EquilTriangles, 2, 12, false, false},
      {"Sm13ShareMoney", L919Sm13ShareMoney, 2, 13, true, false},
      {"Sm14TwoNrs5", L919Sm14TwoNrs5, 2, 14, false, false},
      {"Sm15PerRect", L919Sm15PerRect, 2, 15, false, false},
      {"Sm16Triangle", L919Sm16Triangle, 2, 16, false, false},
      {"Sm17CostOfBooks", L919Sm17CostOfBooks, 2, 17, true, false},
      {"Sm18Speed", L919Sm18Speed, 2, 18, false, false},
      {"Sm19Ages3", L919Sm19Ages3, 2, 19, false, false},
      {"Sm20Ages5", L919Sm20Ages5, 2, 20, false, false},
      {"Qe01NrNSquare", L919Qe01NrNSquare, 3, 1, false, false},
      {"Qe02SumOfSquares", L919Qe02SumOfSquares, 3, 2, false, false},
      {"Qe03ProdOfNrs", L919Qe03ProdOfNrs, 3, 3, false, false},
      {"Qe04SqOfNr", L919Qe04SqOfNr, 3, 4, false, false},
      {"Qe05SqOfNr2", L919Qe05SqOfNr2, 3, 5, false, false},
      {"Qe06ThinkOfNr", L919Qe06ThinkOfNr, 3, 6, false, false},
      {"Qe07SqConsNrs", L919Qe07SqConsNrs, 3, 7, false, false},
      {"Qe08Ages", L919Qe08Ages, 3, 8, false, false},
      {"Qe09Ages2", L919Qe09Ages2, 3, 9, false, false},
      {"Qe10PerAreaRect", L919Qe10PerAreaRect, 3, 10, false, true},
      {"Qe11Speed", L919Qe11Speed, 3, 11, false, false},
      {"Qe12Wages", L919Qe12Wages, 3, 12, true, false},
      {"Qe13CostOfGoods", L919Qe13CostOfGoods, 3, 13, true, false},
      {"Qe14PerAreaRect2", L919Qe14PerAreaRect2, 3, 14, false, true},
      {"Qe15PathOfRect", L919Qe15PathOfRect, 3, 15, false, true},
  };
  return members;
}

// The number of members of a type of sum.
inline int MemberCount(int level) { return level == 1 ? 22 : level == 2 ? 20 : 15; }

// A worksheet whose problems write money with the symbol "$".
class WordEquationsTest : public MoneyWordProblemTest {
 protected:
  static constexpr int kTopic = 19;
};

}  // namespace wordeq_test
