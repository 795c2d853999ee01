// Over many seeds, for every type and level: the question as the preview shows it (exponents and
// signs put back) equals its answer as the answer key shows it, read by an independent polynomial
// reader; the texts follow the conventions; divisions are exact; every form occurs; and 200
// presses give 200 different sums.

#include <QSet>

#include "ExpressionTexts.h"
#include "Polynomial.h"
#include "generators/Topics.h"
#include "generators/expressions/Expressions.h"
#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {

using namespace generators;
using namespace expressions_test;

struct Kind {
  const char* name;
  int level, menu;
  QSet<int> forms;  // the form codes (Module1::w) that must occur; -1 for the like-term form
                    // that leaves the code alone
};

const Kind kKinds[] = {
    {"Addition and Subtraction, Easy", 1, 1, {1, -1}},
    {"Addition and Subtraction, Average", 1, 0, {1, 2, 25, -1}},
    {"Multiplication and Division, Easy", 2, 1, {3, 4}},
    {"Multiplication and Division, Average", 2, 0, {3, 4, 45}},
    {"Miscellaneous, Easy", 3, 1, {1, -1, 3, 4, 5}},
    {"Miscellaneous, Average", 3, 0, {1, 2, 25, -1, 3, 4, 45, 5, 6, 7, 8, 9, 10, 11, 12}},
};

class ExpressionInvariants : public GeneratorTest {};

TEST_F(ExpressionInvariants, EveryQuestionEqualsItsAnswer) {
  platform::MeasureGraphics italic;
  italic.TextFont = "Times";
  italic.TextSize = 12;
  italic.Italic = true;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    QSet<int> forms;
    int failures = 0;
    for (quint64 seed = 1; seed <= 2500 && failures < 5; ++seed) {
      ClearWorksheet();
      Module1::Level = kind.level;
      Options().PopupMenu5 = kind.menu;
      Module1::N = 1;
      Module1::w = -1;
      platform::SeedRandom(seed * 7919 + kind.level * 31 + kind.menu);
      GetSums2();
      forms.insert(Module1::w);

      QString fault;
      const QString q = Module1::Q[1];
      const QString shownQ = ShownQuestion(1, &fault);
      const QString shownA = fault.isEmpty() ? ShownAnswer(1, &fault) : QString();
      if (fault.isEmpty() && shownQ != q) fault = "the display text does not show the question";
      if (fault.isEmpty()) fault = QuestionFault(q);
      if (fault.isEmpty()) fault = AnswerFault(shownA);
      const QString q1 = Module1::Q1[1];
      if (fault.isEmpty() && (q1.contains('^') || q1.contains('*') || q1.contains('-')))
        fault = "a mark or a hyphen-minus left in the display text";
      if (fault.isEmpty() && (q.count('^') > 2 || q.count('*') > 2 || shownA.count('^') > 2))
        fault = "too many marks";
      if (fault.isEmpty() &&
          (Module1::Qp1Dist[1] != platform::ToInt(italic.StringWidth(Module1::sdist1[1]) + 1) ||
           Module1::Qp2Dist[1] != platform::ToInt(italic.StringWidth(Module1::sdist2[1]) + 1) ||
           Module1::dist1[1] != platform::ToInt(italic.StringWidth(Module1::tq1[1])) ||
           Module1::dist2[1] != platform::ToInt(italic.StringWidth(Module1::tq2[1]))))
        fault = "an offset is not the measured width of its anchor";

      const Reading question = ReadExpression(shownQ);
      const Reading answer = ReadExpression(shownA);
      if (fault.isEmpty() && (!question.ok || !answer.ok))
        fault = "unreadable: " + question.error + answer.error;
      if (fault.isEmpty() && !question.divisionsExact) fault = "a division is not exact";
      if (fault.isEmpty() && question.value != answer.value)
        fault = "question is " + Describe(question.value) + ", answer " + Describe(answer.value);
      // The answer is collected: one written term per monomial, or "0".
      const int terms = shownA == "0" ? 0 : int(shownA.count(" + ") + shownA.count(" - ")) + 1;
      if (fault.isEmpty() && terms != int(answer.value.size())) fault = "answer not collected";
      if (fault.isEmpty() && LastSumResult() != SumResult::Made) fault = "not made";
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": Q \"" << q.toStdString() << "\" shown \""
                      << shownQ.toStdString() << "\" answer \"" << shownA.toStdString()
                      << "\": " << fault.toStdString();
      }
    }
    EXPECT_EQ(forms, kind.forms);
  }
}

TEST_F(ExpressionInvariants, TwoHundredPressesGiveTwoHundredDifferentSums) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ClearWorksheet();
    platform::SeedRandom(20260302 + kind.level * 10 + kind.menu);
    Module1::Level = kind.level;
    Options().PopupMenu5 = kind.menu;
    QSet<QString> questions;
    while (Module1::N < Module1::kMaxSums) {
      PrepareNextSlot(2);
      // The topic table holds this driver once the topic is registered; call it directly so the
      // family's tests stand on their own.
      GetSums2();
      ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
      questions.insert(Module1::Q[Module1::N]);
    }
    EXPECT_EQ(questions.size(), Module1::kMaxSums);
    for (int i = 1; i <= Module1::kMaxSums; ++i) {
      ASSERT_EQ(Module1::Topic[i], 2) << "the driver must leave the layout code alone";
      ASSERT_EQ(Module1::QHeight1[i], 22);
    }
  }
}

}  // namespace
