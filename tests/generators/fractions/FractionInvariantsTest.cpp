// Over many seeds, for every generator and for every type and row of the level menu through the
// driver: the answer is the question's exact value (read by the independent evaluator) in
// canonical form, the question's numbers keep the form the level gives them, and 200 presses of
// every type give 200 different sums.

#include <QSet>

#include "CodedEvaluator.h"
#include "generators/fractions/Fractions.h"
#include "generators/support/GeneratorTest.h"

namespace {

using namespace generators;
using fraction_tests::EvaluateQuestion;
using fraction_tests::GcdOf;
using fraction_tests::ReadAnswer;
using fraction_tests::Reading;
using fraction_tests::Term;

enum class Kind { Sum, Equivalent, ToMixed, ToImproper };

// What a level's sums may hold.
struct Rules {
  bool signs = false;       // negative operands and answers
  bool wholeParts = true;   // question terms with whole parts
  bool wholeTerms = false;  // whole numbers in a question ("2//")
  bool zero = false;        // an answer of 0
  Kind kind = Kind::Sum;
  bool elevenTwelve = false;  // the first two denominators are never 11 and 12
};

// The values follow the field order signs, wholeParts, wholeTerms, zero; kind and elevenTwelve
// keep their defaults unless With or ElevenTwelve changes them.
const Rules kAverage{false, true, true, false};
const Rules kEasy{false, false, false, false};
const Rules kEasyMisc{false, false, false, true};
const Rules kAdvanced{true, true, false, false};
const Rules kAdvancedMisc{true, true, false, true};
// Takes the rules by value, so the shared constants stay as they are and each table row gets its
// own changed copy.
Rules With(Rules r, Kind kind) {
  r.kind = kind;
  return r;
}
Rules ElevenTwelve(Rules r) {
  r.elevenTwelve = true;
  return r;
}

bool ProperInLowestTerms(const Term& t) { return t.num < t.den && GcdOf(t.num, t.den) == 1; }

// Everything wrong with sum n under the rules; empty when it is sound.
QString Faults(int n, const Rules& rules) {
  // The first fault found is returned, and the order matters: both texts must read before their
  // values are compared, and only then is the form of single terms looked at.
  const QString q = Module1::Q[n], a = Module1::Ans1[n];
  const Reading question = EvaluateQuestion(q);
  const Reading answer = ReadAnswer(a);
  if (!question.ok) return "question: " + question.error;
  if (!answer.ok) return "answer: " + answer.error;
  // Both values are held in lowest terms with a positive denominator, so equal fields mean equal
  // numbers. An unreduced answer passes here and is caught by the form checks below.
  if (!(question.value == answer.value))
    return "the question is worth " + question.value.ToString() + ", the answer " +
           answer.value.ToString();

  const Term& ans = answer.terms[0];
  if (ans.negative && !rules.signs) return "a negative answer";
  if (answer.value.n == 0 && !rules.zero) return "an answer of 0";
  if (rules.kind == Kind::ToImproper) {
    // An answer of 31/4 passes; 12/8 fails because 12 and 8 share 4, and a fraction equal to 1
    // fails because the numerator must exceed the denominator.
    if (!ans.wholeText.isEmpty() || ans.num <= ans.den || GcdOf(ans.num, ans.den) != 1)
      return "the answer is no improper fraction in lowest terms";
  } else if (!ans.wholeOnly && !ProperInLowestTerms(ans)) {
    // Answers of digits alone, such as "6", have no fraction to judge and are exempt. "/10/12"
    // ends here, since its numbers share 2.
    return "the answer's fraction is not proper and in lowest terms";
  }

  const std::vector<Term>& terms = question.terms;
  if (rules.kind != Kind::Sum) {
    if (terms.size() != 1 || terms[0].negative || terms[0].opens || terms[0].wholeOnly)
      return "a conversion asks about one plain number";
    const Term& t = terms[0];
    // For an equivalent fraction this is the number the reduced fraction was multiplied by: /18/24
    // gives 6, from 3/4.
    const long long g = GcdOf(t.num, t.den);
    switch (rules.kind) {
      case Kind::Equivalent:
        // The largest multiplier depends on the sum's place on the worksheet: /21/28, with g = 7,
        // is a fault in sums 1 to 3 and allowed from sum 4 on.
        if (!t.wholeText.isEmpty() || t.num >= t.den || g < 2 || g > (n < 4 ? 6 : 12))
          return "no multiple of a proper fraction by 2 ... " + QString::number(n < 4 ? 6 : 12);
        if (!ans.wholeText.isEmpty() || ans.num == 0) return "the answer is no proper fraction";
        break;
      case Kind::ToMixed:
        // The remainder test catches a denominator of 1: 4/1 is improper with g = 1 but has no
        // mixed form.
        if (!t.wholeText.isEmpty() || t.num <= t.den || g != 1 || t.num % t.den == 0)
          return "no improper fraction in lowest terms";
        if (ans.wholeOnly || ans.wholeText.isEmpty()) return "the answer is no mixed number";
        break;
      // Only ToImproper gets here, because Sum was ruled out before the switch.
      default:
        if (t.wholeText.isEmpty() || !ProperInLowestTerms(t)) return "no mixed number";
        break;
    }
    return {};
  }

  if (terms.size() < 2) return "a sum of one term";
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const Term& t = terms[k];
    // A term like "2//" has no fraction to test, so only the level's permission counts; other
    // terms must be proper and reduced.
    if (t.wholeOnly ? !rules.wholeTerms : !ProperInLowestTerms(t))
      return "term " + QString::number(k + 1) + " is not a proper fraction in lowest terms";
    if (!t.wholeText.isEmpty() && !rules.wholeParts)
      return "term " + QString::number(k + 1) + " has a whole part";
    if (t.negative && !rules.signs) return "a negative term";
    // After an operator a negative number needs its own brackets.
    if (t.negative && k > 0 && (t.opens == 0 || t.closes == 0))
      return "a negative term unbracketed";
  }
  if (rules.elevenTwelve) {
    // Reading terms[1] relies on the check above that turned away sums of one term. Both orders of
    // 11 and 12 are faults, while 11 with 11 passes.
    const long long d1 = terms[0].den, d2 = terms[1].den;
    if ((d1 == 11 && d2 == 12) || (d1 == 12 && d2 == 11)) return "denominators 11 and 12 paired";
  }
  return {};
}

