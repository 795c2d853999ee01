#pragma once
// The help window's description table: for every topic, type of sum and, where a menu splits a
// type, menu row, the paragraph the description pane draws and the worked examples drawn with
// it (raised exponents, stacked fractions, signs), as a list of drawing steps. Besides them a few
// shared lines are drawn by topic whatever the type (the number-format notes, the Advanced note
// of the Fractions topic, the calculator notes of the trigonometry topic).
//
// A raised piece is written into its text, "{^2}" right after what it is raised from (see
// HelpText.h). A stacked fraction is a step of its own, set into a run of blanks its text keeps
// for it, or at the start of a line. "{.}" in a text stands for the system decimal separator, put
// in when the text is measured or drawn.

#include <QString>
#include <vector>

namespace help {

// One step of a description's drawing, in the order the steps are listed.
struct Step {
  enum class Op { Draw, Size, Raised, Measure, Fraction };
  Op op = Op::Draw;
  const char* text = nullptr;  // Draw: the text; Measure: the text measured; Fraction: numerator
  int x = 0;     // Draw, Fraction: left end, to which the place kept in `from` is added
  int y = 0;     // Draw, Fraction: baseline; Raised: the rise
  int from = 0;  // Draw, Fraction: the kept place (1 ...) added to x, 0 for none; Measure: where
                 // to keep it
  bool wrap = true;             // Draw: wrapped at the pane's width; false: on one line
  int value = 0;                // Size: the text size; Raised: the raised pieces' text size
  const char* below = nullptr;  // Fraction: the denominator
  int belowX = 0;               // Fraction: the denominator's left end (plus the kept place)
  int belowY = 0;               // Fraction: the denominator's baseline, before the bar moves it
};

// A text at (x + the place kept in `from`, y), wrapped at the pane's width.
constexpr Step Draw(const char* text, int x, int y, int from = 0) {
  return {Step::Op::Draw, text, x, y, from, true, 0};
}
// A text on one line, not wrapped.
constexpr Step Line(const char* text, int x, int y, int from = 0) {
  return {Step::Op::Draw, text, x, y, from, false, 0};
}
constexpr Step Size(int points) { return {Step::Op::Size, nullptr, 0, 0, 0, true, points}; }
// How the raised pieces of the texts drawn after it are drawn: in `points`, their baseline `rise`
// pixels above the text's. Until a description says otherwise, 10 points, 2 pixels up.
constexpr Step Raised(int points, int rise) {
  return {Step::Op::Raised, nullptr, 0, rise, 0, true, points};
}
// Keeps, under `slot` (1 ...), the place of a piece that follows the text: where the text ends in
// the text state of that moment, clear of its ink (see PlaceAfter in HelpText.h).
constexpr Step Measure(int slot, const char* text) {
  return {Step::Op::Measure, text, 0, 0, slot, true, 0};
}
// A stacked fraction in the current text size: the numerator at (x, y), a bar under it as wide as
// its advance, and the denominator at (belowX, belowY); both ends move right by the place kept in
// `from`. The bar stands where an underline of the numerator would, or lower, on the first whole
// pixel below the numerator's ink where brackets or descenders reach further; the bars of the
// fractions on one row (numerators on one baseline) stand at one height, and each denominator
// moves down with its bar.
constexpr Step Fraction(const char* numerator, int x, int y, const char* denominator, int belowX,
                        int belowY, int from = 0) {
  return {Step::Op::Fraction, numerator, x, y, from, true, 0, denominator, belowX, belowY};
}

constexpr int kMaxMeasured = 4;  // slots 1 ... kMaxMeasured

// The menu row a description needs: a row of the menu that splits its topic, or any row.
constexpr int kAnyRow = -1;
// The types a shared line is drawn for besides one type number.
constexpr int kAnyType = -1;     // every LevelGuide, 0 (no type) included
constexpr int kChosenType = -2;  // every LevelGuide but 0

struct Description {
  int topic;
  int type;               // the LevelGuide that selects it
  int row;                // the row of the topic's splitting menu it needs, or kAnyRow
  const char* paragraph;  // drawn first, at (0, 20), wrapped at the pane's width
  std::vector<Step> steps;
};

struct SharedLines {
  int topic;
  bool beforeType;  // drawn before the description, else after it
  int type;         // a LevelGuide, kAnyType or kChosenType
  int row;          // a row of the topic's splitting menu, or kAnyRow
  std::vector<Step> steps;
};

// The key of the pane: the topic (1 ... 31), LevelGuide, and the row of the menu that splits
// the topic's types (see SplittingRow), or kAnyRow when none does.
struct DescriptionKey {
  int topic = 0;
  int type = 0;
  int row = kAnyRow;
};

// The menu that splits a topic's types, if any: the level menu "Average" / "Easy" (topics 1, 2,
// 14, 15, 27, 28), the Fractions level menu (11) or the ratio menu (31).
enum class SplittingMenu { None, Level, FractionsLevel, Ratio };
SplittingMenu SplittingMenuOf(int topic);

// The row a key carries for a topic, from the rows the three menus show: the level menu's
// "Easy" (1) selects the Easy descriptions and every other row the Average ones (0); the other
// two menus give their rows as they are.
int SplittingRow(int topic, int levelRow, int fractionsLevelRow, int ratioRow);

// Every description, 140 of them.
const std::vector<Description>& DescriptionTable();
const std::vector<SharedLines>& SharedLinesTable();

// The description the key selects, or nullptr.
const Description* FindDescription(const DescriptionKey& key);
// Whether shared lines are drawn for the key.
bool SharedLinesApply(const SharedLines& lines, const DescriptionKey& key);

}  // namespace help
