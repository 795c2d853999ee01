#include "render/PreviewLayout.h"

#include <QString>
#include <algorithm>

#include "platform/Graphics.h"
#include "render/DrawSum.h"
#include "render/Preview.h"
#include "render/SumLayout.h"
#include "render/WordProblem.h"

namespace render {

namespace {

using namespace Module1;

// Everything of one slot that its width, its text's height or its row depend on.
struct SlotKey {
  int topic = 0;
  int height1 = 0;
  int height2 = 0;
  double a1d = 0;
  QString q, q1, word, pow1, pow2;

  static SlotKey Of(int k) {
    return {Topic[k], QHeight1[k], QHeight2[k], A1d[k], Q[k], Q1[k], sd1[k], QPow1[k], QPow2[k]};
  }
  // Compared in place, without copying the slot's texts.
  bool Matches(int k) const {
    return topic == Topic[k] && height1 == QHeight1[k] && height2 == QHeight2[k] && a1d == A1d[k] &&
           Same(q, Q[k]) && Same(q1, Q1[k]) && Same(word, sd1[k]) && Same(pow1, QPow1[k]) &&
           Same(pow2, QPow2[k]);
  }
  // A text kept from the slot itself is the same text without comparing its characters.
  static bool Same(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
  }
};

// What measuring one slot gave.
struct SlotMeasure {
  bool valid = false;
  SlotKey key;
  int width = 0;  // as the column decision sees it
  int lines = 1;  // lines of its text (word problems wrap), for the band it draws in
};

struct Cache {
  bool valid = false;
  bool answerSpaces = false;
  int displaySp = 0;
  double wrap = 0;
  std::array<SlotMeasure, kSlots> measures;
  PreviewLayout layout;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// What a sum draws lies within its row's top and its lowest baseline: nothing reaches higher
// than its raised parts and numerators (a few pixels below the row's top), and no glyph or
// underline reaches further below a baseline than a descender. The margins keep clear of both.
constexpr int kAboveRow = 4;
constexpr int kBelowBaseline = 8;
constexpr int kLowestOfOneLine = 20;  // the denominators of stacked fractions

// Brings slot k's measures up to date; true when they changed. Measuring an indices sum without
// a width stores its width in A1d (and its number in the scratch A), as a paint does.
bool Measure(platform::MeasureGraphics& g, SlotMeasure& m, int k, double wrap, bool wrapChanged) {
  if (m.valid && m.key.Matches(k) && !(wrapChanged && Topic[k] >= 19)) return false;
  m.width = MeasureSumWidth(g, k, true);
  m.lines = 1;
  if (Topic[k] >= 19) {
    SetTimes12(g);
    m.lines = int(g.WrapText(WordProblemText(Q[k]), wrap).size());
  }
  m.key = SlotKey::Of(k);  // after measuring, which may have stored A1d
  m.valid = true;
  return true;
}

// lineHeight: that of Times 12, in which word problems wrap.
void Place(Cache& c, int n, int lineHeight) {
  PreviewLayout& l = c.layout;
  const bool answerSpaces = c.answerSpaces;
  l.n = n;
  l.places.assign(size_t(n) + 1, SumPlace{});
  l.lastScratch = 0;
  // The column rules work on the model's row state; the layout starts its rows at 0.
  yDocLastLine = 0;
  ColNum = answerSpaces ? 0 : 1;
  for (int i = 1; i <= n; ++i) {
    const int w = c.measures[i].width;
    const int wPrev = i > 1 ? c.measures[i - 1].width : 0;  // never used for the first sum
    PlaceSumColumn(i, w, wPrev);
    SumPlace& p = l.places[i];
    p.x0 = ColPosition;
    p.top = yDocLastLine;
    p.drawn = HasDrawing(Topic[i]);
    int bottom =
        p.top + std::max(kLowestOfOneLine, kBaseline + (c.measures[i].lines - 1) * lineHeight);
    if (Topic[i] == 6) bottom = std::max(bottom, p.top + 30);  // the pair's second equation
    if (p.drawn) {
      if (answerSpaces) {
        p.answer = yDocLastLine + QHeight1[i] + QHeight2[i] * DisplaySp + 2;
        bottom = std::max(bottom, p.answer);
      }
      AdvanceSumRow(i);
      if (Topic[i] == 8 || Topic[i] == 11) l.lastScratch = i;
    }
    if (answerSpaces) {
      yDocLastLine += 8;
      p.rule = yDocLastLine;
      bottom = std::max(bottom, p.rule);
    }
    p.inkTop = p.top - kAboveRow;
    p.inkBottom = bottom + kBelowBaseline;
  }
  std::copy(QHFactor.begin() + 1, QHFactor.begin() + n + 1, l.rowFactors.begin() + 1);
  l.colNum = ColNum;
  l.colPosition = ColPosition;
  l.end = yDocLastLine;
}

}  // namespace

const PreviewLayout& CurrentLayout(bool answerSpaces, double wordWrap) {
  Cache& c = TheCache();
  const int n = std::clamp(N, 0, kMaxSums);
  const bool wrapChanged = c.wrap != wordWrap;
  bool changed = !c.valid || c.answerSpaces != answerSpaces || c.displaySp != DisplaySp ||
                 wrapChanged || c.layout.n != n;
  platform::MeasureGraphics g(kPreviewWidth, 0);
  for (int k = 1; k <= n; ++k)
    changed = Measure(g, c.measures[k], k, wordWrap, wrapChanged) || changed;
  if (changed) {
    c.valid = true;
    c.answerSpaces = answerSpaces;
    c.displaySp = DisplaySp;
    c.wrap = wordWrap;
    SetTimes12(g);
    Place(c, n, Px(g.TextHeight()));
  }
  return c.layout;
}

void ApplyLayout(const PreviewLayout& layout, int firstRow) {
  std::copy(layout.rowFactors.begin() + 1, layout.rowFactors.begin() + layout.n + 1,
            QHFactor.begin() + 1);
  ColNum = layout.colNum;
  ColPosition = layout.colPosition;
  yDocLastLine = firstRow + layout.end;
  if (layout.lastScratch > 0) A = layout.lastScratch;
}

}  // namespace render
