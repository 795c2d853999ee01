// Rules several topics share: the refusal of a type a driver lacks, lowest terms, amounts computed
// in doubles, the letters of algebra sums, the Times width stored as a drawing position, and the
// word-problem driver over tables of members.

#include <span>
#include <string>
#include <vector>

#include "generators/common/Letters.h"
#include "generators/common/Money.h"
#include "generators/common/NumberTexts.h"
#include "generators/common/TimesWidth.h"
#include "generators/common/WordProblem.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;

// The tests change the separators, and the currency symbol is cleared along with them, because
// this state is shared by the tests that follow.
class SharedRules : public GeneratorTest {
 protected:
  void TearDown() override {
    platform::ResetNumberSeparators();
    Module1::DecPt = ".";
    Module1::CurrSymbol.clear();
    GeneratorTest::TearDown();
  }
};

// The sign stays on its term: -12 and 18 become -2 and 3. For 0 and 6 the divisor is 6, which
// gives 0 and 1, while two zeros have no divisor and must stay as they are. In 6, 10 and 15 each
// pair shares a factor but all three do not, so nothing changes.
TEST_F(SharedRules, LowestTermsDividesByTheCommonDivisorOnly) {
  struct Row {
    const char* name;
    int a, b, c;
    int ra, rb, rc;  // c and rc are 0 for a pair
  };
  const Row rows[] = {
      {"already lowest", 3, 5, 0, 3, 5, 0},
      {"pair", 12, 18, 0, 2, 3, 0},
      {"sign kept", -12, 18, 0, -2, 3, 0},
      {"zero term", 0, 6, 0, 0, 1, 0},
      {"both zero stay", 0, 0, 0, 0, 0, 0},
      {"triple", 6, 10, 14, 3, 5, 7},
      {"triple without a common divisor", 6, 10, 15, 6, 10, 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int a = r.a, b = r.b, c = r.c;
    // A third value of 0 marks a pair and selects the two-argument overload, so the table can't
    // hold a triple ending in 0.
    if (r.c == 0) {
      LowestTerms(a, b);
    } else {
      LowestTerms(a, b, c);
    }
    EXPECT_EQ(a, r.ra);
    EXPECT_EQ(b, r.rb);
    EXPECT_EQ(c, r.rc);
  }
}

// The choice between whole and decimal pattern is made on the raw double, before rounding.
// 62.99999999999999 isn't whole, so it takes the decimal pattern and shows "63.00", not "63". An
// empty whole pattern writes a whole value in plain digits, as in "1200".
TEST_F(SharedRules, DoubleAmountTextDecidesOnTheDoubleAsComputed) {
  struct Row {
    const char* name;
    double x;
    const char* decimalPattern;
    const char* wholePattern;
    const char* text;
  };
  const Row rows[] = {
      {"whole, plain digits", 1200, "#.00", "", "1200"},
      {"whole, grouped", 1200, "#,###.00", "#,###", "1,200"},
      {"two decimals", 7.5, "#.00", "", "7.50"},
      {"below one has no leading digit", 0.15, "#.00", "", ".15"},
      {"the pattern's last decimal always written", 7.5, "#.#0", "", "7.50"},
      {"a double just below a whole", 62.99999999999999, "#.00", "", "63.00"},
      {"float noise of a product", 0.1 * 3, "#.00", "", ".30"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(DoubleAmountText(r.x, r.decimalPattern, r.wholePattern), r.text) << r.name;
  platform::SetNumberSeparators(",", ".");
  // The patterns keep their point and comma, and the output follows the system: 1234.5 becomes
  // "1.234,50".
  EXPECT_EQ(DoubleAmountText(1234.5, "#,###.00", "#,###"), "1.234,50");
  EXPECT_EQ(DoubleAmountText(1234, "#,###.00", ""), "1234") << "Str keeps plain digits";
}

// The doubled f, m and p in the expected string come from e, l and o moving one letter on. Single
// letters y and z stay, but a triple can't start after x and falls back to xyz.
TEST_F(SharedRules, LettersAvoidEOAndLAndRiseInTheirAlphabet) {
  // Every draw of 97 ... 122, through the scripted source.
  std::string single, triples;
  for (int v = 97; v <= 122; ++v) {
    platform::ScriptedRandom source({platform::Draw::Range(97, 122, v)});
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    single += char(DrawLetterCode(random));
  }
  EXPECT_EQ(single, "abcdffghijkmmnppqrstuvwxyz");
  const struct {
    int draw;
    const char* letters;
  } rows[] = {{'a', "abc"}, {'d', "dfg"}, {'e', "fgh"}, {'j', "jkm"}, {'k', "kmn"},
              {'n', "npq"}, {'w', "wxy"}, {'x', "xyz"}, {'y', "xyz"}, {'z', "xyz"}};
  for (const auto& r : rows) {
    // The script holds a single draw, from which all three letters follow: n gives n, then p
    // because o is skipped, then q.
    platform::ScriptedRandom source({platform::Draw::Range(97, 122, r.draw)});
    platform::ScopedRandomSource guard(&source);
    platform::Random random;
    const auto codes = DrawLetterTripleCodes(random);
    EXPECT_EQ(std::string({char(codes[0]), char(codes[1]), char(codes[2])}), r.letters)
        << "draw " << char(r.draw);
  }
  // The step to the next letter also jumps the avoided ones, so d leads to f, k to m and n to p.
  EXPECT_EQ(NextLetterCode('d'), 'f');
  EXPECT_EQ(NextLetterCode('k'), 'm');
  EXPECT_EQ(NextLetterCode('n'), 'p');
  EXPECT_EQ(NextLetterCode('a'), 'b');
}

// The extra is added to the measured width before the fraction is dropped. A width of 60.4 with
// 0.999 gives 61.399 and so 61, whereas dropping the fraction first would give 60.
TEST_F(SharedRules, TimesWidthIsTheUprightWidthTruncatedAfterTheExtra) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  const QString text = "3x + 7 = 25";
  const double plain = g.StringWidth(text);
  // An empty measurement would make the comparisons below pass without proving anything.
  ASSERT_GT(plain, 10);
  EXPECT_EQ(TimesWidth(text), platform::ToInt(plain));
  EXPECT_EQ(TimesWidth(text, 12, false, 0.999), platform::ToInt(plain + 0.999))
      << "the extra counts before the fraction is dropped";
  // Size and weight must be set on the measuring object too, so that both sides measure the same
  // font.
  g.Bold = true;
  g.TextSize = 9;
  EXPECT_EQ(TimesWidth(text, 9, true), platform::ToInt(g.StringWidth(text)));
  EXPECT_EQ(TimesWidth(""), 0);
}

// A sum is refused when its type is missing or when N lies outside the usable slots. Slot 0 is
// refused, kMaxSums + 1 is still accepted, and kSlots is the first index past the arrays.
TEST_F(SharedRules, ADriverMakesNoSumForAMissingTypeOrASlotOutOfRange) {
  const struct {
    const char* name;
    bool typeMissing;
    int n;
    bool refused;
  } rows[] = {
      {"type and slot", false, 1, false},
      {"the pending slot", false, Module1::kMaxSums + 1, false},
      {"missing type", true, 1, true},
      {"slot 0, the undo slot", false, 0, true},
      {"past the arrays", false, Module1::kSlots, true},
  };
  for (const auto& r : rows) {
    Module1::N = r.n;
    // The result is set to Made first, so a NotMade afterwards can only come from the call, and an
    // accepted sum is seen to leave the result alone.
    SetSumResult(SumResult::Made);
    EXPECT_EQ(MakesNoSum(r.typeMissing), r.refused) << r.name;
    EXPECT_EQ(LastSumResult(), r.refused ? SumResult::NotMade : SumResult::Made) << r.name;
  }
}

// These members draw nothing and write a fixed text to the current slot, so the scripted draws
// below are all the driver's own.
void MemberOne() { Module1::Q[Module1::N] = "one"; }
void MemberTwo() { Module1::Q[Module1::N] = "two"; }
void MemberThree() { Module1::Q[Module1::N] = "three"; }

TEST_F(SharedRules, TheWordProblemDriverDrawsAmongTheMembersOfTheType) {
  // The spans in kTypes point at these arrays. They need static storage for their addresses to be
  // usable in a constexpr table.
  static constexpr WordMember kFirst[] = {MemberOne};
  static constexpr WordMember kSecond[] = {MemberOne, MemberTwo, MemberThree};
  static constexpr std::span<const WordMember> kTypes[] = {kFirst, kSecond};
  // Types count from 1, and a type outside the table gives an empty span, which the driver later
  // takes as a missing type.
  EXPECT_EQ(MembersOfType(kTypes, 1).size(), 1u);
  EXPECT_EQ(MembersOfType(kTypes, 2).size(), 3u);
  EXPECT_TRUE(MembersOfType(kTypes, 0).empty());
  EXPECT_TRUE(MembersOfType(kTypes, 3).empty());

  // A repeat of sum 1 gives way to another member, drawn afresh over the same members.
  Module1::Q[1] = "three";
  Module1::N = 2;
  {
    // Draw 3 gives "three", which repeats sum 1, so the driver draws again and 2 gives "two".
    platform::ScriptedRandom source(
        {platform::Draw::Range(1, 3, 3), platform::Draw::Range(1, 3, 2)});
    platform::ScopedRandomSource guard(&source);
    DriveWordProblem(MembersOfType(kTypes, 2));
    // An empty script shows that the second draw was really taken.
    EXPECT_EQ(source.Remaining(), 0u);
  }
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Q[2], "two");
  // The driver also stores the height of the question, measured for the first canvas.
  EXPECT_EQ(Module1::QHeight1[2], MeasureQuestionHeight("two", Options().Canvas1Width));

  // A menu narrows the draw to the first members.
  Module1::N = 3;
  {
    // The callback returns 2, so the draw runs over 1 to 2 although the type has three members.
    platform::ScriptedRandom source({platform::Draw::Range(1, 2, 1)});
    platform::ScopedRandomSource guard(&source);
    DriveWordProblem(MembersOfType(kTypes, 2), [] { return 2; });
  }
  EXPECT_EQ(Module1::Q[3], "one");

  // No type, or no slot: nothing is drawn or written.
  for (int n : {4, 0, Module1::kSlots}) {
    SCOPED_TRACE(n);
    Module1::N = n;
    SetSumResult(SumResult::Made);
    // The script is empty because a refused sum must not use up a draw.
    platform::ScriptedRandom source({});
    platform::ScopedRandomSource guard(&source);
    // Each round has one reason to refuse. Slot 4 is valid but type 3 doesn't exist, while slots 0
    // and kSlots come with the valid type 1.
    DriveWordProblem(n == 4 ? MembersOfType(kTypes, 3) : MembersOfType(kTypes, 1));
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
  }
  // Of the three slots tried, this is the one whose emptiness shows that the missing type wrote
  // nothing.
  EXPECT_TRUE(Module1::Q[4].isEmpty());
}

}  // namespace
