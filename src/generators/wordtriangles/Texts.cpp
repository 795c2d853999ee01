/*
 * Turns drawn numbers into the texts of a question and its answer. A value is formatted by a size
 * rule or AngleText, can be tested again through ReadBack, and then gets its unit from Cm, M or
 * Deg. Fill puts the given numbers into a phrasing and Write stores both texts. SideFromAngle runs
 * this whole path for a triangle's side.
 */
#include "generators/wordtriangles/Texts.h"

#include <algorithm>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::wordtriangles {

namespace {
constexpr double kPi = 3.141592653589793;
}

double Radians(double degrees) { return degrees * kPi / 180; }

double Degrees(double radians) { return radians * 180 / kPi; }

bool Within(double lo, double v, double hi) { return lo < v && v < hi; }

QString SizeRule(double v, const char* wide) {
  // The pattern is chosen before rounding, so 9.9996 takes "#.###" although it shows as 10.
  return platform::Format(v, QString::fromLatin1(v < 1 ? "#.####" : v < 10 ? "#.###" : wide));
}

QString SizeRuleTo100(double v, const char* top) {
  return v < 100 ? SizeRule(v, "##.##") : platform::Format(v, QString::fromLatin1(top));
}

QString AngleText(double degrees) { return platform::Format(degrees, QStringLiteral("#,###.#")); }

double ReadBack(const QString& formatted) { return platform::CDbl(formatted); }

QString Cm(const QString& formatted) {
  return TrimTrailingDecPt(formatted) + QStringLiteral(" cm");
}

QString M(const QString& formatted) { return TrimTrailingDecPt(formatted) + QStringLiteral(" m"); }

QString Deg(const QString& formatted) { return TrimTrailingDecPt(formatted) + QStringLiteral("°"); }

QString S(int v) { return platform::Str(v); }

QString S(double v) { return platform::Str(v); }

QString Fill(const char* phrasing, std::initializer_list<std::pair<const char*, QString>> values) {
  const QString text = QString::fromUtf8(phrasing);
  QString out;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype open = text.indexOf(QLatin1Char('{'), at);
    // Without an opening brace close becomes -1 too, so one test ends the loop for that case and
    // for an unclosed brace; the rest is added after the loop.
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
    if (close < 0) break;
    out += text.mid(at, open - at);
    const QString name = text.mid(open + 1, close - open - 1);
    const auto* found = std::find_if(values.begin(), values.end(),
                                     [&](const auto& v) { return name == QLatin1String(v.first); });
    out += found != values.end() ? found->second : text.mid(open, close - open + 1);
    // The search goes on in the template, not in the output, so braces inside an inserted value
    // are not expanded.
    at = close + 1;
  }
  return out + text.mid(at);
}

void Write(const QString& question, const QString& answer) {
  // Both texts use the same index, so a second call with the same N replaces the pair.
  Module1::Q[Module1::N] = question;
  Module1::Ans1[Module1::N] = answer;
}

QString CmLength(double v) { return Cm(platform::Format(v, QStringLiteral("#,###.##"))); }

void SideFromAngle(double (*ratio)(double), int low, int high, bool multiply, const char* side,
                   const char* angle, const std::array<const char*, 3>& phrasings) {
  platform::Random r;
  int given = 0;
  double a = 0;
  QString x;
  do {
    given = r.InRange(low, high);
    a = r.InRange(90, 810) / 10.0;
    const double value = ratio(Radians(a));
    // A side of 1 with 9.0° and the tangent gives 0.1584, which is drawn again.
    x = SizeRule(multiply ? given * value : given / value, "#,###.##");
  } while (ReadBack(x) <= 0.2);
  Write(Fill(Pick(r, phrasings), {{side, S(given)}, {angle, S(a)}}), Cm(x));
}

}  // namespace generators::wordtriangles
