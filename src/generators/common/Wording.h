#pragma once
// Words that depend on a number drawn into a question: the article before it and the noun
// after it. Every template that puts a drawn number after "a" or before a counted noun uses these.

#include <QString>

namespace generators {

// "a" or "an" before a number written in digits, as the number is said: "an" before 8, 11, 18,
// 80 ... 89, 800 ..., 8,000, 11,000 and 18,000 (any first group of digits said "eight...",
// "eleven" or "eighteen"), "a" before every other (a 1, a 7, a 100, a 110). A group or decimal
// separator after the leading digits ends the first group.
QString ArticleFor(const QString& number);

// The count, a blank and the noun: the singular where the count is exactly "1", the plural
// otherwise ("1 day", "3 days", "1.5 days").
QString Counted(const QString& count, const QString& singular, const QString& plural);

}  // namespace generators
