/*
 * Fixes how the text functions count, search, split, replace and cut, with exact results for
 * ordinary and out-of-range arguments. Left, Right, Mid and InStr work with positions or counts of
 * characters starting at 1, so InStr can use 0 for "not found". CutPoint works with UTF-16 units
 * starting at 0 and moves a position back to the start of the character that holds it. The
 * functions are called on plain values with no setup, so the tests do not depend on each other.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace platform;

namespace {

// The program's symbols must each count as one character.
const QString kSum = QStringLiteral("3 ÷ π – 5°");

// The positions in kSum are: 3 at 1, ÷ at 3, π at 5, the dash at 7, 5 at 9 and the degree sign at
// 10, with spaces at the even places between.
TEST(Text, PositionsAreOneBasedAndCountCharacters) {
  EXPECT_EQ(Len(kSum), 10);
  EXPECT_EQ(Len(QString()), 0);

  struct Case {
    QString got, want;
  };
  // Arguments out of range do not fail. A count of zero or less gives an empty text, and one past
  // the end gives what is there. A start of 0 is taken as 1 without shortening the count, so
  // Mid(kSum, 0, 2) still gives two characters.
  const Case cases[] = {
      {Left(kSum, 3), QStringLiteral("3 ÷")},
      {Left(kSum, 0), QString()},
      {Left(kSum, -2), QString()},
      {Left(kSum, 99), kSum},
      {Right(kSum, 2), QStringLiteral("5°")},
      {Right(kSum, 0), QString()},
      {Right(kSum, 99), kSum},
      {Mid(kSum, 5, 1), QStringLiteral("π")},
      {Mid(kSum, 7, 3), QStringLiteral("– 5")},
      {Mid(kSum, 9), QStringLiteral("5°")},
      {Mid(kSum, 10, 5), QStringLiteral("°")},
      {Mid(kSum, 11), QString()},
      {Mid(kSum, 3, 0), QString()},
      {Mid(kSum, 0, 2), QStringLiteral("3 ")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  EXPECT_EQ(InStr(kSum, QStringLiteral("–")), 7);
  EXPECT_EQ(InStr(kSum, QStringLiteral("°")), 10);
  EXPECT_EQ(InStr(kSum, QStringLiteral(" ")), 2);
  // The search starts at position 3, but the result still counts from the beginning of the text:
  // 4, not 2.
  EXPECT_EQ(InStr(3, kSum, QStringLiteral(" ")), 4);
  EXPECT_EQ(InStr(8, kSum, QStringLiteral("–")), 0);
  EXPECT_EQ(InStr(kSum, QStringLiteral("x")), 0);
  EXPECT_EQ(InStr(QStringLiteral("aXb"), QStringLiteral("x")), 0);  // case counts
  EXPECT_EQ(InStr(kSum, QString()), 0);  // an empty search never "finds", so loops end
}

// Two separators in a row enclose an empty field, so field 2 of "a  b" is empty and "b" is field
// 3. A field number of 0 or past the last also gives an empty text, so the result alone does not
// tell a missing field from an empty one; CountFields does.
TEST(Text, FieldsKeepEmptyFieldsAndTheWholeTextWithoutSeparator) {
  struct Case {
    QString text, sep;
    int n;
    QString want;
  };
  const Case cases[] = {
      {QStringLiteral("a  b"), QStringLiteral(" "), 1, QStringLiteral("a")},
      {QStringLiteral("a  b"), QStringLiteral(" "), 2, QString()},
      {QStringLiteral("a  b"), QStringLiteral(" "), 3, QStringLiteral("b")},
      {QStringLiteral("a  b"), QStringLiteral(" "), 4, QString()},
      {QStringLiteral("x^2"), QStringLiteral("^"), 2, QStringLiteral("2")},
      {QStringLiteral("abc"), QStringLiteral("^"), 1, QStringLiteral("abc")},
      {QStringLiteral("abc"), QStringLiteral("^"), 2, QString()},
      {QStringLiteral("1 x 2 ÷ 3 x 4"), QStringLiteral(" x "), 2, QStringLiteral("2 ÷ 3")},
      {QStringLiteral("1 x 2 ÷ 3 x 4"), QStringLiteral(" x "), 3, QStringLiteral("4")},
      {QStringLiteral("a*b*"), QStringLiteral("*"), 3, QString()},
      {QStringLiteral("a*b"), QStringLiteral("*"), 0, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NthField(c.text, c.sep, c.n), c.want) << c.text.toStdString() << " field " << c.n;

  EXPECT_EQ(CountFields(QStringLiteral("a  b"), QStringLiteral(" ")), 3);
  // The count is the number of separators plus one, so the separator at the end adds an empty
  // third field.
  EXPECT_EQ(CountFields(QStringLiteral("a*b*"), QStringLiteral("*")), 3);
  EXPECT_EQ(CountFields(QStringLiteral("abc"), QStringLiteral("^")), 1);
}

TEST(Text, ReplaceFirstOrAllWithoutSearchingInsertedText) {
  // Replace changes the first match and leaves the second "-" as it is.
  EXPECT_EQ(Replace(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral(" – ")),
            QStringLiteral("a – b-c"));
  EXPECT_EQ(Replace(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y")),
            QStringLiteral("abc"));
  // The inserted "aa" is not searched again, so this ends, and pieces do not overlap.
  EXPECT_EQ(ReplaceAll(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")),
            QStringLiteral("aaaaaa"));
  // Matching runs from the left and goes on after each match: "aa", "aa" and a single "a" left
  // over give "bba".
  EXPECT_EQ(ReplaceAll(QStringLiteral("aaaaa"), QStringLiteral("aa"), QStringLiteral("b")),
            QStringLiteral("bba"));
  EXPECT_EQ(ReplaceAll(QStringLiteral("1 + -2 + -3"), QStringLiteral("+ -"), QStringLiteral("–")),
            QStringLiteral("1 –2 –3"));
  // An empty search text would match at every position, so it leaves the text unchanged.
  EXPECT_EQ(ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")),
            QStringLiteral("abc"));
}

TEST(Text, TrimCaseAndCharacterCodes) {
  // The tab at the end goes as well as the spaces, while the inner spaces stay.
  EXPECT_EQ(Trim(QStringLiteral("  a  b \t")), QStringLiteral("a  b"));
  EXPECT_EQ(LTrim(QStringLiteral("  a b  ")), QStringLiteral("a b  "));
  EXPECT_EQ(RTrim(QStringLiteral("  a b  ")), QStringLiteral("  a b"));
  EXPECT_EQ(RTrim(QStringLiteral("   ")), QString());
  EXPECT_EQ(Uppercase(QStringLiteral("abc π")), QStringLiteral("ABC Π"));
  EXPECT_EQ(Lowercase(QStringLiteral("ABC Π")), QStringLiteral("abc π"));

  EXPECT_EQ(Asc(QStringLiteral("π")), 0x3C0);
  EXPECT_EQ(Asc(QStringLiteral("–x")), 0x2013);
  EXPECT_EQ(Asc(QString()), 0);
  EXPECT_EQ(Chr(0xB0), QStringLiteral("°"));
  EXPECT_EQ(Chr(65) + Chr(13), QStringLiteral("A\r"));
  // 0x1D465 does not fit in one UTF-16 unit, so Chr must write a surrogate pair and Asc must join
  // the pair again.
  for (int code : {9, 0xF7, 0x2013, 0x1D465}) EXPECT_EQ(Asc(Chr(code)), code);
}

// A text is cut between characters only: an emoji or a mathematical letter or digit is two
// UTF-16 units, a letter with its mark or a flag several, and each is one character.
TEST(Text, CharactersAreWholeAndCutsFallBetweenThem) {
  const QString emoji = QStringLiteral("\U0001F600");           // 😀
  const QString zero = QStringLiteral("\U0001D7CE");            // 𝟎
  const QString x = QStringLiteral("\U0001D465");               // 𝑥
  // The escape keeps the letter and its mark as two code points; a single precomposed é would not
  // show that they are held together.
  const QString accented = QStringLiteral("e\u0301");           // é as e and its mark
  const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");  // a flag, two letters of four units
  struct Case {
    const char* name;
    QString text;
    QStringList characters;
  };
  const Case cases[] = {
      {"empty", QString(), {}},
      {"plain", QStringLiteral("ab"), {QStringLiteral("a"), QStringLiteral("b")}},
      {"one emoji", emoji, {emoji}},
      {"mathematical digit", zero, {zero}},
      {"letter before an emoji", QStringLiteral("a") + emoji, {QStringLiteral("a"), emoji}},
      {"emoji before a letter", emoji + QStringLiteral("a"), {emoji, QStringLiteral("a")}},
      {"letter with its mark", accented + x, {accented, x}},
      {"flag", flag + QStringLiteral("–"), {flag, QStringLiteral("–")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Characters(c.text), c.characters);
    // At every unit position the cut point is the start of the character holding it.
    qsizetype start = 0;
    for (const QString& ch : c.characters) {
      // In "a" followed by an emoji, the emoji holds units 1 and 2, so positions 1 and 2 both give
      // 1, and a cut there drops the emoji whole.
      for (qsizetype k = 0; k < ch.size(); ++k) EXPECT_EQ(CutPoint(c.text, start + k), start);
      start += ch.size();
    }
    // The end of a text made of whole characters is itself a valid cut point.
    EXPECT_EQ(CutPoint(c.text, c.text.size()), c.text.size());
  }
  // A high surrogate whose other half is already gone is half a character.
  const QString half = QStringLiteral("ab") + emoji.left(1);
  // The text has three units and the last is a lone high surrogate, so even the end moves back to
  // 2. A position past the end is treated like the end, and a negative one gives 0.
  EXPECT_EQ(CutPoint(half, half.size()), 2);
  EXPECT_EQ(CutPoint(half, 99), 2);
  EXPECT_EQ(CutPoint(half, -1), 0);
}

}  // namespace
