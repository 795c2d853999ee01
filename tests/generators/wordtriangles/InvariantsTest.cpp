// Every member over many seeds: the evaluator, reading the question alone, finds the answer
// right; the texts carry no float noise; every phrasing is reached; and a comma as the decimal
// separator changes only the separator.

#include <QRegularExpression>
#include <QSet>

#include "Evaluator.h"
#include "TrianglesFixture.h"

namespace {

using namespace triangles_test;

constexpr int kSeeds = 1000;

// What no text of these topics may hold: noise, non-numbers, a negative zero, a separator left
// before a unit, a number with more decimals than any member shows.
std::string TextFault(const QString& text) {
  static const QRegularExpression bad(
      "\\bnan\\b|\\binf|e\\+|\\de-?\\d|-0|\\d{5,}|\\d[.,](?:\\s|°|;|$)",
      QRegularExpression::CaseInsensitiveOption);
  const auto m = bad.match(text);
  return m.hasMatch() ? "\"" + m.captured().toStdString() + "\" in \"" + text.toStdString() + "\""
                      : std::string();
}

// The question with every number replaced by "#", and "an" before one read as "a" (the article
// goes with the number drawn, not with the phrasing): one skeleton per phrasing.
QString Skeleton(QString q) {
  static const QRegularExpression number("\\d+(?:[.,]\\d+)?");
  static const QRegularExpression article("\\ban #");
  return q.replace(number, "#").replace(article, "a #");
}

class TrianglesInvariants : public TrianglesTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(TrianglesInvariants, TheAnswerSolvesTheQuestionAndEveryPhrasingIsUsed) {
  const Member& m = MemberNamed(GetParam());
  QSet<QString> skeletons;
  for (int separator = 0; separator < 2; ++separator) {
    if (separator == 1) UseSeparators(",", ".");
    platform::SeedRandom(quint64(9000 + separator));
    for (int seed = 0; seed < kSeeds; ++seed) {
      ClearWorksheet();
      Module1::N = 3;
      Module1::Q[2] = Module1::Ans1[2] = "earlier";
      Module1::QHeight1[3] = 7;
      m.make();
      const QString q = Module1::Q[3], a = Module1::Ans1[3];
      ASSERT_EQ(CheckAnswer(m.name, q, a), "") << q.toStdString() << " -> " << a.toStdString();
      ASSERT_EQ(TextFault(a), "");
      ASSERT_EQ(TextFault(q), "");
      // A member writes the two texts of its slot and nothing else.
      ASSERT_EQ(Module1::Q[2], "earlier");
      ASSERT_EQ(Module1::QHeight1[3], 7);
      ASSERT_TRUE(Module1::Q[4].isEmpty() && Module1::Ans1[4].isEmpty());
      if (separator == 0) skeletons.insert(Skeleton(q));
    }
  }
  EXPECT_EQ(skeletons.size(), m.phrasings);
}

std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  for (const Member& m : Members()) names.push_back(m.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryMember, TrianglesInvariants, ::testing::ValuesIn(MemberNames()),
                         [](const auto& info) { return info.param; });

// The evaluator itself must fail a wrong answer: a table of deliberately wrong texts.
struct Wrong {
  const char* name;
  const char* member;
  const char* question;
  const char* answer;
};

class TrianglesEvaluator : public TrianglesTest {};

TEST_F(TrianglesEvaluator, RefusesWrongAnswers) {
  const Wrong rows[] = {
      {"root rounded down", "L930Easy1",
       "ABC is a triangle in which angle A = 90°. AB = 1 cm and AC = 5 cm. Find BC.", "5.09 cm"},
      {"trailing zero", "L930Easy1",
       "ABC is a triangle in which angle A = 90°. AB = 1 cm and AC = 5 cm. Find BC.", "5.10 cm"},
      {"trailing separator", "L930Easy1",
       "ABC is a triangle in which angle A = 90°. AB = 3 cm and AC = 4 cm. Find BC.", "5. cm"},
      {"three decimals from 100 up", "L931TanAverage3",
       "From a point on the ground, the angle of elevation of a tower 50 m high is 15°. Find the "
       "distance from the point to the foot of the tower.",
       "186.602 m"},
      {"tangent of the other angle", "L931TanEasy1",
       "ABC is a triangle in which angle A = 90°. AB = 4 cm, BC = 5 cm and AC = 3 cm. Find the "
       "value of tan B.",
       "1.333"},
      {"sine from the exact root", "L931SinEasy1",
       "ABC is a triangle in which angle C = 90°. AB = 2 cm, BC = 1.73 cm and AC = 1 cm. Find the "
       "value of sin A.",
       ".866"},
      {"two parts swapped", "L931TrigoCha2",
       "The side of a rhombus ABCD is 10 cm and angle BAD = 60°. Calculate the lengths of AC and "
       "BD.",
       "10 cm; 17.32 cm"},
      {"outside the window", "L931TanAverage4",
       "From a point on the ground 3 m from a vertical pole, the angle of elevation of the top of "
       "the pole is 73.3°. Find the height of the pole.",
       "10 m"},
  };
  for (const Wrong& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NE(CheckAnswer(row.member, row.question, row.answer), "");
  }
}

}  // namespace
