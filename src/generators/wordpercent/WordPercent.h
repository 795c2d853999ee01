#pragma once
// Topic 21, "Problems (Percentages)": money word problems on profit and loss, commission,
// discount, simple interest and hire purchase.
//
// Module1::Level is the type of sum: 1 "Profit and Loss" (10 members), 2 "Commission" (4),
// 3 "Discount" (4), 4 "Simple Interest" (2), 5 "Hire Purchase" (3).
//
// Every member makes its own platform::Random and draws with InRange only, in a fixed order: its
// values first, drawn again until the amounts it shows come out whole, in whole tenths or in whole
// cents, then its phrasing last. The amounts are doubles computed in a fixed order, and the tests
// for whole amounts compare those doubles exactly, so the order decides which draws pass. A member
// writes exactly two texts at slot Module1::N: the question into Module1::Q(N), then the answer
// into Module1::Ans1(N); money is Module1::CurrSymbol directly followed by the amount. It makes
// no repeat test and measures nothing: the driver does both.

namespace generators {

// Makes one word problem at slot Module1::N: draws a member of the type of sum, stores the
// question's wrapped height in QHeight1(N) and draws again (member included) while the question
// repeats an earlier sum's. Leaves the slot untouched for a Level other than 1 ... 5.
void GetSums921();

// Profit and loss per cent on an article: cost 20 ... 200, a whole per cent of profit or loss.
void L921Profit1();
void L921Loss1();

// Profit and loss on named articles (a necklace, a watch, a bicycle, a car ...).
void L921Profit2();
void L921Loss2();
void L921Loss3();  // cars, tens of thousands with grouped digits

// The profit, or the selling price, as a per cent of the cost price.
void L921Profit3();
void L921Profit4();

// Goods bought in quantity: articles for one total price, a box of fruit, eggs per 100.
void L921Profit5();
void L921Profit6();
void L921Profit7();

// Commission: on single sales, on houses and land (prices in millions), for tour guides, and a
// fixed salary plus commission.
void L921Commission1();
void L921Commission2();
void L921Commission3();
void L921Commission4();

// Discount: marked price, rate, discount and sale price.
void L921Discount1();  // prices 80 ... 200, discounts in tenths
void L921Discount2();  // prices 600 ... 4,000, whole discounts, grouped digits
// Discount with the dealer's profit in money, and with the profit as a per cent.
void L921Discount3();
void L921Discount4();

// Simple interest on a deposit and on a loan.
void L921SimpleInterest1();
void L921SimpleInterest2();

// Hire purchase: dearer than cash by a whole per cent, a cash discount off the list price, and
// instalments with simple interest on the balance.
void L921HirePurchase1();
void L921HirePurchase2();
void L921HirePurchase3();

}  // namespace generators
