// Hire purchase with interest: after a down payment the balance is paid in equal monthly
// instalments that carry simple interest on the whole balance for the months of the instalments.

#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

// Price the cash price, Deposit the down payment, Months the number of instalments, Rate the
// interest per cent per annum, Balance, Interest, Instalment, HirePrice, Percent the interest per
// cent of the cash price.
constexpr Phrasing kPhrasings[] = {
    {"The price of a TV set is {$}{Price}. For hire purchase, the first payment is {$}{Deposit} "
     "followed by {Months} instalments of {$}{Instalment} each. Find (i) the balance owed after "
     "the down payment, (ii) the interest charged on the balance.",
     "(i) {$}{Balance}, (ii) {$}{Interest}"},
    {"A man bought a motorcycle by hire purchase. He made a deposit of {$}{Deposit} and the "
     "balance is to be paid in {Months} monthly instalments. If the price of the motorcycle is "
     "{$}{Price} and the interest rate is {Rate}% per annum, find the amount of his monthly "
     "instalment.",
     "{$}{Instalment}"},
    {"The cash price of a piano is {$}{Price}. For hire purchase, the first payment is "
     "{$}{Deposit} followed by {Months} monthly instalments. If the interest rate on the balance "
     "is {Rate}% per annum, find (i) the monthly instalment, (ii) the difference between the cash "
     "price and the hire purchase price.",
     "(i) {$}{Instalment}, (ii) {$}{Interest}"},
    {"A computer cost {$}{Price} by cash. Ahmad made a first payment of {$}{Deposit} followed by "
     "{Months} monthly instalments. The interest rate on the balance was {Rate}% per annum. Find "
     "(i) the total amount Ahmad had to pay, (ii) the difference between the cash price and the "
     "hire purchase price.",
     "(i) {$}{HirePrice}, (ii) {$}{Interest}"},
    {"A washer can be bought for {$}{Price} by cash or by a down payment of {$}{Deposit} followed "
     "by {Months} monthly instalments. The interest rate on the balance was {Rate}% per annum. "
     "Find (i) the amount of interest charged for hire purchase, (ii) the hire purchase price.",
     "(i) {$}{Interest}, (ii) {$}{HirePrice}"},
    {"The cash price of a photocopier is {$}{Price}. For hire purchase, a down payment of "
     "{$}{Deposit} is followed by {Months} monthly instalments. The interest rate on the balance "
     "is {Rate}% per annum. Find (i) the amount of interest charged for hire purchase, (ii) the "
     "monthly instalment.",
     "(i) {$}{Interest}, (ii) {$}{Instalment}"},
    {"Tom bought a stereo system by paying a deposit of {$}{Deposit} followed by {Months} monthly "
     "instalments. The interest rate on the balance is {Rate}% per annum. If the cash price is "
     "{$}{Price}, find (i) the amount of interest charged for hire purchase, (ii) the monthly "
     "instalment.",
     "(i) {$}{Interest}, (ii) {$}{Instalment}"},
    {"Susie made a down payment of {$}{Deposit} for an exercise machine. She has to pay another "
     "{Months} instalments of {$}{Instalment} each. If the cash price is {$}{Price}, find (i) how "
     "much Susie paid for the machine, (ii) the difference between the cash price and the hire "
     "purchase price.",
     "(i) {$}{HirePrice}, (ii) {$}{Interest}"},
};

// Phrasing 4 asks for the interest as a per cent of the cash price when that per cent is a whole
// number of tenths; otherwise for the total paid.
constexpr Phrasing kPercentOfCash = {
    "A computer cost {$}{Price} by cash. Ahmad made a first payment of {$}{Deposit} followed by "
    "{Months} monthly instalments. The interest rate on the balance was {Rate}% per annum. Find "
    "(i) the difference between the cash price and the hire purchase price, and (ii) express this "
    "difference as a percentage of the cash price.",
    "(i) {$}{Interest}, (ii) {Percent}%"};

}  // namespace

void L921HirePurchase3() {
  platform::Random random;
  int price = 0, deposit = 0, months = 0, rate = 0;
  double balance = 0, interest = 0, instalment = 0;
  do {
    do {
      price = 10 * random.InRange(80, 400);
      do {
        deposit = random.InRange(50, 200);
      } while (!(double(deposit) < double(price) / 3.0));
      balance = double(price - deposit);
      months = random.InRange(13, 24);
      rate = random.InRange(5, 20);
      interest = ((balance * double(rate)) * double(months)) / 12.0 / 100.0;
    } while (interest * 10.0 != platform::Round(interest * 10.0));
    instalment = (balance + interest) / double(months);
  } while (instalment * 10.0 != platform::Round(instalment * 10.0));
  const double percent = (interest * 100.0) / double(price);
  const double hirePrice = double(price) + interest;
  const QString grouped = QStringLiteral("#,###");
  const int k = random.InRange(1, 8);
  const bool percentInTenths = percent * 10.0 == platform::Round(percent * 10.0);
  // Str writes the per cent from 15 significant digits: 13.799999999999999 reads "13.8".
  WritePhrasing(k == 4 && percentInTenths ? kPercentOfCash : kPhrasings[k - 1],
                {{"Price", platform::Format(double(price), grouped)},
                 {"Deposit", platform::Format(double(deposit), grouped)},
                 {"Months", platform::Str(months)},
                 {"Rate", platform::Str(rate)},
                 {"Balance", AmountText(balance, grouped)},
                 {"Interest", AmountText(interest)},
                 {"Instalment", AmountText(instalment)},
                 {"HirePrice", AmountText(hirePrice, grouped)},
                 {"Percent", platform::Str(percent)}});
}

}  // namespace generators
