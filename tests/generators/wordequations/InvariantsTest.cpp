// Over many seeds, for every member: the independent evaluator finds the answer right for the
// question; the texts follow the conventions (money after the teacher's symbol, squares only as
// "cm^2" and "m^2", numbers without float noise); and with "," as the decimal separator the
// decimals use it and still solve their questions.

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "Evaluator.h"
#include "Exact.h"
#include "WordProblemFixture.h"

namespace {

using namespace generators;
using namespace wordeq_test;

// Members whose numbers may have decimals: halves, or money in tenths written with two decimals.
bool HasHalves(const QString& name) { return name == "Sm01TwoNrs" || name == "Sm03TwoNrs3"; }
bool HasTenths(const QString& name) {
  return name == "Sm07CostOfFruits" || name == "Sm17CostOfBooks";
}

// The patterns of float noise, negative zero and decimals, for the decimal separator in force.
struct NumberPatterns {
  QRegularExpression noise, negativeZero, decimals;
  explicit NumberPatterns(const QString& point)
      : noise("e\\+|\\bnan\\b|\\binf\\b", QRegularExpression::CaseInsensitiveOption),
        negativeZero("(^|[^\\w])-0(?![\\d" + QRegularExpression::escape(point) + "])"),
        decimals("\\d" + QRegularExpression::escape(point) + "(\\d+)") {}
};

// What is wrong with the texts of a problem, by the conventions every member keeps.
QString TextFault(const Member& m, const QString& q, const QString& a) {
  const QString name = m.name, symbol = Module1::CurrSymbol, point = Module1::DecPt;
  static const NumberPatterns withPoint("."), withComma(",");
  const NumberPatterns& patterns = point == "," ? withComma : withPoint;
  if (q.isEmpty() || a.isEmpty()) return "an empty text";
  for (const QString& t : {q, a}) {
    if (t.contains(patterns.noise)) return "float noise: " + t;
    if (t.contains(patterns.negativeZero)) return "a negative zero: " + t;
    if (t.startsWith(' ')) return "a leading blank";
    if (QString(t).replace("each.  He", "each. He").contains("  ")) return "a double blank";
    // Decimals: a half as ".5", money as two decimals ending in 0, nothing else.
    for (auto it = patterns.decimals.globalMatch(t); it.hasNext();) {
      const QString d = it.next().captured(1);
      const bool ok = (HasHalves(name) && d == "5") ||
                      (HasTenths(name) && d.size() == 2 && d[1] == '0' && d[0] != '0');
      if (!ok) return "a decimal part " + d + " in: " + t;
    }
  }
  if (q.endsWith(' ') || a.endsWith(' ')) return "a trailing blank";
  if (a.contains('^')) return "an exponent in the answer";
  const QString noSquares = QString(q).replace("cm^2", "cm").replace("m^2", "m");
  if (noSquares.contains('^') || (!m.area && noSquares != q))
    return "an exponent mark out of place";
  if (m.area && noSquares == q) return "an area problem without a square unit";
  // Money: the symbol stands directly before a digit, in money members only.
  if (!symbol.isEmpty()) {
    const QString both = q + " " + a;
    if (m.money != q.contains(symbol)) return "the currency symbol is where it does not belong";
    for (qsizetype at = both.indexOf(symbol); at >= 0; at = both.indexOf(symbol, at + 1))
      if (at + symbol.size() >= both.size() || !both[at + symbol.size()].isDigit())
        return "the currency symbol is not directly before a digit";
    if (symbol != "$" && both.contains('$')) return "a dollar sign";
  }
  // Whole numbers everywhere but where a member says otherwise.
  if (!HasHalves(name) && !HasTenths(name)) {
    for (const Rat& v : Numbers(q + " " + a))
      if (!v.IsWhole()) return "a number that is not whole";
  }
  return QString();
}

class WordProblemInvariants : public WordEquationsTest {
 protected:
  // Runs every member (or those kept) over seeds, checking answer and texts; returns how many
  // problems were checked.
  int CheckMembers(quint64 seeds, const std::function<bool(const Member&)>& keep) {
    int checked = 0;
    for (const Member& m : Members()) {
      if (!keep(m)) continue;
      SCOPED_TRACE(m.name);
      int failures = 0;
      for (quint64 seed = 1; seed <= seeds && failures < 5; ++seed) {
        platform::SeedRandom(seed * 977 + m.level * 31 + m.draw);
        Module1::N = 1;
        m.make();
        const QString q = Module1::Q[1], a = Module1::Ans1[1];
        QString fault = CheckProblem(m.name, q, a);
        if (fault.isEmpty()) fault = TextFault(m, q, a);
        if (!fault.isEmpty()) {
          ++failures;
          ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString()
                        << "\n  Q: " << q.toStdString() << "\n  A: " << a.toStdString();
        }
        ++checked;
      }
    }
    return checked;
  }
};

TEST_F(WordProblemInvariants, EveryAnswerSolvesItsQuestion) {
  Module1::CurrSymbol = QString::fromUtf8("RM€");
  EXPECT_GT(CheckMembers(2000, [](const Member&) { return true; }), 100000);
}

TEST_F(WordProblemInvariants, CommaAsDecimalSeparatorWritesDecimalsWithIt) {
  UseSeparators(",", ".");
  const auto decimalMembers = [](const Member& m) {
    const QString name = m.name;
    return HasHalves(name) || HasTenths(name) || name == "Sm06CostOfItems" ||
           name == "Sm13ShareMoney" || name == "Qe12Wages";
  };
  CheckMembers(400, decimalMembers);
  // Some decimals and some grouped amounts did occur, with the separators in force.
  int decimals = 0, grouped = 0;
  for (const Member& m : Members()) {
    if (!decimalMembers(m)) continue;
    for (quint64 seed = 1; seed <= 200; ++seed) {
      platform::SeedRandom(seed);
      Module1::N = 1;
      m.make();
      const QString both = Module1::Q[1] + " " + Module1::Ans1[1];
      if (both.contains(QRegularExpression("\\d,\\d"))) ++decimals;
      if (both.contains(QRegularExpression("\\d\\.\\d{3}"))) ++grouped;
      EXPECT_FALSE(both.contains(QRegularExpression("\\d\\.\\d{1,2}(?!\\d)")))
          << both.toStdString();
    }
  }
  EXPECT_GT(decimals, 100);
  EXPECT_GT(grouped, 0);
}

TEST_F(WordProblemInvariants, WithoutACurrencySymbolAmountsStandAlone) {
  Module1::CurrSymbol.clear();
  CheckMembers(300, [](const Member& m) { return m.money; });
}

TEST_F(WordProblemInvariants, AStatedChangeOrDifferenceIsNeverZero) {
  // "If I subtract 0 from the first number" and "larger than angle C by 0°" state a change that
  // is none; each question states its shifts or its difference as amounts of at least 1.
  struct Row {
    const char* name;
    QRegularExpression amount;  // captures each amount the question states
    int amounts;
  };
  const Row rows[] = {
      {"Sm10PairOfNrs", QRegularExpression("\\b(?:add|subtract) (\\d+) (?:to|from)\\b"), 2},
      {"Sm16Triangle",
       QRegularExpression("(?:is |by )(\\d+)°(?: larger than the other)?\\. Find the size"), 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto m = std::find_if(Members().begin(), Members().end(),
                                [&](const Member& x) { return QString(x.name) == row.name; });
    ASSERT_NE(m, Members().end());
    int failures = 0;
    for (quint64 seed = 1; seed <= 5000 && failures < 5; ++seed) {
      platform::SeedRandom(seed * 7919 + 3);
      Module1::N = 1;
      m->make();
      const QString q = Module1::Q[1], a = Module1::Ans1[1];
      QStringList amounts;
      for (auto it = row.amount.globalMatch(q); it.hasNext();) amounts << it.next().captured(1);
      QString fault = CheckProblem(row.name, q, a);
      if (amounts.size() != row.amounts)
        fault = QString("states %1 amounts").arg(amounts.size());
      else if (amounts.contains("0"))
        fault = "states an amount of 0";
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString()
                      << "\n  Q: " << q.toStdString() << "\n  A: " << a.toStdString();
      }
    }
  }
}

TEST_F(WordProblemInvariants, SmallMembersMakeExactlyTheirQuestions) {
  // Members with few questions reach them all, and no other: the redraw tests (the double
  // results of the rate problems included) accept exactly the draws they should.
  struct Row {
    const char* name;
    int questions;
  };
  const Row rows[] = {{"Qe01NrNSquare", 22},    {"Qe07SqConsNrs", 11}, {"Qe04SqOfNr", 119},
                      {"Qe10PerAreaRect", 108}, {"Qe11Speed", 104},    {"Qe12Wages", 204},
                      {"Qe13CostOfGoods", 137}, {"Sm15PerRect", 582}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto m = std::find_if(Members().begin(), Members().end(),
                                [&](const Member& x) { return QString(x.name) == row.name; });
    ASSERT_NE(m, Members().end());
    QSet<QString> questions;
    for (quint64 seed = 1; seed <= 4000; ++seed) {
      platform::SeedRandom(seed);
      Module1::N = 1;
      m->make();
      questions.insert(Module1::Q[1]);
    }
    EXPECT_EQ(questions.size(), row.questions);
  }
}

}  // namespace
