// Topic 14, "Standard Form": worked examples through scripted draws, the driver's choices and
// repeat test, answers over many seeds checked by the tests' own arithmetic on the question
// texts, and the powers drawn raised in the preview and the answer key.

#include <QRegularExpression>
#include <cstdlib>

#include "DecimalTopicsFixture.h"
#include "ExactNumber.h"
#include "generators/decimals/Decimals.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace decimals_test;

// The minus of a subtraction is an en dash, while negative powers are written with a plain hyphen.
const QString kDash = QStringLiteral("\u2013");
const QString kAns = QStringLiteral(" (Ans. in Std. Form).");

// A power takes two draws, first its size and then its sign, where 1 stands for negative and 2 for
// positive: -2 is drawn as 2, 1.
Script Power(int p, int largest = 9) {
  return Script().Range(1, largest, p < 0 ? -p : p).Range(1, 2, p < 0 ? 1 : 2);
}
// The first draw picks the range of k, so it has to agree with k's size. The mantissa is k with
// the point after its first digit: 250 is 2.5, 12345 is 1.2345 and 10000 is 1. Conversions use
// powers up to 8 only.
Script Conversion(int k, int p) {
  const bool small = k <= 999;
  return Script()
      .Range(1, 2, small ? 1 : 2)
      .Range(small ? 10 : 1000, small ? 999 : 99999, k)
      .Then(Power(p, 8));
}
// The operation draw, then the two integers of an addition.
Script Addends(int a, int b) { return Script().Range(10, 3333, a).Range(10, 999, b); }
// The integers of a subtraction stand for mantissas, so 85 (8.5) is larger than 472 (4.72), and 20
// and 200 are equal.
Script Pair(int a, int b) { return Script().Range(10, 999, a).Range(10, 999, b); }

// The seven fields of a standard-form sum.
struct Fields {
  // Read in order they form the sum: q with its power, q1 with its power, the closing text, then
  // the answer with its power. A power of 1 is stored as an empty text, as is a power that does
  // not apply.
  QString q, qPow1, q1, qPow2, sd1, ans1, aPow1;
};

Fields Stored(int n) {
  using namespace Module1;
  return {Q[n], QPow1[n], Q1[n], QPow2[n], sd1[n], Ans1[n], APow1[n]};
}

class StandardFormSums : public DecimalTopicTest {
 protected:
  // The scripted source is in force only inside this call. The check at the end proves that the
  // redraws written into a script really took place, since an attempt accepted too early would
  // leave draws over.
  void Run(void (*maker)(), const Script& draws, int n = 1) {
    Module1::N = n;
    platform::ScriptedRandom source(draws.Draws());
    platform::ScopedRandomSource guard(&source);
    maker();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  }
  // The fields are compared one at a time so that a failure names the one that differs.
  static void ExpectFields(const Fields& want, int n = 1) {
    const Fields got = Stored(n);
    EXPECT_EQ(got.q, want.q);
    EXPECT_EQ(got.qPow1, want.qPow1);
    EXPECT_EQ(got.q1, want.q1);
    EXPECT_EQ(got.qPow2, want.qPow2);
    EXPECT_EQ(got.sd1, want.sd1);
    EXPECT_EQ(got.ans1, want.ans1);
    EXPECT_EQ(got.aPow1, want.aPow1);
  }
};

