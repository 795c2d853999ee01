// Over many seeds, for every member: the independent evaluator finds the question one of the
// member's phrasings and the answer the one its numbers give; the numbers carry no float noise,
// money has none or two decimals; with "," as the decimal separator every decimal, money or not,
// uses it; and the teacher's currency symbol, whatever it is, stands where "$" would.

#include <QRegularExpression>
#include <set>

#include "Evaluator.h"
#include "WordRatesFixture.h"

namespace {

using namespace wordrates_test;

class WordRatesInvariants : public WordRatesTest {
 protected:
  // Checks every member over the seeds.
  void CheckMembers(quint64 seeds, quint64 salt) {
    for (const Member& m : Members()) {
      SCOPED_TRACE(m.name);
      std::set<int> phrasings;
      bool failed = false;
      for (quint64 seed = 1; seed <= seeds; ++seed) {
        MakeSeeded(m, seed * 7919 + salt);
        const QString q = Module1::Q[1], a = Module1::Ans1[1];
        int row = -1;
        // The first fault of a member is reported, and the next member checked.
        QString fault = CheckProblem(m.name, q, a, &row);
        if (fault.isEmpty()) fault = NumberFault(q);
        if (fault.isEmpty()) fault = NumberFault(a);
        if (!fault.isEmpty()) {
          ADD_FAILURE() << fault.toStdString();
          failed = true;
          break;
        }
        phrasings.insert(row);
      }
      if (!failed) {
        EXPECT_EQ(int(phrasings.size()), PhrasingCount(m.name)) << "a phrasing never made";
      }
    }
  }
};

TEST_F(WordRatesInvariants, EveryAnswerSolvesItsQuestion) { CheckMembers(1500, 1); }

TEST_F(WordRatesInvariants, WithACommaEveryDecimalUsesItAndTheAnswersStillSolve) {
  UseSeparators(",", QString(QChar(0x00A0)));  // a no-break space groups the thousands
  CheckMembers(300, 2);
}

TEST_F(WordRatesInvariants, TheCurrencySymbolStandsWhereTheDollarWould) {
  // Empty, several characters, another script: written unchanged directly before the amount.
  for (const QString& symbol : {QString(), QString("SFr"), QString::fromUtf8("\u20B9\u20AC")}) {
    SCOPED_TRACE(symbol.toStdString());
    for (const Member& m : Members()) {
      for (quint64 seed = 1; seed <= 20; ++seed) {
        Module1::CurrSymbol = "$";
        MakeSeeded(m, seed);
        const QString q = Module1::Q[1], a = Module1::Ans1[1];
        Module1::CurrSymbol = symbol;
        MakeSeeded(m, seed);
        ASSERT_EQ(QString(q).replace("$", symbol), Module1::Q[1]) << m.name;
        ASSERT_EQ(QString(a).replace("$", symbol), Module1::Ans1[1]) << m.name;
      }
    }
  }
}

TEST_F(WordRatesInvariants, UnitPricesHaveTwoDecimalsAfterTheSymbol) {
  const QRegularExpression twoDecimals("^\\$\\.\\d\\d$");  // always below one unit
  for (const char* name : {"RateCostEggs", "RateCostApples", "RateElectricity"}) {
    const Member& m = MemberNamed(name);
    for (quint64 seed = 1; seed <= 300; ++seed) {
      MakeSeeded(m, seed);
      ASSERT_TRUE(twoDecimals.match(Module1::Ans1[1]).hasMatch())
          << name << ": " << Module1::Ans1[1].toStdString();
    }
  }
}

}  // namespace
