#pragma once
// The evaluator's own reading of a perimeter or area problem: the numbers of a text with the
// system's separators, the lengths and areas a question states with their units and the words
// around them, the value of pi it states, the named segments of a figure, and an answer read
// back as its parts. Nothing here uses the generators' code.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "generators/support/Rational.h"

namespace wordareas_test {

using Exact = exact::Rational;
using exact::Floor;
using exact::Rounded;
using exact::RoundedSqrt;

struct Separators {
  QString decimal = ".", group = ",";
};

// A question the evaluator cannot read, or one that breaks a rule of its figure.
struct Unclear : std::runtime_error {
  explicit Unclear(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A number written in a text, as the text shows it.
struct Written {
  Exact value;
  QString text;
  qsizetype begin = 0, end = 0;
  int decimals = 0;  // digits after the decimal separator
};
// Every number of the text, left to right (a digit after "^" is an exponent, not a number).
std::vector<Written> NumbersIn(const QString& text, const Separators& seps);

// A length or an area the question states: a number followed by a unit, after a blank or a
// hyphen ("20-cm square tiles").
struct Measure {
  Exact value;
  QString unit;  // "cm", "m", "mm", "cm^2", "m^2", "mm^2"
  bool hyphen = false;
  qsizetype begin = 0, end = 0;  // the number; end of the unit is unitEnd
  qsizetype unitEnd = 0;
};

bool IsArea(const QString& unit);
QString LengthUnit(const QString& unit);  // "cm^2" -> "cm"

class Problem {
 public:
  Problem(const QString& question, const Separators& seps);

  QString body;  // the question without its statement of pi
  std::vector<Measure> m;

  // The stated value of pi; reading it marks the question as one that needs it.
  Exact Pi() const;
  bool StatesPi() const { return pi_.has_value(); }
  bool UsedPi() const { return usedPi_; }

  bool Has(const QString& words) const { return body.contains(words); }
  const Measure& At(std::size_t i) const;
  // The text between the previous measure's unit (or the start) and measure i.
  QString Since(std::size_t i) const;
  // Of the words, the one whose last occurrence before measure i is the latest ("" if none).
  QString Closest(std::size_t i, const QStringList& words) const;
  // The segment names ("AB", or "AB" and "CD" in "AB = CD = 5 cm") written just before measure
  // i, normalised (letters in order).
  QStringList SegmentsBefore(std::size_t i) const;
  // The asking clause: what follows the last "find"/"Find"/"What is"/"Calculate" ...; Head() cuts
  // it at the first " of ", " if ", ",", "." or "?".
  QString Asked() const { return asked_; }
  QString AskedHead() const;
  // Of the words, those the asking clause names, in the order it names them.
  QStringList AskedWords(const QStringList& words, bool headOnly = true) const;
  // The multiplier of "3 times".
  Exact Times() const;

 private:
  std::optional<Exact> pi_;
  mutable bool usedPi_ = false;
  QString asked_;
  Separators seps_;
};

// A segment's name with its letters in order, so "DA" and "AD" are one segment.
QString SegmentName(const QString& letters);

// An answer's parts ("36 cm; 77 cm^2", "90 cm by 18 cm", "384"): nothing when a part is not a
// number, optionally followed by a blank and a unit.
struct Part {
  Exact value;
  QString unit;  // "" for a bare count
};
std::optional<std::vector<Part>> ReadAnswer(const QString& answer, const Separators& seps);

// The text conventions every question and answer keeps (an empty result means none is broken):
// numbers with at most two decimals, no trailing zero or separator, no exponent, "nan", "inf"
// or minus; pi stated once, at the end, in one of the three forms; an answer of unit parts
// joined by "; "; a question of at most 244 bytes in UTF-8.
QString ConventionFaults(const QString& question, const QString& answer, const Separators& seps);

}  // namespace wordareas_test