TEST_F(StandardFormSums, WorkedExamples) {
  struct Example {
    const char* name;
    void (*generator)();
    Script draws;
    Fields fields;
  };
  const QString toStd = " in Std. Form.", toOrdinary = " in ordinary form.";
  // Additions draw the first power before the 1 to 5 choice, subtractions after it. A choice of 1
  // makes the powers differ; the examples with 2 or 3 share one power. Traced: 3.333 x 10 + 9.99 x
  // 10^3 = 33.33 + 9990 = 10023.33, stored as 1.00233 x 10^4. In 1 x 10^2 - 9.99 x 10 = 0.1 the
  // smaller mantissa stands first, which is possible only because its power is larger.
  const Example examples[] = {
      // Conversions.
      {"to standard form",
       L914OrdinaryToStdForm,
       Conversion(250, 3),
       {"2 500", "", "", "", toStd, "2.5 x 10", "3"}},
      {"mantissa 1 without a separator",
       L914OrdinaryToStdForm,
       Conversion(10000, -2),
       {"0.01", "", "", "", toStd, "1 x 10", "-2"}},
      {"to ordinary form, grouped",
       L914SFormToOrdinary,
       Conversion(12345, 3),
       {"1.2345 x 10", "3", "", "", toOrdinary, "1 234.5", ""}},
      {"power 1 is not raised",
       L914SFormToOrdinary,
       Conversion(45, 1),
       {"4.5 x 10", "", "", "", toOrdinary, "45", ""}},
      {"largest ordinary number",
       L914SFormToOrdinary,
       Conversion(99999, 8),
       {"9.9999 x 10", "8", "", "", toOrdinary, "999 990 000", ""}},
      {"twelve decimals",
       L914SFormToOrdinary,
       Conversion(99999, -8),
       {"9.9999 x 10", "-8", "", "", toOrdinary, "0.000 000 099 999", ""}},

      // Addition and subtraction, Average.
      {"sum reaches 100",
       L914SFormAddSubtr,
       Script().Range(1, 2, 1).Then(Addends(25, 75)).Then(Power(1)).Range(1, 5, 2),
       {"2.5 x 10", "", " + 7.5 x 10", "", kAns, "1 x 10", "2"}},
      {"answer power 0",
       L914SFormAddSubtr,
       Script().Range(1, 2, 1).Then(Addends(50, 60)).Then(Power(-1)).Range(1, 5, 3),
       {"5 x 10", "-1", " + 6 x 10", "-1", kAns, "1.1 x 10", "0"}},
      {"second power within 2, the sixth decimal rounded",
       L914SFormAddSubtr,
       Script()
           .Range(1, 2, 1)
           .Then(Addends(3333, 999))
           .Then(Power(1))
           .Range(1, 5, 1)
           .Then(Power(4))  // 3 away: drawn again
           .Then(Power(3)),
       {"3.333 x 10", "", " + 9.99 x 10", "3", kAns, "1.00233 x 10", "4"}},
      {"powers differ: answer below both",
       L914SFormAddSubtr,
       Script()
           .Range(1, 2, 2)
           .Then(Pair(10, 999))
           .Range(1, 5, 1)
           .Then(Power(1))
           .Range(1, 2, 1)
           .Range(1, 2, 1),
       {"1 x 10", "2", " \u2013 9.99 x 10", "", kAns, "1 x 10", "-1"}},
      {"powers differ, larger mantissa first: second lowered by 1",
       L914SFormAddSubtr,
       Script().Range(1, 2, 2).Then(Pair(850, 472)).Range(1, 5, 1).Then(Power(-9)).Range(1, 2, 2),
       {"8.5 x 10", "-9", " \u2013 4.72 x 10", "-10", kAns, "8.028 x 10", "-9"}},
      {"equal mantissas are drawn again (20 and 200)",
       L914SFormAddSubtr,
       Script()
           .Range(1, 2, 2)
           .Then(Pair(20, 200))
           .Then(Pair(472, 85))
           .Range(1, 5, 2)
           .Then(Power(-4)),
       {"8.5 x 10", "-4", " \u2013 4.72 x 10", "-4", kAns, "3.78 x 10", "-4"}},

      // Addition and subtraction, Easy.
      {"total of exactly 10 is drawn again",
       L914SFormAddSubtrEz,
       Script()
           .Range(1, 2, 1)
           .Range(1, 4, 2)
           .Then(Addends(25, 75))
           .Then(Addends(12, 34))
           .Then(Power(1)),
       {"1.2 x 10", "", " + 3.4 x 10", "", kAns, "4.6 x 10", ""}},
      {"after a 1 the total may carry",
       L914SFormAddSubtrEz,
       Script().Range(1, 2, 1).Range(1, 4, 1).Then(Addends(25, 75)).Then(Power(-3)),
       {"2.5 x 10", "-3", " + 7.5 x 10", "-3", kAns, "1 x 10", "-2"}},
      {"a difference of exactly 1 is drawn again",
       L914SFormAddSubtrEz,
       Script().Range(1, 2, 2).Then(Pair(35, 45)).Then(Pair(35, 46)).Then(Power(6)),
       {"4.6 x 10", "6", " \u2013 3.5 x 10", "6", kAns, "1.1 x 10", "6"}},

      // Multiplication and division, Average.
      {"product",
       L914SFormMultiDivide,
       Script()
           .Range(1, 2, 1)
           .Range(10, 999, 250)
           .Range(2, 29, 13)
           .Then(Power(3))
           .Then(Power(-2))
           .Range(1, 2, 1),
       {"2.5 x 10", "3", " x 1.3 x 10", "-2", kAns, "3.25 x 10", ""}},
      {"product in the other order, carrying",
       L914SFormMultiDivide,
       Script()
           .Range(1, 2, 1)
           .Range(10, 999, 999)
           .Range(2, 29, 29)
           .Then(Power(-1))
           .Then(Power(1))
           .Range(1, 2, 2),
       {"2.9 x 10", "-1", " x 9.99 x 10", "", kAns, "2.8971 x 10", ""}},
      {"whole mantissas",
       L914SFormMultiDivide,
       Script()
           .Range(1, 2, 1)
           .Range(10, 999, 100)
           .Range(2, 29, 20)
           .Then(Power(2))
           .Then(Power(2))
           .Range(1, 2, 1),
       {"1 x 10", "2", " x 2 x 10", "2", kAns, "2 x 10", "4"}},
      {"quotient",
       L914SFormMultiDivide,
       Script().Range(1, 2, 2).Range(10, 99, 37).Range(2, 12, 12).Then(Power(5)).Then(Power(-2)),
       {"(4.44 x 10", "5", ") \u00F7 (1.2 x 10", "-2", ")" + kAns, "3.7 x 10", "7"}},
      {"quotient borrowing a power",
       L914SFormMultiDivide,
       Script().Range(1, 2, 2).Range(10, 99, 37).Range(2, 12, 3).Then(Power(2)).Then(Power(4)),
       {"(1.11 x 10", "2", ") \u00F7 (3 x 10", "4", ")" + kAns, "3.7 x 10", "-3"}},
      {"quotient with the power 0",
       L914SFormMultiDivide,
       Script().Range(1, 2, 2).Range(10, 99, 40).Range(2, 12, 2).Then(Power(-5)).Then(Power(-5)),
       {"(8 x 10", "-5", ") \u00F7 (2 x 10", "-5", ")" + kAns, "4 x 10", "0"}},

      // Multiplication and division, Easy.
      {"a product of exactly 10 is drawn again",
       L914SFormMultiDivideEz,
       Script()
           .Range(1, 2, 1)
           .Range(1, 4, 2)
           .Range(10, 3333, 2500)
           .Range(2, 9, 4)
           .Range(10, 3333, 3333)
           .Range(2, 9, 3)
           .Then(Power(-7))
           .Then(Power(9))
           .Range(1, 2, 1),
       {"3.333 x 10", "-7", " x 3 x 10", "9", kAns, "9.999 x 10", "2"}},
      {"form 1 may carry",
       L914SFormMultiDivideEz,
       Script()
           .Range(1, 2, 1)
           .Range(1, 4, 1)
           .Range(10, 999, 250)
           .Range(2, 9, 4)
           .Then(Power(1))
           .Then(Power(1))
           .Range(1, 2, 2),
       {"4 x 10", "", " x 2.5 x 10", "", kAns, "1 x 10", "3"}},
      {"a first mantissa of a x b from 100 is drawn again",
       L914SFormMultiDivideEz,
       Script()
           .Range(1, 2, 2)
           .Range(1, 3, 3)
           .Range(10, 99, 37)
           .Range(2, 9, 3)
           .Range(10, 99, 12)
           .Range(2, 9, 7)
           .Then(Power(8))
           .Then(Power(-8)),
       {"(8.4 x 10", "8", ") \u00F7 (7 x 10", "-8", ")" + kAns, "1.2 x 10", "16"}},
      {"form 1 as drawn",
       L914SFormMultiDivideEz,
       Script()
           .Range(1, 2, 2)
           .Range(1, 3, 1)
           .Range(10, 99, 37)
           .Range(2, 9, 3)
           .Then(Power(-9))
           .Then(Power(9)),
       {"(1.11 x 10", "-9", ") \u00F7 (3 x 10", "9", ")" + kAns, "3.7 x 10", "-19"}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    // Slot 1 is used again for each example, and a field left from the last one could hide a text
    // that was not written.
    ClearWorksheet();
    Run(e.generator, e.draws);
    ExpectFields(e.fields);
  }
}

// The separators reach the two kinds of number differently. Mantissas take only the decimal comma
// and are never grouped (1,2345), while the ordinary number is grouped as well (1.234,5).
TEST_F(StandardFormSums, CommaSeparatorInEveryNumber) {
  Use(kCommaAndPoints);
  Run(L914SFormToOrdinary, Conversion(12345, 3));
  ExpectFields({"1,2345 x 10", "3", "", "", " in ordinary form.", "1.234,5", ""});
  Run(L914SFormAddSubtr,
      Script().Range(1, 2, 1).Then(Addends(3333, 999)).Then(Power(1)).Range(1, 5, 1).Then(Power(3)),
      2);
  ExpectFields({"3,333 x 10", "", " + 9,99 x 10", "3", kAns, "1,00233 x 10", "4"}, 2);
}

TEST_F(StandardFormSums, DriverChoosesByTypeAndLevelMenu) {
  struct Case {
    const char* name;
    int level, menu;
    Script draws;
    QString q, q1;
  };
  // Shared by several cases. Each case extends its own copy, so the draws that one case adds do
  // not reach the next.
  const Script sum = Script().Range(1, 2, 1).Then(Addends(12, 34)).Then(Power(1));
  const Script product =
      Script().Range(1, 2, 1).Range(10, 999, 250).Range(2, 29, 4).Then(Power(3)).Then(Power(-2));
  // Menu 0 selects the Average maker and 1 the Easy one at levels 3 and 4, told apart by the
  // additional form draw in the Easy scripts. The product 2.5 x 4 is exactly 10, which Average
  // accepts and Easy accepts in form 1. In the last case 12 and 1200 with power 3 both give 1 200,
  // already in slot 2, so only the third attempt, 13, stands.
  const Case cases[] = {
      {"to standard form", 1, 0, Conversion(250, 3), "2 500", ""},
      {"to ordinary form", 2, 1, Conversion(250, 3), "2.5 x 10", ""},
      {"addition, Average", 3, 0, Script(sum).Range(1, 5, 2), "1.2 x 10", " + 3.4 x 10"},
      {"addition, Easy", 3, 1,
       Script().Range(1, 2, 1).Range(1, 4, 1).Then(Addends(12, 34)).Then(Power(1)), "1.2 x 10",
       " + 3.4 x 10"},
      {"multiplication, Average", 4, 0, Script(product).Range(1, 2, 1), "2.5 x 10", " x 4 x 10"},
      {"multiplication, Easy", 4, 1,
       Script()
           .Range(1, 2, 1)
           .Range(1, 4, 1)
           .Range(10, 999, 250)
           .Range(2, 9, 4)
           .Then(Power(3))
           .Then(Power(-2))
           .Range(1, 2, 1),
       "2.5 x 10", " x 4 x 10"},
      {"a repeat is drawn again, whatever its power", 2, 0,
       Conversion(45, 5).Then(Conversion(46, 5)), "4.6 x 10", ""},
      {"the same ordinary number from another k is a repeat", 1, 0,
       Conversion(12, 3).Then(Conversion(1200, 3)).Then(Conversion(13, 3)), "1 300", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearWorksheet();
    // The repeat test looks at the term and not at its power: 4.5 x 10^5 is refused because of
    // this 4.5 x 10^2.
    Module1::Q[1] = "4.5 x 10";  // earlier sums, as stored
    Module1::QPow1[1] = "2";
    Module1::Q[2] = "1 200";
    Module1::Level = c.level;
    Options().PopupMenu5 = c.menu;
    // Slot 3 is made, so both earlier sums count for the repeat test.
    Run(GetSums914, c.draws, 3);
    EXPECT_EQ(LastSumResult(), SumResult::Made);
    EXPECT_EQ(Module1::Q[3], c.q);
    EXPECT_EQ(Module1::Q1[3], c.q1);
  }
}

// The slot first holds the second term, powers and closing text of another sum. A conversion has
// no use for most of these fields and must blank them, or they would show up in its question.
// Power 1 makes the case stricter, as the question's own power must be emptied too.
TEST_F(StandardFormSums, ConversionInAUsedSlotKeepsNoOldTexts) {
  Module1::Q1[201] = " x 4 x 10";
  Module1::QPow1[201] = "7";
  Module1::QPow2[201] = "-2";
  Module1::APow1[201] = "5";
  Module1::sd1[201] = ")" + kAns;
  Module1::Level = 2;
  Run(GetSums914, Conversion(45, 1), 201);
  ExpectFields({"4.5 x 10", "", "", "", " in ordinary form.", "45", ""}, 201);
}

TEST_F(StandardFormSums, OtherTypeLeavesTheSlotUntouched) {
  // The levels just outside 1 to 4, on both sides.
  for (int level : {0, 5}) {
    ClearWorksheet();
    Module1::Level = level;
    // These are fields a conversion would overwrite, so they show whether the driver touched the
    // slot before it looked at the type.
    Module1::Q1[1] = "kept";
    Module1::sd1[1] = "kept";
    SetSumResult(SumResult::Made);
    ASSERT_NO_THROW(Run(GetSums914, Script()));
    EXPECT_EQ(LastSumResult(), SumResult::NotMade);
    EXPECT_EQ(Module1::Q1[1], "kept");
    EXPECT_EQ(Module1::sd1[1], "kept");
  }
}

// A term "m x 10" and its power text: the mantissa from 1 to below 10, plainly written.
struct Term {
  Exact mantissa;
  int power = 0;
};

// Returns no value on failure and puts the reason in *fault. On success *fault is left as it was,
// so an earlier reason survives later calls.
std::optional<Term> ParseTerm(const QString& text, const QString& power, const QString& decPt,
                              QString* fault) {
  if (!text.endsWith(" x 10")) return *fault = "no \" x 10\": " + text, std::nullopt;
  // Five is the length of " x 10".
  const QString m = text.left(text.size() - 5);
  // Refuses grouped digits and needless zeros: 2.5 passes, 2.50 and 1.0 do not.
  if (!PlainFault(m, decPt).isEmpty()) return *fault = PlainFault(m, decPt), std::nullopt;
  const Exact mantissa = *Parse(m, decPt);
  // Both limits matter: 1 itself is a valid mantissa, 10 is not and must have been carried into
  // the power.
  if (mantissa < Make(1, 0) || !(mantissa < Make(1, 1)))
    return *fault = "mantissa " + m, std::nullopt;
  static const QRegularExpression powerShape("^(-?[1-9][0-9]*|0)?$");
  // The shape excludes "+3", "03" and "-0". A written "1" is refused separately, because power 1
  // has to be left out, while 0 must be written.
  if (!powerShape.match(power).hasMatch() || power == "1") {
    *fault = "power text \"" + power + "\"";
    return std::nullopt;
  }
  // Only an absent power text means 1; "0" is read as zero.
  return Term{mantissa, power.isEmpty() ? 1 : power.toInt()};
}

// What is wrong with standard-form sum 1 of the type; empty when right.
QString StandardFormFault(int level, bool easy, const Separators& s) {
  const Fields f = Stored(1);
  QString fault;
  // Parsed on demand, so that the conversion to ordinary form, whose answer is no term, never asks
  // for it.
  const auto answer = [&]() -> std::optional<Term> {
    return ParseTerm(f.ans1, f.aPow1, s.decPt, &fault);
  };
  if (level <= 2) {
    const bool toStd = level == 1;
    const QString ordinaryText = toStd ? f.q : f.ans1;
    // The term is in the answer when converting to standard form and in the question when
    // converting from it; the ordinary number is in the other place.
    const auto term = toStd ? answer() : ParseTerm(f.q, f.qPow1, s.decPt, &fault);
    if (!term) return fault;
    const auto ordinary = Parse(ordinaryText, s.decPt, {s.tSep, s.tSepDec});
    if (!ordinary) return "ordinary number " + ordinaryText;
    // Four decimals are enough because k has at most five digits.
    if (term->power == 0 || std::abs(term->power) > 8 || Decimals(term->mantissa) > 4)
      return "term out of range";
    // Both sides are normalised, so 2.5 with power 3 and the text "2 500" each become 25e2 and
    // compare equal.
    if (!(Shift(term->mantissa, term->power) == *ordinary)) return "values differ";
    const QString sd1 = toStd ? " in Std. Form." : " in ordinary form.";
    // The ordinary number has no power, so the power field on its side must be empty.
    if (f.sd1 != sd1 || !f.q1.isEmpty() || !f.qPow2.isEmpty() ||
        !(toStd ? f.qPow1 : f.aPow1).isEmpty())
      return "fields of a conversion";
    return {};
  }

  // The opening bracket is the only sign of a division; a multiplication shares its level.
  const bool division = f.q.startsWith("(");
  // At level 3 the operator is whatever the first three characters are, and the list below decides
  // whether it is a permitted one. At level 4 it is the expected text, which q1 has to start with.
  const QString op = level == 3 ? f.q1.left(3) : division ? ") \u00F7 (" : " x ";
  const QStringList ops = level == 3 ? QStringList{" + ", " " + kDash + " "} : QStringList{op};
  if (!ops.contains(op) || !f.q1.startsWith(op)) return "operator";
  // Without its first character the dividend has the same shape as any other term.
  const auto first = ParseTerm(division ? f.q.mid(1) : f.q, f.qPow1, s.decPt, &fault);
  const auto second = ParseTerm(f.q1.mid(op.size()), f.qPow2, s.decPt, &fault);
  const auto ans = answer();
  // Each failed parse has written its reason, so fault is not empty here. If several failed, the
  // last reason is reported.
  if (!first || !second || !ans) return fault;
  if (f.sd1 != (division ? ")" + kAns : kAns)) return "closing phrase";
  if (Decimals(ans->mantissa) > 5) return "more than five decimals";
  // The values are exact from here on, so the comparisons below need no tolerance.
  const Exact a = Shift(first->mantissa, first->power), b = Shift(second->mantissa, second->power);
  const Exact given = Shift(ans->mantissa, ans->power);
  if (level == 3) {
    if (easy && first->power != second->power) return "Easy powers differ";
    const Exact value = op == " + " ? a + b : a - b;
    if (!(Make(0, 0) < value)) return "value not positive";
    // Six significant digits: the mantissa's five decimals.
    if (!(given == RoundToFigures(value, 6))) return "value is " + Show(value);
    // Easy sums must come out exactly, without the rounding allowed above.
    if (easy && !(given == value)) return "Easy answer rounded";
  } else if (division) {
    // Checked by multiplying back, which stays exact where a division might not: 3.7 x 10^7 times
    // 1.2 x 10^-2 is 4.44 x 10^5.
    if (!(given * b == a)) return "quotient times divisor is not the dividend";
  } else if (!(given == a * b)) {
    return "product is " + Show(a * b);
  }
  return {};
}

TEST_F(StandardFormSums, AnswersHaveTheQuestionsValueOverManySeeds) {
  for (const Separators& s : {kPointAndBlanks, kCommaAndPoints, kCommaWholeOnly}) {
    Use(s);
    for (int level = 1; level <= 4; ++level) {
      for (int menu : {0, 1}) {
        // The menu makes no difference to the two conversions, so one pass is enough.
        if (level <= 2 && menu == 1) continue;
        SCOPED_TRACE(
            QString("%1, level %2, menu %3").arg(s.name).arg(level).arg(menu).toStdString());
        Options().PopupMenu5 = menu;
        int failures = 0;
        for (quint64 seed = 1; seed <= 2000 && failures < 5; ++seed) {
          // Each seed starts again at slot 1, which StandardFormFault reads.
          Module1::N = 0;
          Module1::Level = level;
          PrepareNextSlot(14);
          // level * 2 + menu is different for each pair and far below 7907, so no two runs share a
          // seed.
          platform::SeedRandom(seed * 7907 + level * 2 + menu);
          GetSums914();
          const QString fault = StandardFormFault(level, menu == 1, s);
          if (!fault.isEmpty()) {
            ++failures;
            const Fields f = Stored(1);
            // A caret is put before each power, as the stored texts alone would run 10 and its
            // power together.
            ADD_FAILURE() << "seed " << seed << ": "
                          << (f.q + "^" + f.qPow1 + f.q1 + "^" + f.qPow2 + f.sd1).toStdString()
                          << " = " << (f.ans1 + "^" + f.aPow1).toStdString() << ": "
                          << fault.toStdString();
          }
        }
      }
    }
  }
}

// 3.333 x 10^-1 + 9.99 x 10^-3 = 0.3333 + 0.00999 = 0.34329, so the key must show 3.4329 x 10 with
// the power -1. Neither power is 1, which would not be drawn, and the two differ so that each can
// be found by its text.
TEST_F(StandardFormSums, PreviewAndAnswerKeyRaiseThePowers) {
  Module1::Level = 3;
  PrepareNextSlot(14);
  Run(L914SFormAddSubtr, Script()
                             .Range(1, 2, 1)
                             .Then(Addends(3333, 999))
                             .Then(Power(-1))
                             .Range(1, 5, 1)
                             .Then(Power(-3)));
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* evaluate = g.Find("Evaluate ");
  const auto* first = g.Find("3.333 x 10");
  const auto* second = g.Find(" + 9.99 x 10");
  const auto* p1 = g.Find("-1");
  const auto* p2 = g.Find("-3");
  const auto* closing = g.Find(kAns);
  // The pointers are dereferenced below, so a missing text has to end the test here.
  ASSERT_TRUE(evaluate && first && second && p1 && p2 && closing);
  EXPECT_EQ(p1->size, 10);
  // y grows downwards, so a raised text has the smaller y.
  EXPECT_LT(p1->y, first->y) << "raised";
  EXPECT_NEAR(p1->x, first->x + first->w, 1) << "right after its term";
  // The second term starts where the power ends, not where the first term ends; otherwise the two
  // would overlap.
  EXPECT_NEAR(second->x, p1->x + p1->w, 1);
  EXPECT_NEAR(p2->x, second->x + second->w, 1);
  EXPECT_LT(p2->y, second->y);

  // A recording of its own, because "-1" is also the first power of the question and would be
  // found there.
  platform::RecordingGraphics key;
  render::DrawAnswer(key, 1, 0, 20, true);
  const auto* mantissa = key.Find("3.4329 x 10");
  const auto* power = key.Find("-1");
  ASSERT_TRUE(mantissa && power) << Module1::Ans1[1].toStdString();
  EXPECT_LT(power->y, mantissa->y);
  EXPECT_EQ(power->size, 10);
  EXPECT_NEAR(power->x, mantissa->x + mantissa->w, 1);
}

}  // namespace
