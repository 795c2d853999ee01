#include "render/AnswerDraw.h"

#include <algorithm>

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/FractionTerms.h"
#include "render/PrintSumCodes.h"
#include "render/SumLayout.h"

namespace render {

using namespace Module1;
using platform::InStr;
using platform::NthField;
using platform::Trim;
using printsum::LeadingIndex;
using printsum::SplitIndex;

namespace {

const QString kCaret = QStringLiteral("^");

int Width(platform::Graphics& g, const QString& t) { return Px(g.StringWidth(t)); }

void Size(platform::Graphics& g, double size, bool italic = false) {
  g.TextFont = QStringLiteral("Times");
  g.TextSize = size;
  g.Italic = italic;
}

// An expression in indices: coefficient and letters italic, each index upright, 2 sizes smaller
// and 3 pixels higher, right after its letter.
void Indices(platform::Graphics& g, int i, int ax, int y) {
  const QString a = Ans1[i];
  int off = 0;
  const QString f1 = NthField(a, kCaret, 1);
  Size(g, 12, true);
  Put(g, f1, ax + off, y);
  off = After(g, off, f1, 1);
  QString letters;
  for (int f = 2; f <= 3; ++f) {
    const LeadingIndex idx = SplitIndex(NthField(a, kCaret, f));
    if (f == 3 && !letters.isEmpty()) {
      Size(g, 12, true);
      off = After(g, off, letters, 1);
    }
    letters = idx.rest;
    const QString index = (idx.value == 0 || idx.value == 1) ? QString() : idx.text;
    Size(g, 10);
    Put(g, index, ax + off, y - 3);
    off = After(g, off, index, 0);
    Size(g, 12, true);
    Put(g, letters, ax + off, y);
  }
  const QString last = NthField(a, kCaret, 4);
  if (!letters.isEmpty()) {
    Size(g, 12, true);
    off = After(g, off, letters, 1);
  }
  Size(g, 10);
  if (last != QStringLiteral("1")) Put(g, last, ax + off, y - 3);
  g.Italic = false;
}

void AlgebraicFraction(platform::Graphics& g, int i, int ax, int y) {
  // Drawn trimmed from a copy: drawing the key never changes the worksheet.
  if (Ans2[i] == QStringLiteral("1") || Trim(Ans1[i]) == QStringLiteral("0")) {
    Put(g, Trim(Ans1[i]), ax, y);
    return;
  }
  int fx = ax;
  if (!tq1[i].isEmpty()) {
    g.DrawString(tq1[i], ax, y);
    fx = ax + TextEnd(g, tq1[i]);
  }
  Size(g, 9);
  const int h = Px((g.StringWidth(Ans1[i]) - g.StringWidth(Ans2[i])) / 2);
  g.Underline = true;
  Put(g, Ans1[i], fx, y - 5);
  g.Underline = false;
  Put(g, Ans2[i], fx + h, y + 4);
}

void Fraction(platform::Graphics& g, int i, int ax, int y) {
  const QString a = Ans1[i];
  if (InStr(a, QStringLiteral("/")) == 0) {
    Put(g, a, ax, y);
    return;
  }
  const QString slash = QStringLiteral("/");
  const QString whole = NthField(a, slash, 1);
  QString num = NthField(a, slash, 2);
  const QString den = NthField(a, slash, 3);
  Put(g, whole, ax, y);
  const int off = TextEnd(g, whole);
  Size(g, 9);
  const auto W = [&g](const QString& t) { return double(Width(g, t)); };
  num = WidenNumerator(num, den, W);
  const int wN = Width(g, num);
  const int wD = Width(g, den);
  const int s = wD < wN ? Px((wN - wD) / 2.0) : 0;
  g.Underline = true;
  Put(g, num, ax + off, y - 5);
  g.Underline = false;
  Put(g, den, ax + off + s, y + 4);
}

// A word problem's answer set at `size`: its text, each "^2" or "^3" of a unit a digit 2 sizes
// smaller and raised in step with the size (3 pixels at 12), right after its unit. Returns where
// its ink ends, from ax; draws only when `draw` is set, so that measuring walks as drawing does.
double WordAnswer(platform::Graphics& g, const QString& a, int ax, int y, int size, bool draw) {
  const int small = size - 2;
  const int raise = platform::Round(3.0 * size / 12);
  double ink = 0;
  const auto put = [&](const QString& t, int dx, int ty) {
    if (draw) Put(g, t, ax + dx, ty);
    if (!t.isEmpty()) ink = std::max(ink, dx + g.InkRight(t));
  };
  Size(g, size);
  if (InStr(a, kCaret) == 0) {
    put(a, 0, y);
    return ink;
  }
  const QString f1 = NthField(a, kCaret, 1);
  put(f1, 0, y);
  int off = TextEnd(g, f1);
  const LeadingIndex second = SplitIndex(NthField(a, kCaret, 2));
  Size(g, small);
  put(second.text, off, y - raise);
  off = Px(off + g.StringWidth(second.text));
  Size(g, size);
  put(second.rest, off, y);
  const LeadingIndex third = SplitIndex(NthField(a, kCaret, 3));
  if (third.value != 0) {
    off = PxEnd(off + g.StringWidth(second.rest));
    Size(g, small);
    put(third.text, off, y - raise);
  }
  return ink;
}

// Drawn at 12 when its ink ends within `room` (or no room is given), else in the largest smaller
// whole size at which it does, but not below 8, where it would no longer read on paper.
void WordProblem(platform::Graphics& g, int i, int ax, int y, double room) {
  constexpr int kSmallest = 8;
  const QString& a = Ans1[i];
  int size = 12;
  if (room > 0)
    while (size > kSmallest && WordAnswer(g, a, 0, 0, size, false) > room) --size;
  WordAnswer(g, a, ax, y, size, true);
}

}  // namespace

void DrawAnswer(platform::Graphics& g, int i, int x, int y, bool numbered, double room) {
  if (i < 0 || i >= kSlots) return;
  const int code = Topic[i];
  if (code <= 0) return;
  SetTimes12(g);
  const int ax = x + kAnswerIndent;
  const auto label = [&] {
    if (numbered) g.DrawString(platform::CStr(i) + QStringLiteral(". "), x, y);
  };
  switch (code) {
    case 2: {
      label();
      Put(g, Ans1[i], ax, y);
      const int d1 = TextEnd(g, sd1[i]);
      const int d2 = TextEnd(g, sd2[i]);  // sd2 holds blanks where the first exponent stands
      Size(g, 10);
      Put(g, APow1[i], ax + d1, y - 2);
      Put(g, APow2[i], ax + d2, y - 2);
      break;
    }
    case 3: {
      label();
      Put(g, Ans2[i], ax, y);
      // Ans2 holds two blanks where each exponent stands, so the text in front of the second
      // exponent is the first part, those two blanks and the second part, as Ans2 draws them.
      const int d1 = TextEnd(g, Asp[1][i]);
      const int d2 = TextEnd(g, Asp[1][i] + QStringLiteral("  ") + Asp[2][i]);
      Size(g, 10);
      Put(g, AnsIndx[1][i], ax + d1, y - 2);
      Put(g, AnsIndx[2][i], ax + d2, y - 2);
      break;
    }
    case 4: {
      QString s = Ans1[i];
      // A squared bracket is written "(...)^2" at the end: the bracket, then a raised 2.
      if (InStr(s, kCaret) > 0) {
        s = NthField(s, kCaret, 1);
        const int d = TextEnd(g, s);
        Size(g, 10);
        g.DrawString(QStringLiteral("2"), ax + d, y - 2);
        Size(g, 12);
      }
      label();
      Put(g, s, ax, y);
      break;
    }
    case 5:
    case 9: {
      label();
      const QString sign = sd2[i];
      if (code == 9 && (sign == QStringLiteral("^") || sign == QStringLiteral("#"))) {
        // A sign of two strokes: the sign over an en dash, in the gap the blanks leave.
        const int w = Width(g, QStringLiteral("x "));
        Size(g, 10);
        g.DrawString(sign == QStringLiteral("^") ? QStringLiteral(">") : QStringLiteral("<"),
                     ax + w, y - 2);
        g.DrawString(QStringLiteral("\u2013"), ax + w, y + 2);
        Size(g, 12);
        g.DrawString(QStringLiteral("x    ") + Ans1[i], ax, y);
      } else if (code == 9) {
        g.DrawString(QStringLiteral("x ") + sign + QStringLiteral(" ") + Ans1[i], ax, y);
      } else {
        g.DrawString(QStringLiteral("x = ") + Ans1[i], ax, y);
      }
      break;
    }
    case 6:
      label();
      g.DrawString(QStringLiteral("x = ") + Ans1[i] + QStringLiteral("; y = ") + Ans2[i], ax, y);
      break;
    case 7:
      label();
      g.DrawString(Ans1[i] == Ans2[i]
                       ? QStringLiteral("x = ") + Ans1[i]
                       : QStringLiteral("x = ") + Ans1[i] + QStringLiteral(" or ") + Ans2[i],
                   ax, y);
      break;
    case 8:
      label();
      Indices(g, i, ax, y);
      break;
    case 10:
      label();
      AlgebraicFraction(g, i, ax, y);
      break;
    case 11:
      label();
      Fraction(g, i, ax, y);
      break;
    case 14: {
      const int w = TextEnd(g, Ans1[i]);
      label();
      Put(g, Ans1[i], ax, y);
      Size(g, 10);
      Put(g, APow1[i], ax + w, y - 3);
      break;
    }
    default:
      label();
      if (code >= 19)
        WordProblem(g, i, ax, y, room);
      else
        Put(g, Ans1[i], ax, y);  // 1, 12, 13, 15 ... 18: the answer as it stands
      break;
  }
  g.Italic = false;
  g.Underline = false;
}

}  // namespace render
