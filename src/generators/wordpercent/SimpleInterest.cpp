// Simple interest on a deposit and on a loan: a principal, a rate per cent per annum and a period
// in months whose interest is a whole number of tenths.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// P the principal, R the rate, T the period, I the interest, A the amount.
constexpr Phrasing kDeposit[] = {
    {"A man placed a deposit of {$}{P} in a bank for a period of {T}. If the interest rate is "
     "{R}% per annum, find the amount of interest he will earn.",
     "{$}{I}"},
    {"John deposits {$}{P} for a period of {T} in a bank which pays interest at a rate of {R}% per "
     "annum. Find the total amount of money John will receive at the end of {T}.",
     "{$}{A}"},
    {"Serene deposits {$}{P} in a bank which pays interest at a rate of {R}% per annum. How long "
     "will it take to earn {$}{I} as interest?",
     "{T}"},
    {"Find the principal that will earn an interest of {$}{I} after {T} at a rate of {R}% per "
     "annum simple interest.",
     "{$}{P}"},
    {"A sum of money amounts to {$}{A} after {T} in a bank. If the interest is {$}{I}, find (i) "
     "the principal, (ii) the interest rate.",
     "(i) {$}{P}, (ii) {R}% p.a."},
    {"A sum of {$}{P} deposited in a bank for a period of {T} yields an interest of {$}{I}. Find "
     "the interest rate.",
     "{R}% p.a."},
    {"A man deposited {$}{P} in a bank for a period of {T} and received an amount of {$}{A} at the "
     "end of the period. Find (i) the interest, (ii) the interest rate.",
     "(i) {$}{I}, (ii) {R}% p.a."},
    {"A sum of money deposited in a bank amounts to {$}{A} after adding the interest of {$}{I}. "
     "Given that the interest rate was {R}%, find (i) the principal, (ii) for how long the money "
     "was deposited.",
     "(i) {$}{P}, (ii) {T}"},
    {"The simple interest on a deposit of {$}{P} at {R}% per annum is {$}{I}. Find the period of "
     "the deposit.",
     "{T}"},
    {"The simple interest on a sum of money invested at {R}% per annum for {T} is {$}{I}. Find the "
     "principal.",
     "{$}{P}"},
    {"Find the principal which amounts to {$}{A} in {T} at a simple interest rate of {R}% per "
     "annum.",
     "{$}{P}"},
    {"The simple interest on {$}{P} deposited for {T} is {$}{I}. Find the interest rate per cent "
     "per annum.",
     "{R}% p.a."},
};

// L921SimpleInterest2 picks entry k - 1 for a draw k of 1 ... 12, so the table must keep twelve
// entries, and a thirteenth would not be drawn until that range grows. The names in braces must
// match the keys passed there, letter for letter, or they stay in the text unreplaced.
constexpr Phrasing kLoan[] = {
    {"A man borrows {$}{P} for {T} at a rate of {R}% per annum. Calculate the amount of simple "
     "interest he has to pay.",
     "{$}{I}"},
    {"Tim borrowed {$}{P} from a bank at a simple interest rate of {R}% per annum. Find the total "
     "amount of money he had to pay the bank at the end of {T}.",
     "{$}{A}"},
    {"Mr Lee borrowed {$}{P} from a bank which charged {R}% per annum simple interest. How long "
     "was the loan if the interest was {$}{I}?",
     "{T}"},
    {"Find the amount of money borrowed if the borrower had to pay an interest of {$}{I} after {T} "
     "at a rate of {R}% per annum simple interest.",
     "{$}{P}"},
    {"A man had to pay back {$}{A} after he took a loan for {T}. If the interest was {$}{I}, find "
     "(i) how much the loan was, (ii) the interest rate.",
     "(i) {$}{P}, (ii) {R}% p.a."},
    {"A loan of {$}{P} from a bank for a period of {T} requires the payment of {$}{I} as interest. "
     "Find the interest rate.",
     "{R}% p.a."},
    {"A man borrowed {$}{P} for a period of {T} and had to pay back a total amount of {$}{A}. Find "
     "(i) the interest, (ii) the interest rate.",
     "(i) {$}{I}, (ii) {R}% p.a."},
    {"Together with the interest of {$}{I}, a man had paid back a sum of {$}{A} for a loan. Given "
     "that the interest rate was {R}%, find (i) how much he had borrowed, (ii) the duration of the "
     "loan.",
     "(i) {$}{P}, (ii) {T}"},
    {"The simple interest on a loan of {$}{P} at {R}% per annum is {$}{I}. Find the period of the "
     "loan.",
     "{T}"},
    {"The simple interest on a loan at {R}% per annum for {T} is {$}{I}. How much was the loan?",
     "{$}{P}"},
    {"A man borrows {$}{P} and agrees to repay {$}{A} at the end of {T}. Find the rate of simple "
     "interest.",
     "{R}% p.a."},
    {"The simple interest on a loan of {$}{P} for {T} is {$}{I}. Find the interest rate per cent "
     "per annum.",
     "{R}% p.a."},
};

