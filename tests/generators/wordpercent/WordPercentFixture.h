#pragma once
// The fixture of topic 21's tests: a cleared worksheet with the currency symbol "$" and the point
// and comma as separators; the table of every member with the driver's draw that calls it; and
// scripted draws written as the members make them.

#include <array>
#include <vector>

#include "generators/support/WordProblemTest.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"

namespace wordpercent_test {

struct Member {
  const char* name;  // without the L921 prefix
  void (*make)();
  int level;      // the type of sum
  int draw;       // the driver's draw that calls it
  int phrasings;  // the member's phrasing draw is InRange(1, phrasings)
};

inline const std::vector<Member>& Members() {
  using namespace generators;
  static const std::vector<Member> members = {
      {"Profit1", L921Profit1, 1, 1, 5},
      {"Loss1", L921Loss1, 1, 2, 5},
      {"Profit2", L921Profit2, 1, 3, 5},
      {"Loss2", L921Loss2, 1, 4, 5},
      {"Profit3", L921Profit3, 1, 5, 4},
      {"Profit4", L921Profit4, 1, 6, 5},
      {"Profit5", L921Profit5, 1, 7, 5},
      {"Profit6", L921Profit6, 1, 8, 5},
      {"Profit7", L921Profit7, 1, 9, 5},
      {"Loss3", L921Loss3, 1, 10, 5},
      {"Commission1", L921Commission1, 2, 1, 5},
      {"Commission2", L921Commission2, 2, 2, 5},
      {"Commission3", L921Commission3, 2, 3, 5},
      {"Commission4", L921Commission4, 2, 4, 5},
      {"Discount1", L921Discount1, 3, 1, 7},
      {"Discount2", L921Discount2, 3, 2, 7},
      {"Discount3", L921Discount3, 3, 3, 7},
      {"Discount4", L921Discount4, 3, 4, 7},
      {"SimpleInterest1", L921SimpleInterest1, 4, 1, 12},
      {"SimpleInterest2", L921SimpleInterest2, 4, 2, 12},
      {"HirePurchase1", L921HirePurchase1, 5, 1, 8},
      {"HirePurchase2", L921HirePurchase2, 5, 2, 8},
      {"HirePurchase3", L921HirePurchase3, 5, 3, 8},
  };
  return members;
}

// The number of members of a type of sum.
inline int MemberCount(int level) {
  static constexpr int counts[] = {0, 10, 4, 4, 2, 3};
  return level >= 1 && level <= 5 ? counts[level] : 0;
}

// A worksheet whose problems write money with the symbol "$".
class WordPercentTest : public MoneyWordProblemTest {
 protected:
  static constexpr int kTopic = 21;
};

}  // namespace wordpercent_test
