#include <utility>

#include "generators/Duplicate.h"
#include "generators/Redraw.h"
#include "generators/quadratics/AnswerText.h"
#include "generators/quadratics/Quadratics.h"
#include "generators/quadratics/Simultaneous.h"
#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace generators {

namespace quadratics {

namespace {

const QString kEnDash = QStringLiteral("\u2013");

// Whether two equations read the same when every en dash counts as a hyphen-minus. Compared in
// place: the repeat test runs it against every earlier sum, attempt after attempt.
bool SameDashless(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  const auto plain = [](QChar c) { return c == kEnDash[0] ? QChar(u'-') : c; };
  for (qsizetype k = 0; k < a.size(); ++k)
    if (plain(a[k]) != plain(b[k])) return false;
  return true;
}

}  // namespace

QString EquationText(double a, double b, double c) {
  using platform::CStr;
  QString t = CStr(a) + "x " + (b >= 0 ? "+" + CStr(b) : CStr(b)) + "y =" + CStr(c);
  for (const auto& [find, with] : {std::pair<const char*, const char*>{"-1x", "-x"},
                                   {"+1y", "+y"},
                                   {"-1y", "-y"},
                                   {" -", " - "},
                                   {" +", " + "},
                                   {" =", " = "}})
    t = platform::ReplaceAll(t, find, with);
  if (platform::Left(t, 2) == "1x") t = platform::Mid(t, 2);
  return t;
}

void DrawSecondEquations(const std::function<void()>& drawSecond) {
  DrawNewSum(drawSecond, [] {
    // Earlier pairs are stored with en dashes, the new one still has hyphen-minus signs.
    return IsDuplicateSum(SameSum([](int earlier, int current) {
      const QString &q = Module1::Q[current], &q1 = Module1::Q1[current];
      const QString &e = Module1::Q[earlier], &e1 = Module1::Q1[earlier];
      return (SameDashless(q, e) && SameDashless(q1, e1)) ||
             (SameDashless(q, e1) && SameDashless(q1, e));
    }));
  });
}

}  // namespace quadratics

void GetSums6() {
  const int n = Module1::N;
  if (MakesNoSum(Module1::Level < 1 || Module1::Level > 2)) return;
  Module1::V1[n] = "x";
  if (Module1::Level == 1)
    L6AverageSums();
  else
    L6ChallengingSums();
  if (LastSumResult() != SumResult::Made) return;  // the caller clears the slot
  Module1::Ans1[n] = quadratics::AnswerText(Module1::Ans1d[n]);
  Module1::Ans2[n] = quadratics::AnswerText(Module1::Ans2d[n]);
  Module1::Q[n] = platform::ReplaceAll(Module1::Q[n], "-", quadratics::kEnDash);
  Module1::Q1[n] = platform::ReplaceAll(Module1::Q1[n], "-", quadratics::kEnDash);
}

}  // namespace generators
