/*
 * Turns a problem's numbers into its finished question and answer. One pattern is drawn, its named
 * gaps are filled with number texts made beforehand, and both results go into the slot that
 * Module1::N selects. The rounding helpers share their patterns with the number texts, so later
 * arithmetic works on the figures shown.
 */
#include "generators/wordround/Phrasing.h"

#include <cmath>

#include "generators/common/NumberTexts.h"
#include "model/Module1.h"
#include "platform/Numbers.h"

namespace generators::wordround {

namespace {

// Replaces every occurrence of each name; a name without a text stays in the output, braces
// included. The pattern is read as UTF-8 because the questions contain π.
QString Fill(const char* pattern, const Texts& texts) {
  QString out = QString::fromUtf8(pattern);
  for (const auto& [name, text] : texts)
    out.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), text);
  return out;
}

}  // namespace

void WriteProblem(platform::Random& random, std::span<const Phrasing> phrasings,
                  const Texts& texts) {
  const Phrasing& p = phrasings[random.InRange(1, int(phrasings.size())) - 1];
  const int n = Module1::N;
  Module1::Q[n] = PiStatedWithDecPt(Fill(p.question, texts));
  Module1::Ans1[n] = Fill(p.answer, texts);
}

void WriteProblem(platform::Random& random, std::span<const char* const> questions,
                  const char* answer, const Texts& texts) {
  const char* question = questions[random.InRange(1, int(questions.size())) - 1];
  const int n = Module1::N;
  Module1::Q[n] = PiStatedWithDecPt(Fill(question, texts));
  Module1::Ans1[n] = Fill(answer, texts);
}

QString Whole(int value) { return platform::Str(value); }

QString Length(double value) { return platform::Str(value); }

QString Measure(double value) { return FormatTrim(value, QStringLiteral("#,###.##")); }

QString StatedWhole(double value) { return platform::Format(value, QStringLiteral("#,###")); }

double TwoDecimals(double value) { return RoundByFormat(value, QStringLiteral("###.##")); }

double AsStated(double value) { return RoundByFormat(value, QStringLiteral("#,###")); }

double CubeRoot(double value) { return std::pow(value, 0.3333333333333333); }

}  // namespace generators::wordround
