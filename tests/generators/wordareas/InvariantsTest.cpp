// Every member over many seeds: each answer is the one the independent evaluator works out from
// the question's own numbers, the texts keep the conventions (no float noise, pi stated at the
// end when used, two-part answers "number unit; number unit"), and every phrasing is reached;
// once with the point and once with the comma as decimal separator.

#include <QRegularExpression>
#include <set>

#include "Evaluator.h"
#include "WordAreasFixture.h"

namespace wordareas_test {
namespace {

class MemberInvariants : public WordAreasTest, public ::testing::WithParamInterface<Member> {
 protected:
  // Makes `count` problems and checks each; returns the distinct phrasings seen.
  std::set<QString> Check(int count, const Separators& seps) {
    UseSeparators(seps);
    const Member& member = GetParam();
    std::set<QString> phrasings;
    Module1::N = 1;
    for (int k = 0; k < count; ++k) {
      Module1::Q[1].clear();
      Module1::Ans1[1].clear();
      member.make();
      const QString q = Module1::Q[1], a = Module1::Ans1[1];
      const QString fault = ConventionFaults(q, a, seps);
      EXPECT_TRUE(fault.isEmpty())
          << fault.toStdString() << "\n  " << q.toStdString() << "\n  " << a.toStdString();
      const QString wrong = AnswerFault(member.name, q, a, seps);
      EXPECT_TRUE(wrong.isEmpty())
          << wrong.toStdString() << "\n  " << q.toStdString() << "\n  " << a.toStdString();
      if (!fault.isEmpty() || !wrong.isEmpty()) break;  // one report per member is enough
      // The phrasing: the question with its numbers and units taken out.
      static const QRegularExpression numbers(QStringLiteral("[.,]?\\d[\\d.,]*"));
      static const QRegularExpression units(QStringLiteral("\\b(cm|mm|m)\\b"));
      phrasings.insert(QString(q).replace(numbers, "#").replace(units, "U"));
    }
    return phrasings;
  }
};

TEST_P(MemberInvariants, AnswersAreRightAndTextsCleanWithAPoint) {
  platform::SeedRandom(2203);
  const std::set<QString> phrasings = Check(1500, Separators{".", ","});
  EXPECT_EQ(int(phrasings.size()), GetParam().phrasings) << "phrasings reached";
}

TEST_P(MemberInvariants, AnswersAreRightAndTextsCleanWithAComma) {
  platform::SeedRandom(2304);
  Check(400, Separators{",", "."});
}

INSTANTIATE_TEST_SUITE_P(EveryMember, MemberInvariants, ::testing::ValuesIn(Members()),
                         [](const ::testing::TestParamInfo<Member>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wordareas_test
