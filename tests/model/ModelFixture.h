#pragma once
// Test helpers for the worksheet model: put the whole model back to its start state, fill a
// slot with values of its own, and take a snapshot of everything a document can change.

#include <QString>
#include <variant>
#include <vector>

#include "model/ModelOps.h"
#include "model/Module1.h"
#include "model/SumFields.h"

namespace modeltest {

inline void ResetModel() {
  using namespace Module1;
  for (int slot = 0; slot < kSlots; ++slot) EmptySum(slot);
  QHFactor.fill(0);
  N = 0;
  School.clear(), WSTitle.clear(), Instructions.clear();
  NameSp.clear(), ClassSp.clear(), DateSp.clear();
  MxMarks = TotalMarks = 0.0;
  yDocFirstLine = 48;
  Document.clear(), Document2.clear();
  TextHasChanged = false;
  UndMenuActive = 0;
}

// Gives every column of a slot a value of its own (distinct per column and per seed), Int16- and
// Float32-exact so that it survives a document; the layout code and heights are valid.
inline void FillSum(int slot, int seed, int topic = 1) {
  using namespace Module1;
  int k = 0;
  ForEachSumColumn([&](auto& column, const SumColumn& c) {
    using T = std::decay_t<decltype(column[slot])>;
    ++k;
    if constexpr (std::is_same_v<T, QString>)
      column[slot] =
          QString::fromLatin1(c.name) + QString::number(c.row) + u'#' + QString::number(seed);
    else if constexpr (std::is_same_v<T, int>)
      column[slot] = (seed * 131 + k * 17) % 20000 - 9000;
    else
      column[slot] = (seed * 8 + k) * 0.25;
  });
  Topic[slot] = topic;
  QHeight1[slot] = 22 + seed % 10;
  QHeight2[slot] = 24 * (seed % 16);
}

using Value = std::variant<QString, int, double>;

// Every column of one slot, in table order.
inline std::vector<Value> SlotValues(int slot) {
  std::vector<Value> v;
  Module1::ForEachSumColumn(
      [&](auto& column, const Module1::SumColumn&) { v.emplace_back(column[slot]); });
  return v;
}

// Everything of the model that opening a document may change.
struct ModelState {
  int N = 0, yDocFirstLine = 0, UndMenuActive = 0;
  double MxMarks = 0, TotalMarks = 0;
  QString School, WSTitle, Instructions, NameSp, ClassSp, DateSp, Document;
  bool TextHasChanged = false;
  std::vector<std::vector<Value>> slotValues;
  std::vector<int> qhFactor;
  bool operator==(const ModelState&) const = default;
};

inline ModelState CaptureModel() {
  using namespace Module1;
  ModelState s{N,      yDocFirstLine, UndMenuActive,  MxMarks, TotalMarks,
               School, WSTitle,       Instructions,   NameSp,  ClassSp,
               DateSp, Document,      TextHasChanged, {},      {}};
  for (int slot = 0; slot < kSlots; ++slot) s.slotValues.push_back(SlotValues(slot));
  s.qhFactor.assign(QHFactor.begin(), QHFactor.end());
  return s;
}

}  // namespace modeltest
