#pragma once
// What the members of topic 21 share: the text of an amount, and writing one phrasing's question
// and answer from a table of texts.

#include <QString>
#include <initializer_list>
#include <utility>

namespace generators {

// The text of an amount x under a Format pattern ("" or "#,###", "##,###", "###,###",
// "#,###,###"): a whole x as Str(x) when the pattern is empty, else Format(x, pattern); any other
// x with two decimals, Format(x, "#.00") or Format(x, pattern + ".00"). So 7.5 reads "7.50" and
// 0.06 reads ".06", the way these problems have always written money.
QString AmountText(double x, const QString& pattern = QString());

// One phrasing of a member. In both texts "{name}" stands for the text of a value and "{$}" for
// the currency symbol; everything else is copied as it is.
struct Phrasing {
  const char* question;
  const char* answer;
};

// The value texts of one problem, by the names its phrasing table uses.
using ValueTexts = std::initializer_list<std::pair<const char*, QString>>;

// The text with every place holder replaced, in one pass from left to right: a value or a currency
// symbol that itself holds braces is copied as it is, never read as a place holder.
QString FillIn(const char* text, ValueTexts values);

// Writes the question to Module1::Q(N), then the answer to Module1::Ans1(N).
void WritePhrasing(const Phrasing& phrasing, ValueTexts values);

}  // namespace generators