struct Member {
  const char* name;
  void (*run)();
  Rules rules;
};

// Each generator is held to its own rules, which can be tighter than those of its level. The check
// on 11 and 12 is asked only of AddSubtract1, AddSubtract2, AdvanceAdd and AdvanceSubtr. A new
// generator needs a row here to be covered by the direct test.
const Member kMembers[] = {
    {"AddSubtract1", AddSubtract1, ElevenTwelve(kAverage)},
    {"AddSubtract2", AddSubtract2, ElevenTwelve(kAverage)},
    {"MultiDivide1", MultiDivide1, kAverage},
    {"MultiDivide2", MultiDivide2, kAverage},
    {"MiscMultiply", MiscMultiply, kAverage},
    {"MiscDivide", MiscDivide, kAverage},
    {"MiscBracketAdd", MiscBracketAdd, kAverage},
    {"MiscBracketSubt", MiscBracketSubt, kAverage},
    {"EquivalentFractions", EquivalentFractions, With(kAverage, Kind::Equivalent)},
    {"ToMixedNos", ToMixedNos, With(kAverage, Kind::ToMixed)},
    {"ImpropFractions", ImpropFractions, With(kAverage, Kind::ToImproper)},
    {"EzAddSubtract1", EzAddSubtract1, kEasy},
    {"EzAddSubtract2", EzAddSubtract2, kEasy},
    {"EzMultiDivide1", EzMultiDivide1, kEasy},
    {"EzMultiDivide2", EzMultiDivide2, kEasy},
    {"EzMiscMultiply", EzMiscMultiply, kEasyMisc},
    {"EzMiscDivide", EzMiscDivide, kEasyMisc},
    {"AdvanceAdd", AdvanceAdd, ElevenTwelve(kAdvanced)},
    {"AdvanceSubtr", AdvanceSubtr, ElevenTwelve(kAdvanced)},
    {"AdvanceMulti", AdvanceMulti, kAdvanced},
    {"AdvanceDivide", AdvanceDivide, kAdvanced},
    {"AdvMiscMultiAdd", AdvMiscMultiAdd, kAdvancedMisc},
    {"AdvMiscMultiSub", AdvMiscMultiSub, kAdvancedMisc},
    {"AdvMiscDivAdd", AdvMiscDivAdd, kAdvancedMisc},
    {"AdvMiscDivSub", AdvMiscDivSub, kAdvancedMisc},
};

