// The article before a drawn number, as the number is said, and the noun after a count.

#include <gtest/gtest.h>

#include "generators/common/Wording.h"

namespace {

using generators::ArticleFor;
using generators::Counted;

// A number that starts with 8 takes "an" at any size. A leading 11 or 18 does so only when it is
// spoken as eleven or eighteen: 11000 and 18250 take "an", but 1100, 1,800 and 111000 begin with
// one thousand or one hundred and take "a". Separators can't simply be stripped, because 11,5
// reads as a decimal. An empty text gives "a".
TEST(SharedWording, TheArticleFollowsHowTheNumberIsSaid) {
  struct Row {
    const char* number;
    const char* article;
  };
  const Row rows[] = {
      {"8", "an"},     {"11", "an"},    {"18", "an"},     {"80", "an"},    {"84", "an"},
      {"89", "an"},    {"800", "an"},   {"875", "an"},    {"8000", "an"},  {"8,000", "an"},
      {"8 000", "an"}, {"11000", "an"}, {"11,500", "an"}, {"18250", "an"}, {"8.5", "an"},
      {"11,5", "an"},  {"1", "a"},      {"7", "a"},       {"10", "a"},     {"12", "a"},
      {"17", "a"},     {"19", "a"},     {"28", "a"},      {"100", "a"},    {"110", "a"},
      {"118", "a"},    {"180", "a"},    {"1100", "a"},    {"1,800", "a"},  {"111000", "a"},
      {"0.8", "a"},    {"", "a"},
  };
  for (const Row& r : rows) EXPECT_EQ(ArticleFor(r.number), r.article) << r.number;
}

// The whole text must be "1" for the singular. Looking at the last digit would go wrong for 11 and
// 21, and 1.5 takes the plural too. The count is passed on as text, so its formatting is kept.
TEST(SharedWording, OneTakesTheSingular) {
  EXPECT_EQ(Counted("1", "day", "days"), "1 day");
  EXPECT_EQ(Counted("2", "day", "days"), "2 days");
  EXPECT_EQ(Counted("0", "book", "books"), "0 books");
  EXPECT_EQ(Counted("11", "worker", "workers"), "11 workers");
  EXPECT_EQ(Counted("1.5", "day", "days"), "1.5 days");
  EXPECT_EQ(Counted("21", "man", "men"), "21 men");
}

}  // namespace
