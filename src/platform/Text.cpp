/*
 * Puts 1-based string routines on top of QString's 0-based ones, shifting positions by one on the
 * way in and out. Starts before the text are moved to its beginning, and other arguments out of
 * range give an empty text or 0. Characters and CutPoint instead work on grapheme boundaries, with
 * 0-based unit positions. Arguments are never changed; each result is a new value.
 */
#include "platform/Text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

QString Left(const QString& s, int n) {
  // QString::left takes a negative count as the whole text, so it must not get that far.
  if (n <= 0) return {};
  return s.left(n);
}

QString Right(const QString& s, int n) {
  if (n <= 0) return {};
  return s.right(n);
}

QString Mid(const QString& s, int start) {
  // A start before the first character reads from the first one.
  if (start < 1) start = 1;
  if (start > s.size()) return {};
  return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int len) {
  // A negative length would make QString::mid read to the end of the text.
  if (len <= 0) return {};
  // Moving the start leaves len as it is: Mid("abcde", -1, 2) gives "ab".
  if (start < 1) start = 1;
  if (start > s.size()) return {};
  return s.mid(start - 1, len);
}

int Len(const QString& s) { return int(s.size()); }

int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }

int InStr(int start, const QString& s, const QString& find) {
  // An empty search text is never found: callers loop "while InStr(...) > 0".
  if (find.isEmpty()) return 0;
  if (start < 1) start = 1;
  if (start > s.size()) return 0;
  // The result counts from the beginning of s, not from start: InStr(3, "abcabc", "b") is 5.
  const auto at = s.indexOf(find, start - 1);
  return at < 0 ? 0 : int(at) + 1;
}

QString NthField(const QString& s, const QString& sep, int n) {
  if (n < 1) return {};
  if (sep.isEmpty()) return n == 1 ? s : QString();
  qsizetype from = 0;
  // Each pass moves from just past one more separator. For field 2 of "a^2b^3" split at "^", from
  // becomes 2, the next separator is at 4, and the field is "2b".
  for (int field = 1; field < n; ++field) {
    const auto at = s.indexOf(sep, from);
    if (at < 0) return {};
    from = at + sep.size();
  }
  const auto end = s.indexOf(sep, from);
  return end < 0 ? s.mid(from) : s.mid(from, end - from);
}

int CountFields(const QString& s, const QString& sep) {
  // Consistent with NthField: a text without the separator, even an empty one, is one field.
  if (sep.isEmpty()) return 1;
  return int(s.count(sep)) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with) {
  if (find.isEmpty()) return s;
  const auto at = s.indexOf(find);
  if (at < 0) return s;
  QString out = s;
  out.replace(at, find.size(), with);
  return out;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& with) {
  if (find.isEmpty()) return s;
  // Built piece by piece so that an inserted text is never searched again.
  QString out;
  qsizetype from = 0;
  for (;;) {
    const auto at = s.indexOf(find, from);
    if (at < 0) break;
    out += QStringView(s).mid(from, at - from);
    out += with;
    // Continues after the match in s, not in out: "aaa" with "aa" replaced by "a" gives "aa",
    // which is not replaced again.
    from = at + find.size();
  }
  out += QStringView(s).mid(from);
  return out;
}

QString LTrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  auto n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

QString Trim(const QString& s) { return s.trimmed(); }

QString Chr(int code) {
  if (code < 0 || code > 0x10FFFF) return {};
  // A code above 0xFFFF becomes a surrogate pair, so Len of the result is 2; Asc joins the pair
  // into one code again.
  const char32_t c = char32_t(code);
  return QString::fromUcs4(&c, 1);
}

int Asc(const QString& s) {
  if (s.isEmpty()) return 0;
  if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
    return int(QChar::surrogateToUcs4(s[0], s[1]));
  // Half a surrogate pair standing alone gives its own unit value.
  return s[0].unicode();
}

QString Uppercase(const QString& s) { return s.toUpper(); }
QString Lowercase(const QString& s) { return s.toLower(); }

QStringList Characters(const QString& s) {
  QStringList out;
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
  qsizetype start = 0;
  // The finder returns -1 once it has passed the last boundary, which ends the loop, also for an
  // empty text.
  for (qsizetype end = f.toNextBoundary(); end > 0; end = f.toNextBoundary()) {
    out << s.mid(start, end - start);
    start = end;
  }
  return out;
}

qsizetype CutPoint(const QString& s, qsizetype pos) {
  pos = std::clamp<qsizetype>(pos, 0, s.size());
  if (pos > 0 && s[pos - 1].isHighSurrogate()) --pos;
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
  f.setPosition(pos);
  if (f.isAtBoundary()) return pos;
  // Reached only inside a character: with "e", a combining accent and "x", pos 1 goes back to 0,
  // while pos 2 was already a boundary.
  const qsizetype previous = f.toPreviousBoundary();
  return previous < 0 ? 0 : previous;
}

}  // namespace platform
