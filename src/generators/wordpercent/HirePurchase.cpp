// Hire purchase against cash: hire purchase dearer than the cash price by a whole per cent, or a
// whole per cent discount off the list price for paying cash. A deposit and equal instalments
// make up the hire purchase price.

#include <array>

#include "generators/common/Wording.h"
#include "generators/wordpercent/Phrasing.h"
#include "generators/wordpercent/WordPercent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace generators {

namespace {

using Phrasings = std::array<Phrasing, 8>;

// cash the cash price, hire the hire purchase price, extra their difference, rate its per cent of
// the cash price, deposit, count instalments of instalment each.
constexpr Phrasings kDearer = {{
    {"The price of an LCD TV is {$}{cash} for cash payment. For hire purchase, the first payment "
     "is {$}{deposit} followed by {count} instalments of {$}{instalment} each. Find (i) the hire "
     "purchase price, (ii) the extra cost when paying by hire purchase.",
     "(i) {$}{hire}, (ii) {$}{extra}"},
    {"Mr Tan bought a motorcycle for {$}{cash} by cash payment. Mr Lee bought an identical "
     "motorcycle by paying a first payment of {$}{deposit} followed by {count} monthly instalments "
     "of {$}{instalment} each. Find (i) the amount Mr Lee paid for his motorcycle, (ii) the "
     "amount Mr Tan saved by paying cash.",
     "(i) {$}{hire}, (ii) {$}{extra}"},
    {"The cash price of a hi-fi set is {$}{cash}. For hire purchase, the down payment is "
     "{$}{deposit} followed by {count} instalments of {$}{instalment} each. (i) Find the extra "
     "cost when paying by hire purchase and (ii) express this extra cost as a percentage of the "
     "cash price.",
     "(i) {$}{extra}, (ii) {rate}%"},
    {"A sofa set can be purchased by paying a deposit of {$}{deposit} followed by {count} "
     "instalments of {$}{instalment} each or {$}{cash} by cash. (i) Find the extra cost when "
     "paying by instalments and (ii) express this extra cost as a percentage of the cash price.",
     "(i) {$}{extra}, (ii) {rate}%"},
    {"Jasmine bought a bedroom set for {$}{cash} by paying cash. Jane bought an identical set but "
     "she paid a deposit of {$}{deposit} followed by {count} monthly instalments of "
     "{$}{instalment} each. Find (i) the amount Jane paid for her set, (ii) the difference between "
     "the cash price and the price by instalments.",
     "(i) {$}{hire}, (ii) {$}{extra}"},
    {"An LCD TV set can be purchased by paying a deposit of {$}{deposit} followed by {count} "
     "instalments of {$}{instalment} each. If this price is {$}{extra} more than the cash price, "
     "find the cash price.",
     "{$}{cash}"},
    {"A scooter can be purchased by paying a down payment of {$}{deposit} with the balance paid by "
     "{count} monthly instalments of {$}{instalment} each. Find the price of the scooter.",
     "{$}{hire}"},
    {"A store offers to sell a notebook computer for a down payment of {$}{deposit} followed by "
     "{count} instalments of {$}{instalment} each. You will get {$}{extra} off if you pay by cash. "
     "Find (i) the price by instalments, (ii) the cash price.",
     "(i) {$}{hire}, (ii) {$}{cash}"},
}};

// list the list price, which is the hire purchase price; cash the cash price; discount their
// difference, rate its per cent of the list price, rateArticle the "a" or "an" said before it.
constexpr Phrasings kCashDiscount = {{
    {"The list price of a TV set is {$}{list}. A buyer needs to pay a down payment of {$}{deposit} "
     "followed by {count} equal monthly instalments. For cash payment, there is a discount of "
     "{$}{discount} off the list price. (i) Express the discount as a percentage of the list "
     "price and (ii) find the amount of each instalment.",
     "(i) {rate}%, (ii) {$}{instalment}"},
    {"The marked price of a motorbike is {$}{list}. For hire purchase, a down payment of "
     "{$}{deposit} is followed by {count} equal monthly instalments. For cash payment, there is a "
     "discount of {rate}% off the marked price. Find (i) the cash price, (ii) the amount of each "
     "instalment.",
     "(i) {$}{cash}, (ii) {$}{instalment}"},
    {"With a deposit of {$}{deposit} John can take home a piano and make another {count} monthly "
     "payments of {$}{instalment} each. If he pays by cash, he gets a discount of {rate}% on the "
     "price. Find (i) the hire purchase price, (ii) the cash price.",
     "(i) {$}{list}, (ii) {$}{cash}"},
    {"A set of furniture can be purchased by making a down payment of {$}{deposit} followed by "
     "{count} instalments of {$}{instalment} each or by cash, with {rateArticle} {rate}% "
     "discount. Find (i) the hire purchase price, (ii) the cash price.",
     "(i) {$}{list}, (ii) {$}{cash}"},
    {"Ahmad purchased a digital camera by making a down payment of {$}{deposit} followed by "
     "{count} instalments of {$}{instalment} each. If he pays cash, there is a discount of "
     "{$}{discount}. (i) Find the hire purchase price and (ii) express the discount as a "
     "percentage of the hire purchase price.",
     "(i) {$}{list}, (ii) {rate}%"},
    {"The price of a stereo set is {$}{list}. The payment consists of a deposit of {$}{deposit} "
     "followed by {count} instalments. Find the amount of each monthly payment.",
     "{$}{instalment}"},
    {"A scooter can be purchased by making a down payment of {$}{deposit} followed by {count} "
     "monthly payments of {$}{instalment} each. Find the price of the scooter.",
     "{$}{list}"},
    {"The payment for a TV set is made up of a deposit of {$}{deposit} followed by {count} "
     "instalments of {$}{instalment} each, or {$}{cash} by cash. (i) Find the price by "
     "instalments and (ii) express the difference in price as a percentage of the price by "
     "instalments.",
     "(i) {$}{list}, (ii) {rate}%"},
}};

// dearer: hire purchase costs rate per cent more than the drawn (cash) price; otherwise the drawn
// price is the list price and cash earns rate per cent off it.
void MakeHirePurchase(bool dearer) {
  platform::Random random;
  int price = 0, rate = 0, deposit = 0, count = 0;
  double difference = 0, second = 0, instalment = 0;
  do {
    do {
      price = 10 * random.InRange(80, 400);
      rate = random.InRange(10, 30);
      difference = (double(rate) / 100.0) * double(price);
    } while (difference != platform::Round(difference));
    second = dearer ? double(price) + difference : double(price) - difference;
    do {
      deposit = random.InRange(50, 200);
    } while (!(double(deposit) < double(price) / 4.0));
    const int balance = dearer ? platform::ToInt(second - double(deposit)) : price - deposit;
    // Dearer terms and bigger discounts are spread over more instalments.
    count = rate < 20 ? random.InRange(5, 12) : random.InRange(13, 24);
    instalment = double(balance) / double(count);
  } while (instalment * 10.0 != platform::Round(instalment * 10.0));
  const QString grouped = QStringLiteral("#,###");
  const QString priceText = platform::Format(double(price), grouped);
  const QString secondText = AmountText(second, grouped);
  const QString differenceText = AmountText(difference, grouped);
  const int k = random.InRange(1, 8);
  WritePhrasing(dearer ? kDearer[k - 1] : kCashDiscount[k - 1],
                {{dearer ? "cash" : "list", priceText},
                 {dearer ? "hire" : "cash", secondText},
                 {dearer ? "extra" : "discount", differenceText},
                 {"rate", platform::Str(rate)},
                 {"rateArticle", ArticleFor(platform::Str(rate))},
                 {"deposit", platform::Str(deposit)},
                 {"count", platform::Str(count)},
                 {"instalment", AmountText(instalment)}});
}

}  // namespace

void L921HirePurchase1() { MakeHirePurchase(true); }

void L921HirePurchase2() { MakeHirePurchase(false); }

}  // namespace generators