// The rules of a row of the level menu and a type, as the driver mixes its generators.
Rules LevelRules(int row, int level) {
  switch (row) {
    case 0:
      // Level 3 mixes generators, so it gets the loosest rules that any of them needs: an answer
      // of 0 is allowed although AdvanceAdd alone may not give one. The pairing of 11 and 12 is
      // not checked on this path, as the generator that ran is not known.
      return level == 3 ? kAdvancedMisc : kAdvanced;
    case 1:
      return kAverage;
    case 2:
      return level == 3 ? kEasyMisc : kEasy;
    default:
      // Any level other than 1 and 2 counts as ToImproper, so callers must keep to 1 to 3.
      return With(kAverage, level == 1   ? Kind::Equivalent
                            : level == 2 ? Kind::ToMixed
                                         : Kind::ToImproper);
  }
}

class FractionInvariants : public GeneratorTest {};

TEST_F(FractionInvariants, EveryGeneratorsAnswerIsItsQuestionsValueInCanonicalForm) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    int failures = 0;
    // Stops a generator after five faults, so that one broken rule does not flood the report with
    // thousands of lines.
    for (quint64 seed = 1; seed <= 2500 && failures < 5; ++seed) {
      platform::SeedRandom(seed * 2654435761u + 17);
      // Slots run from 1 to 8: seed 7 gives slot 8 and seed 8 gives slot 1. Both sides of the
      // limit between sums 3 and 4 are therefore reached.
      Module1::N = 1 + int(seed % 8);  // the first three sums of a worksheet and later ones
      m.run();
      const QString fault = Faults(Module1::N, m.rules);
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q[Module1::N].toStdString()
                      << "\" answered \"" << Module1::Ans1[Module1::N].toStdString()
                      << "\": " << fault.toStdString();
      }
    }
  }
}

TEST_F(FractionInvariants, EveryTypeAndLevelThroughTheDriver) {
  for (int row = 0; row <= 3; ++row) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("row %1 level %2").arg(row).arg(level).toStdString());
      int failures = 0;
      for (quint64 seed = 1; seed <= 400 && failures < 5; ++seed) {
        // Clearing before each seed makes every run a first sum, with no earlier question to
        // repeat.
        ClearWorksheet();
        Options().PopupMenu4 = row;
        Module1::Level = level;
        Module1::N = 1;
        // Row and level add at most 3 * 31 + 3 = 96, less than the step of 7919 between seeds, so
        // no two runs of this test share a seed.
        platform::SeedRandom(seed * 7919 + row * 31 + level);
        GetSums911();
        // The result is looked at first, because the texts of a slot that was not made would only
        // give a misleading fault.
        const QString fault = LastSumResult() != SumResult::Made ? QString("no sum")
                              : Module1::Q1[1] != Module1::Q[1]  ? QString("Q1 is not Q")
                                                                : Faults(1, LevelRules(row, level));
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": \"" << Module1::Q[1].toStdString()
                        << "\" answered \"" << Module1::Ans1[1].toStdString()
                        << "\": " << fault.toStdString();
        }
      }
    }
  }
}

TEST_F(FractionInvariants, TwoHundredPressesGiveTwoHundredDifferentSums) {
  for (int row = 0; row <= 3; ++row) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("row %1 level %2").arg(row).arg(level).toStdString());
      // Cleared once per type and level, not per press, so the earlier questions stay and each new
      // sum must differ from them. The loop below also counts on N being back at 0; otherwise it
      // would add nothing and the final count would fail.
      ClearWorksheet();
      platform::SeedRandom(20261217 + row * 10 + level);
      Options().PopupMenu4 = row;
      Module1::Level = level;
      QSet<QString> questions;
      while (Module1::N < Module1::kMaxSums) {
        // What the Add command does before it calls the driver.
        ++Module1::N;
        Module1::Topic[Module1::N] = 11;
        Module1::QHeight1[Module1::N] = 22;
        GetSums911();
        // An ASSERT leaves the whole test at the first failure, so later rows and levels are then
        // not tried.
        ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
        ASSERT_TRUE(Faults(Module1::N, LevelRules(row, level)).isEmpty())
            << Module1::Q[Module1::N].toStdString();
        questions.insert(Module1::Q[Module1::N]);
      }
      // The set drops duplicates, so its size reaches kMaxSums only if every press gave a new
      // question.
      EXPECT_EQ(questions.size(), Module1::kMaxSums);
    }
  }
}

}  // namespace
