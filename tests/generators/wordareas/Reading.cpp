/*
 * Turns the text of a question or an answer into exact numbers with their units and positions.
 * NumbersIn is the common scanner: Problem builds its list of measures from it, ReadAnswer splits
 * an answer into parts with it, and NumberFaults checks the written form of what it finds. Problem
 * first strips a closing statement of pi, then collects the measures and the clause that asks, and
 * its other methods search around a measure or in that clause. A missing length, pi or multiplier
 * throws Unclear, while an unreadable answer gives nullopt.
 */
#include "Reading.h"

#include <QRegularExpression>
#include <algorithm>

namespace wordareas_test {

namespace {

bool DigitAt(const QString& t, qsizetype k) {
  return k >= 0 && k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9');
}

// An empty piece never matches, so an empty group separator simply means that no digits are
// grouped.
bool At(const QString& t, qsizetype k, const QString& piece) {
  return !piece.isEmpty() && k >= 0 && t.mid(k, piece.size()) == piece;
}

// "1386.5" (digits with at most one point) as an exact number.
Exact FromPlain(const QString& plain) {
  const qsizetype point = plain.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? plain : plain.left(point);
  const QString frac = point < 0 ? QString() : plain.mid(point + 1);
  long long scale = 1;
  for (qsizetype k = 0; k < frac.size(); ++k) scale *= 10;
  // "1386.5" has scale 10 and becomes 13865/10; an empty whole part, as in ".5", counts as 0.
  return Exact((whole.isEmpty() ? 0 : whole.toLongLong()) * scale + frac.toLongLong(), scale);
}

// The area units stand before the lengths because Problem takes the first fit, and "cm" would also
// fit the start of "cm^2".
const QStringList kUnits = {"cm^2", "mm^2", "m^2", "cm", "mm", "m"};

// The statements of pi a question may end with, its decimals written with the decimal separator
// of the system, as every other number of the question is; the value each states.
struct PiStatement {
  QString text;
  Exact value;
};

std::vector<PiStatement> PiStatements(const Separators& seps) {
  return {
      {QStringLiteral(" [Take π = 3") + seps.decimal + QStringLiteral("14]."), Exact(314, 100)},
      {QStringLiteral(" [Take π = 3") + seps.decimal + QStringLiteral("142]."), Exact(3142, 1000)},
      {QStringLiteral(" [Take π = 22/7]."), Exact(22, 7)}};
}

}  // namespace

std::vector<Written> NumbersIn(const QString& t, const Separators& seps) {
  std::vector<Written> out;
  const QString& dec = seps.decimal;
  const QString& group = seps.group;
  qsizetype i = 0;
  while (i < t.size()) {
    const bool starts = DigitAt(t, i) || (At(t, i, dec) && DigitAt(t, i + dec.size()));
    // The 2 of "cm^2" is an exponent and not a number of its own; ReadAnswer relies on this when
    // it expects one number per part.
    if (!starts || DigitAt(t, i - 1) || (i > 0 && t[i - 1] == QLatin1Char('^'))) {
      ++i;
      continue;
    }
    qsizetype j = i;
    QString plain;
    while (DigitAt(t, j)) plain += t[j++];
    // Groups of three digits after the group separator belong to the whole part.
    while (!plain.isEmpty() && At(t, j, group) && DigitAt(t, j + group.size()) &&
           DigitAt(t, j + group.size() + 1) && DigitAt(t, j + group.size() + 2) &&
           !DigitAt(t, j + group.size() + 3)) {
      // With "," as the group separator "1,386" reads as 1386, but "1,38" and "1,3865" are not
      // joined, since a group has exactly three digits.
      plain += t.mid(j + group.size(), 3);
      j += group.size() + 3;
    }
    int decimals = 0;
    // A separator without a digit after it stays outside the number, so the full stop in "is 12."
    // is not swallowed.
    if (At(t, j, dec) && DigitAt(t, j + dec.size())) {
      plain += QLatin1Char('.');
      j += dec.size();
      while (DigitAt(t, j)) {
        plain += t[j++];
        ++decimals;
      }
    }
    out.push_back({FromPlain(plain), t.mid(i, j - i), i, j, decimals});
    i = j;
  }
  return out;
}

bool IsArea(const QString& unit) { return unit.endsWith(QStringLiteral("^2")); }

QString LengthUnit(const QString& unit) { return IsArea(unit) ? unit.left(unit.size() - 2) : unit; }

// Sorting the letters makes "BA" and "AB" the same segment.
QString SegmentName(const QString& letters) {
  QString s = letters;
  std::sort(s.begin(), s.end());
  return s;
}

Problem::Problem(const QString& question, const Separators& seps) : body(question), seps_(seps) {
  for (const PiStatement& statement : PiStatements(seps)) {
    if (!question.endsWith(statement.text)) continue;
    // Removed before the scan, so the numbers stating pi are not read as part of the question and
    // the asked clause ends where the question does.
    body = question.left(question.size() - statement.text.size());
    pi_ = statement.value;
  }
  for (const Written& w : NumbersIn(body, seps)) {
    qsizetype k = w.end;
    if (k < body.size() && body[k] == QChar(0x00B0)) continue;  // an angle
    // Both "5 cm" and "5-cm" are measures; the hyphen is kept with the measure to tell the two
    // apart.
    const bool hyphen = k < body.size() && body[k] == QLatin1Char('-');
    // A unit stuck to its number ("4.5cm") is no measure: the question would then miss a length.
    if (!(k < body.size() && (hyphen || body[k] == QLatin1Char(' ')))) continue;
    ++k;
    for (const QString& unit : kUnits) {
      const qsizetype after = k + unit.size();
      if (body.mid(k, unit.size()) != unit) continue;
      // Keeps "m" from matching the start of a longer word such as "metres".
      if (after < body.size() && body[after].isLetter()) continue;
      m.push_back({w.value, unit, hyphen, w.begin, w.end, after});
      break;
    }
  }
  const QString lower = body.toLower();
  qsizetype best = -1, length = 0;
  for (const QString phrase : {"find ", "what is ", "calculate ", "how many "}) {
    const qsizetype at = lower.lastIndexOf(phrase);
    // The last asking phrase wins: "Find" early in the text gives way to a later "What is". The
    // search is on lower case, but the clause is cut from body and keeps its capitals.
    if (at > best) best = at, length = phrase.size();
  }
  if (best >= 0) asked_ = body.mid(best + length);
}

Exact Problem::Pi() const {
  // Set before the check, so the need for pi is recorded even when the throw follows.
  usedPi_ = true;
  if (!pi_) throw Unclear(QStringLiteral("the question states no value of pi"));
  return *pi_;
}

const Measure& Problem::At(std::size_t i) const {
  if (i >= m.size()) throw Unclear(QStringLiteral("too few lengths in the question"));
  return m[i];
}

QString Problem::Since(std::size_t i) const {
  // Starts after the unit of the measure before, so the text returned belongs to measure i alone.
  const qsizetype from = i == 0 ? 0 : At(i - 1).unitEnd;
  return body.mid(from, At(i).begin - from);
}

QString Problem::Closest(std::size_t i, const QStringList& words) const {
  const qsizetype before = At(i).begin;
  QString found;
  qsizetype best = -1;
  for (const QString& w : words) {
    const qsizetype at = body.left(before).lastIndexOf(w);
    // The word that starts last before the number wins; when two start at the same place, the one
    // listed first stays.
    if (at > best) best = at, found = w;
  }
  return found;
}

QStringList Problem::SegmentsBefore(std::size_t i) const {
  // Anchored at the end, so the names must stand right before the number: "AB = DC = 5 cm" gives
  // "AB" and "CD" for that measure.
  static const QRegularExpression chain(QStringLiteral("((?:\\b[A-Z]{2} = )+)$"));
  const QRegularExpressionMatch match = chain.match(Since(i));
  QStringList names;
  if (!match.hasMatch()) return names;
  for (const QString& name : match.captured(1).split(QStringLiteral(" = "), Qt::SkipEmptyParts))
    names << SegmentName(name.trimmed());
  return names;
}

QString Problem::AskedHead() const {
  // The earliest stop cuts the clause: "the area of the square if" gives "the area". Without a
  // stop the whole clause is returned.
  qsizetype cut = asked_.size();
  for (const QString stop : {" of ", " if ", ",", "?", "."}) {
    const qsizetype at = asked_.indexOf(stop);
    if (at >= 0) cut = std::min(cut, at);
  }
  return asked_.left(cut);
}

QStringList Problem::AskedWords(const QStringList& words, bool headOnly) const {
  const QString clause = headOnly ? AskedHead() : asked_;
  std::vector<std::pair<qsizetype, QString>> found;
  for (const QString& w : words) {
    const qsizetype at = clause.indexOf(w);
    if (at >= 0) found.emplace_back(at, w);
  }
  // Sorting by position gives the words in the order the question uses them, not that of the list:
  // "the perimeter and area" yields "perimeter" before "area".
  std::sort(found.begin(), found.end());
  QStringList out;
  for (const auto& f : found) out << f.second;
  return out;
}

Exact Problem::Times() const {
  static const QRegularExpression times(QStringLiteral("(\\d+) times"));
  // Only the first such phrase counts: "3 times as long" gives 3.
  const QRegularExpressionMatch match = times.match(body);
  if (!match.hasMatch()) throw Unclear(QStringLiteral("no multiplier"));
  return Exact(match.captured(1).toLongLong());
}

std::optional<std::vector<Part>> ReadAnswer(const QString& answer, const Separators& seps) {
  QStringList pieces;
  for (const QString& part : answer.split(QStringLiteral("; ")))
    pieces << part.split(QStringLiteral(" by "));
  std::vector<Part> parts;
  for (const QString& piece : pieces) {
    const std::vector<Written> numbers = NumbersIn(piece, seps);
    // Each piece must be one number at its very start, followed by nothing or by a space and a
    // known unit. "3 cm by 4 cm" was split into two pieces above, so it passes.
    if (numbers.size() != 1 || numbers[0].begin != 0) return std::nullopt;
    const QString rest = piece.mid(numbers[0].end);
    if (rest.isEmpty()) {
      parts.push_back({numbers[0].value, QString()});
      continue;
    }
    if (!rest.startsWith(QLatin1Char(' ')) || !kUnits.contains(rest.mid(1))) return std::nullopt;
    parts.push_back({numbers[0].value, rest.mid(1)});
  }
  return parts;
}

namespace {

QString NumberFaults(const QString& text, const Separators& seps) {
  for (const Written& w : NumbersIn(text, seps)) {
    if (w.decimals > 2) return QStringLiteral("more than two decimals: ") + w.text;
    if (w.decimals > 0 && w.text.endsWith(QLatin1Char('0')))
      return QStringLiteral("a trailing zero: ") + w.text;
    // Reports "12." even where the point ends a sentence, so a number may not stand directly
    // before the decimal separator.
    if (At(text, w.end, seps.decimal)) return QStringLiteral("a trailing separator: ") + w.text;
  }
  static const QRegularExpression exponent(QStringLiteral("\\d[eE][-+]?\\d"));
  static const QRegularExpression words(QStringLiteral("\\b(nan|inf)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  // A digit must follow the dash, so the hyphen of "5-cm" is not reported.
  static const QRegularExpression minus(QStringLiteral("[-\u2013]\\s?\\d"));
  if (exponent.match(text).hasMatch()) return QStringLiteral("an exponent");
  if (words.match(text).hasMatch()) return QStringLiteral("nan or inf");
  if (minus.match(text).hasMatch()) return QStringLiteral("a minus sign");
  return {};
}

}  // namespace

QString ConventionFaults(const QString& question, const QString& answer, const Separators& seps) {
  if (question.isEmpty() || answer.isEmpty()) return QStringLiteral("an empty text");
  // Counted in UTF-8 bytes rather than characters; π alone takes two.
  if (question.toUtf8().size() > 244) return QStringLiteral("a question over 244 bytes");
  QString body = question;
  const qsizetype pis = question.count(QChar(0x03C0));
  if (pis > 1) return QStringLiteral("pi stated twice");
  if (pis == 1) {
    const auto statements = PiStatements(seps);
    const auto statement =
        std::find_if(statements.begin(), statements.end(),
                     [&](const PiStatement& s) { return question.endsWith(s.text); });
    if (statement == statements.end()) return QStringLiteral("pi not stated at the end");
    // The statement is left out of the number checks, because the three decimals of 3.142 would be
    // reported as a fault.
    body = question.left(question.size() - statement->text.size());
  }
  if (answer.contains(QChar(0x03C0))) return QStringLiteral("pi in the answer");
  if (QString f = NumberFaults(body, seps); !f.isEmpty()) return QStringLiteral("question: ") + f;
  if (QString f = NumberFaults(answer, seps); !f.isEmpty()) return QStringLiteral("answer: ") + f;
  const auto parts = ReadAnswer(answer, seps);
  if (!parts) return QStringLiteral("the answer is not \"number unit\" parts");
  // A single bare number is a valid answer, but with several parts each one needs its unit.
  if (parts->size() > 1)
    for (const Part& p : *parts)
      if (p.unit.isEmpty()) return QStringLiteral("a part of a two-part answer without unit");
  return {};
}

}  // namespace wordareas_test