// Whole years are told in years, any other period in months (18 months stays in months).
QString PeriodText(int months) {
  // Both callers pass at least 3 months, so the plural in the default case fits. Only the loan
  // member can reach 36.
  switch (months) {
    case 12:
      return QStringLiteral("1 year");
    case 24:
      return QStringLiteral("2 years");
    case 36:
      return QStringLiteral("3 years");
    default:
      return platform::Str(months) + QStringLiteral(" months");
  }
}

// The principal: 500 ... 990 in tens, or 1,000 ... 20,000 in thousands, by a first draw.
int DrawPrincipal(platform::Random& random) {
  // The condition is evaluated before either branch, so the draw that picks the range comes first
  // and the draw within it second. Each call therefore uses two draws whichever range is taken.
  return random.InRange(1, 2) == 1 ? 10 * random.InRange(50, 99) : 1000 * random.InRange(1, 20);
}

}  // namespace

// Draws principal, rate and months together until the interest is exact in tenths, then derives
// the amount and fills one deposit phrasing. For example, 600 at 5% for 9 months gives 27000 / 12
// / 100 = 22.5, which passes, and an amount of 622.5.
void L921SimpleInterest1() {
  platform::Random random;
  int principal = 0, rate = 0, months = 0;
  double interest = 0;
  do {
    principal = DrawPrincipal(random);
    rate = random.InRange(1, 10);
    months = random.InRange(3, 24);
    // The product is taken in int, at most 20000 * 10 * 24 = 4,800,000, and becomes a double
    // before the divisions, so no fraction is cut off. Dividing by 12 turns months into years,
    // dividing by 100 turns the per cent into a fraction.
    interest = double(principal * rate * months) / 12.0 / 100.0;
  } while (interest * 10.0 != platform::Round(interest * 10.0));
  const double amount = double(principal) + interest;
  const int k = random.InRange(1, 12);
  // All five texts are made whichever phrasing was drawn; the phrasing uses those it names and the
  // rest go unused. That lets one set of values serve questions that ask for the interest, the
  // amount, the period, the principal or the rate.
  WritePhrasing(kDeposit[k - 1],
                {{"P", platform::Format(double(principal), QStringLiteral("###,###"))},
                 {"R", platform::Str(rate)},
                 {"I", AmountText(interest, QStringLiteral("##,###"))},
                 {"T", PeriodText(months)},
                 {"A", AmountText(amount, QStringLiteral("###,###"))}});
}

// Works like the deposit member, but the rate moves in half per cents and the period may be three
// years. For example, 1000 at 4.5% for 8 months gives 36000 / 12 / 100 = 30 and an amount to repay
// of 1030.
void L921SimpleInterest2() {
  platform::Random random;
  int principal = 0, months = 0;
  double rate = 0, interest = 0;
  do {
    principal = DrawPrincipal(random);
    // Draws of 6 ... 40 halved give 3 ... 20 per cent in steps of 0.5, so a draw of 9 means 4.5.
    // The divisor must stay a double, and halves are held exactly in one.
    rate = double(random.InRange(6, 40)) / 2.0;
    months = random.InRange(3, 25);
    // The draw 25 stands for 36, so no loan of 25 months occurs. The swap must come before the
    // interest is computed, or the interest would belong to a different period than the one
    // PeriodText writes.
    if (months == 25) months = 36;  // loans may also run three years
    interest = ((double(principal) * rate) * double(months)) / 12.0 / 100.0;
  } while (interest * 10.0 != platform::Round(interest * 10.0));
  // The principal is whole, so the amount is in tenths whenever the interest is, and needs no test
  // of its own.
  const double amount = double(principal) + interest;
  const int k = random.InRange(1, 12);
  WritePhrasing(kLoan[k - 1], {{"P", platform::Format(double(principal), QStringLiteral("##,###"))},
                               {"R", platform::Str(rate)},
                               {"I", AmountText(interest, QStringLiteral("#,###"))},
                               {"T", PeriodText(months)},
                               {"A", AmountText(amount, QStringLiteral("##,###"))}});
}

}  // namespace generators
