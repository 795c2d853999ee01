#pragma once
// Walks over the per-sum table of Module1.h. Each visit hands over one column, an array of one
// element per slot (a row of a two-dimensional array is a column of its own, rows in order), so
// that an operation on a slot is written once for every kind of element.

#include "model/Module1.h"

namespace Module1 {

struct SumColumn {
  const char* name;  // the array's name
  int row;           // 0 for a one-dimensional array, else the row, 1 ... rows
  bool stored;       // documents store it
  bool cleared;      // ClearArrayN empties it
};

namespace detail {
template <class T, class F>
void VisitRows(std::array<T, kSlots>& column, const char* name, int, bool stored, bool cleared,
               F& f) {
  f(column, SumColumn{name, 0, stored, cleared});
}
template <class T, std::size_t R, class F>
void VisitRows(std::array<std::array<T, kSlots>, R>& rows, const char* name, int, bool stored,
               bool cleared, F& f) {
  for (std::size_t r = 1; r < R; ++r) f(rows[r], SumColumn{name, int(r), stored, cleared});
}
}  // namespace detail

// f(column, SumColumn) for every column of every per-sum array in the table's order.
// onMarksTotal() runs where the document's record carries the worksheet's marks total.
template <class F, class G>
void ForEachSumColumn(F&& f, G&& onMarksTotal) {
#define MODULE1_VISIT(name, rows, stored, cleared) \
  detail::VisitRows(name, #name, rows, stored != 0, cleared != 0, f);
#define MODULE1_VISIT_T() onMarksTotal();
  MODULE1_SUM_FIELDS(MODULE1_VISIT, MODULE1_VISIT, MODULE1_VISIT, MODULE1_VISIT_T)
#undef MODULE1_VISIT
#undef MODULE1_VISIT_T
}

template <class F>
void ForEachSumColumn(F&& f) {
  ForEachSumColumn(f, [] {});
}

}  // namespace Module1
