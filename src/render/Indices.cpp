#include "render/Indices.h"

#include "model/Module1.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "render/ExpressionParts.h"
#include "render/SumLayout.h"

namespace render {
namespace {

using platform::NthField;

// One index part: the raised number ("" for 0 and 1, which raise nothing) and the base text
// that continues after it.
struct IndexPart {
  QString raised;
  QString rest;
};

IndexPart ReadIndex(const QString& part) {
  const int v = platform::ToInt(platform::CDbl(part));
  const QString s = platform::Str(v);
  IndexPart p{s, platform::Mid(part, platform::Len(s) + 1)};
  if (v == 0 || v == 1) p.raised.clear();
  return p;
}

const QString kTimes = QStringLiteral("Times");
const QString kGeneva = QStringLiteral("Geneva");
const QString kCross = QStringLiteral(" x ");

// The walk shared by drawing and measuring: the measure walks exactly as the drawing does, in
// the drawing's fonts and with its gaps, so the width kept for the column layout is the width
// drawn. draw is false for the measure.
int Walk(platform::Graphics& g, const QString& text, int x, int y0, bool draw) {
  const ExpressionParts e = SplitExpression(text);
  const auto put = [&](const QString& s, int dx, int y) {
    if (draw) Put(g, s, x + dx, y);
  };
  int d = 0;
  for (int j = 0; j < e.count; ++j) {
    const QString& o = e.ops[j];
    if (o == kCross)
      SetFont(g, kGeneva, 10);
    else
      SetFont(g, kTimes, 12);
    put(o, d, y0 + kBaseline);
    d = After(g, d, o, 1);
    const QString& term = e.terms[j];
    const QString base = NthField(term, QStringLiteral("^"), 1);
    SetFont(g, kTimes, 12, true);
    put(base, d, y0 + kBaseline);
    d = After(g, d, base, 1);
    for (int k = 2; k <= 4; ++k) {
      const IndexPart p = ReadIndex(NthField(term, QStringLiteral("^"), k));
      SetFont(g, kTimes, 10);
      put(p.raised, d, y0 + 13);
      d = After(g, d, p.raised, 0);
      SetFont(g, kTimes, 12, true);
      put(p.rest, d, y0 + kBaseline);
      if (!p.rest.isEmpty()) d = After(g, d, p.rest, 1);
    }
    // Text between a fourth and a fifth "^" is raised whole; anything after a fifth is dropped.
    const QString fifth = NthField(term, QStringLiteral("^"), 5);
    SetFont(g, kTimes, 10);
    put(fifth, d, y0 + 13);
    d = After(g, d, fifth, 0);
  }
  SetFont(g, kTimes, 10);
  return d;
}

}  // namespace

void DrawIndices(platform::Graphics& g, const QString& text, int x, int y0) {
  Walk(g, text, x, y0, true);
}

int MeasureIndices(platform::Graphics& g, const QString& text) {
  return Walk(g, text, 0, 0, false);
}

int MeasureIndices(const QString& text) {
  platform::MeasureGraphics m;
  return MeasureIndices(m, text);
}

void L8Display(platform::Graphics& g, int i, int x0, int y0) {
  DrawIndices(g, Module1::Q1[i], x0 + kExpressionX, y0);
}

void L8CalQLen() {
  const int i = Module1::A;
  if (i < 0 || i >= Module1::kSlots) return;
  Module1::A1d[i] = MeasureIndices(Module1::Q1[i]);
}

}  // namespace render
