#pragma once
// An evaluator of topic 20's problems written from the problems themselves: each member's
// phrasings as skeletons (the question with "#" for every number, "$" for the currency symbol,
// "W" for an opening count word), and for each the answer the question's numbers give, worked
// out in exact fractions.

#include <QString>

namespace wordrates_test {

// What is wrong with a problem the member made with the currency symbol "$": a question that is
// none of its phrasings, an answer that is not the one its question's numbers give (or not in its
// form), or a property of the member broken; "" when the problem is right.
// row, when given, receives the number of the phrasing the question matched (from 0).
QString CheckProblem(const QString& member, const QString& question, const QString& answer,
                     int* row = nullptr);

// How many phrasings (as the evaluator tells them apart) the member has.
int PhrasingCount(const QString& member);

// What is wrong with the numbers of a text: float noise, a money amount ("$" then digits) with
// other than none or two decimals, any other decimal with more than two decimals or a trailing
// zero, or a decimal separator other than the system's; "" when there is nothing.
QString NumberFault(const QString& text);

}  // namespace wordrates_test
