// Over many seeds, for every sub-generator: the question the preview draws has the value of the
// answer the key draws (whole part or sign included) wherever the letters are put; the answer
// is in lowest terms; the texts keep the conventions; and the fractions stand centred, their
// bars at their offsets, in the preview, on the printed page and in the key.

#include <QSet>
#include <cmath>
#include <random>

#include "AlgFracFixture.h"
#include "FractionEvaluator.h"
#include "generators/algebraicfractions/AlgebraicFractions.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"
#include "render/PrintSum.h"

namespace {

using namespace algfrac_test;
using namespace generators;

struct SubGenerator {
  const char* name;
  void (*run)();
  QStringList operators;
  // Forms of answer that must turn up over the seeds, so that no check passes vacuously.
  QStringList mustSee;
};

const SubGenerator kSubGenerators[] = {
    {"L910Level1Sums1", L910Level1Sums1, {"+", kDash}, {"alone", "fraction", "negative"}},
    {"L910Level1Sums2", L910Level1Sums2, {"+", kDash}, {"alone", "mixed", "en dash"}},
    {"L910Level1Sums3", L910Level1Sums3, {"+", kDash}, {"one bracket", "en dash"}},
    {"L910Level2Sums1", L910Level2Sums1, {"x"}, {"fraction"}},
    {"L910Level2Sums2", L910Level2Sums2, {kDivide}, {"alone", "mixed"}},
    {"L910Level2Sums3", L910Level2Sums3, {"x", kDivide}, {"fraction"}},
    {"L910Level2Sums4", L910Level2Sums4, {"x", kDivide}, {"sign", "fraction"}},
    {"L910Level2Sums5", L910Level2Sums5, {"x", kDivide}, {"alone", "mixed", "fraction"}},
};

constexpr int kSeeds = 1500;
constexpr int kRowTop = 40;          // the row's top in the preview
constexpr int kPrintBaseline = 100;  // the baseline on the printed page and in the key
// The printed page measures the first denominator's shift from the numerator's width already cut
// to whole pixels, which can put it up to a pixel and a half off the centre.
constexpr double kPageSlack = 1.5;

Rational RandomNonZero(std::mt19937& rng) {
  std::uniform_int_distribution<int> num(1, 9), den(1, 7), sign(0, 1);
  return Rational(sign(rng) ? num(rng) : -num(rng), den(rng));
}

// Faults of a drawn fraction whose numerator baseline is `numY` and denominator's `denY`, its
// denominator centred within `slack` pixels.
QString FractionFault(const ShownFraction& f, double numY, double denY, const char* where,
                      double slack = 1) {
  if (f.num.y != numY || f.den.y != denY)
    return QString("%1: baselines %2 and %3").arg(where).arg(f.num.y).arg(f.den.y);
  if (std::abs(CentreOffset(f)) > slack)
    return QString("%1: \"%2\" (%4, %5) not centred over \"%3\" (%6, %7)")
        .arg(where, f.numerator, f.denominator)
        .arg(f.num.x)
        .arg(f.num.w)
        .arg(f.den.x)
        .arg(f.den.w);
  if (!BarSpans(f)) return QString("%1: the bar does not span \"%2\"").arg(where, f.denominator);
  return {};
}

QString Fault(const SubGenerator& g, QSet<QString>& seen, std::mt19937& rng) {
  using namespace Module1;
  const QStringList texts = {As1[1], As2[1], Cs1[1], Cs2[1],  Af1[1],
                             Af2[1], Cf1[1], Cf2[1], Ans1[1], Ans2[1]};
  for (const QString& t : texts)
    if (const QString f = TextFault(t); !f.isEmpty()) return f + " in \"" + t + "\"";
  if (!g.operators.contains(Q[1])) return "operator " + Q[1];
  if (Q1[1] != Af1[1].trimmed() + "/" + Af2[1] + Q[1] + Cf1[1].trimmed() + "/" + Cf2[1])
    return "key " + Q1[1] + " is not the question shown";

  // The preview, then the printed question page.
  platform::RecordingGraphics preview;
  render::DrawSum(preview, 1, 0, kRowTop, true, 0, std::nullopt);
  const ShownQuestion q = ReadQuestion(preview);
  if (!q.fault.isEmpty()) return "preview " + q.fault;
  if (q.op != Q[1]) return "preview operator " + q.op;
  for (const ShownFraction* f : {&q.first, &q.second})
    if (const QString e = FractionFault(*f, kRowTop + 10, kRowTop + 20, "preview"); !e.isEmpty())
      return e;
  platform::RecordingGraphics page;
  int y = kPrintBaseline;
  render::PrintSum(page, 1, 0, y, 600);
  const ShownQuestion printed = ReadQuestion(page);
  if (!printed.fault.isEmpty()) return "page " + printed.fault;
  for (const ShownFraction* f : {&printed.first, &printed.second})
    if (const QString e =
            FractionFault(*f, kPrintBaseline - 5, kPrintBaseline + 4, "page", kPageSlack);
        !e.isEmpty())
      return e;

  // The key, which must leave the sum as it is.
  const QString ans1 = Ans1[1];
  platform::RecordingGraphics key;
  render::DrawAnswer(key, 1, 0, kPrintBaseline, false);
  if (Ans1[1] != ans1) return "the key changed Ans1";
  const ShownAnswer a = ReadAnswer(key);
  if (!a.fault.isEmpty()) return "key " + a.fault;
  if (a.hasFraction) {
    if (const QString e = FractionFault(a.fraction, kPrintBaseline - 5, kPrintBaseline + 4, "key");
        !e.isEmpty())
      return e;
    const double start = a.prefix.isEmpty()
                             ? a.fraction.num.x
                             : a.prefixCall.x + platform::ToInt(std::ceil(a.prefixCall.w));
    if (a.fraction.num.x != start) return "the fraction does not follow " + a.prefix;
  }

  // Value: the letters replaced by non-zero rationals.
  QString letters;
  for (const QString& t : texts)
    for (QChar c : t)
      if (c.isLower() && !letters.contains(c)) letters += c;
  int compared = 0;
  for (int attempt = 0; attempt < 30 && compared < 3; ++attempt) {
    QMap<QChar, Rational> at;
    for (QChar c : letters) at[c] = RandomNonZero(rng);
    const auto question = QuestionValue(q, at);
    if (!question) continue;
    const auto answer = AnswerValue(a, at);
    if (!answer) return "the key's answer cannot be read or its denominator vanishes";
    if (!(*question == *answer))
      return QString("at a point the question is %1 and the answer %2")
          .arg(QString::fromStdString(question->Text()), QString::fromStdString(answer->Text()));
    ++compared;
  }
  if (compared == 0) return "no point to compare at";

  // Lowest terms: no whole number above 1 divides every coefficient above and below the bar,
  // and no letter factor is left on both sides.
  if (a.hasFraction) {
    const auto num = ParsePoly(a.fraction.numerator);
    const auto den = ParsePoly(a.fraction.denominator);
    if (!num || !den) return "answer unreadable";
    if (Content(*num) != 0 && std::gcd(Content(*num), Content(*den)) != 1)
      return "a whole number divides the answer above and below";
    if (ShareLetterFactor(*num, *den)) return "a factor with letters is left on both sides";
    if (!a.prefix.isEmpty() && a.prefix != kDash + " ") {
      // The fraction of a mixed number is proper and positive.
      if (!Letters(*num).isEmpty() || !Letters(*den).isEmpty() || Content(*num) >= Content(*den) ||
          num->begin()->second <= 0)
        return "the fraction of a mixed number is not proper";
    }
  }

  if (!a.hasFraction) seen.insert("alone");
  if (a.hasFraction && a.prefix.isEmpty()) seen.insert("fraction");
  if (a.prefix == kDash + " ") seen.insert("sign");
  if (a.hasFraction && !a.prefix.isEmpty() && a.prefix != kDash + " ") seen.insert("mixed");
  if (a.alone == "0") seen.insert("zero");
  if (Ans1[1].contains(kDash)) seen.insert("en dash");
  if (Ans1[1].contains('-')) seen.insert("negative");
  if (Ans2[1].count('(') == 1) seen.insert("one bracket");
  return {};
}

class AlgFracInvariants : public AlgFracTest {};

TEST_F(AlgFracInvariants, EverySumIsRightInLowestTermsAndDrawnCentred) {
  for (const SubGenerator& g : kSubGenerators) {
    SCOPED_TRACE(g.name);
    QSet<QString> seen;
    std::mt19937 rng(20260521);
    int failures = 0;
    for (quint64 seed = 1; seed <= kSeeds && failures < 5; ++seed) {
      ClearWorksheet();
      Module1::N = 1;
      Module1::Topic[1] = 10;
      Module1::QHeight1[1] = 22;
      platform::SeedRandom(seed * 104729 + 17);
      g.run();
      if (const QString fault = Fault(g, seen, rng); !fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString() << "\n  "
                      << Module1::Af1[1].toStdString() << " / " << Module1::Af2[1].toStdString()
                      << "  " << Module1::Q[1].toStdString() << "  "
                      << Module1::Cf1[1].toStdString() << " / " << Module1::Cf2[1].toStdString()
                      << "  =  [" << Module1::tq1[1].toStdString() << "] "
                      << Module1::Ans1[1].toStdString() << " / " << Module1::Ans2[1].toStdString();
      }
    }
    for (const QString& form : g.mustSee)
      EXPECT_TRUE(seen.contains(form)) << "no answer of the form \"" << form.toStdString() << "\"";
  }
}

}  // namespace
