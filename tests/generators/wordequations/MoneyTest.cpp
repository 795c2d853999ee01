// Money texts shared by the word problems: the symbol as typed, directly before the amount.

#include "WordProblemFixture.h"
#include "generators/common/Money.h"

namespace {

using namespace generators;
using namespace wordeq_test;

class MoneyTexts : public WordEquationsTest {};

TEST_F(MoneyTexts, SymbolThenAmount) {
  struct Row {
    const char* name;
    const char* symbol;
    const char* point;
    const char* group;
    // A plain function pointer, so a row's lambda captures nothing and carries its amount inside.
    // The call has to wait until the loop has set the row's separators and symbol.
    QString (*make)();
    // The makers differ in what they do with whole amounts: MoneyTenths(123) gives "$12.30" but
    // MoneyTenths(30) drops the decimals and gives "$3", while MoneyCents(300) keeps them as
    // "$3.00".
    const char* text;
  };
  const Row rows[] = {
      {"whole", "$", ".", ",", [] { return MoneyWhole(35); }, "$35"},
      {"whole, no symbol", "", ".", ",", [] { return MoneyWhole(35); }, "35"},
      {"grouped below a thousand", "$", ".", ",", [] { return MoneyGrouped(960); }, "$960"},
      {"grouped", "RM€", ".", ",", [] { return MoneyGrouped(2640); }, "RM€2,640"},
      {"grouped, point as group", "$", ",", ".", [] { return MoneyGrouped(1000); }, "$1.000"},
      {"tenths below one", "$", ".", ",", [] { return MoneyTenths(5); }, "$0.50"},
      {"tenths", "$", ".", ",", [] { return MoneyTenths(123); }, "$12.30"},
      {"tenths, whole", "$", ".", ",", [] { return MoneyTenths(30); }, "$3"},
      {"tenths, whole grouped", "$", ".", ",", [] { return MoneyTenths(12000, true); }, "$1,200"},
      {"tenths, comma point", "€", ",", ".", [] { return MoneyTenths(24); }, "€2,40"},
      {"cents", "$", ".", ",", [] { return MoneyCents(250); }, "$2.50"},
      {"cents, whole keeps decimals", "$", ".", ",", [] { return MoneyCents(300); }, "$3.00"},
      {"cents, a long total", "$", ".", ",", [] { return MoneyCents(123456789); }, "$1234567.89"},
      {"cents, grouped pattern", "$", ".", ",", [] { return MoneyCents(123456789, "#,##0.00"); },
       "$1,234,567.89"},
      {"text", "¥", ".", ",", [] { return MoneyText("7.5"); }, "¥7.5"},
  };
  for (const Row& r : rows) {
    // Set again for each row, because the rows switch between point and comma; a row would
    // otherwise inherit the separators of the row before it.
    UseSeparators(r.point, r.group);
    // Decoded as UTF-8, so that "€" and "¥" arrive as one character each.
    Module1::CurrSymbol = QString::fromUtf8(r.symbol);
    EXPECT_EQ(r.make(), QString::fromUtf8(r.text)) << r.name;
  }
}

}  // namespace
