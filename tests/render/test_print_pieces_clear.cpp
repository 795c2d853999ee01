// On paper a raised index or a stacked fraction must not touch the text beside it. Worksheets
// of generated sums of every type of the topics that raise indices or stack fractions are
// printed, question pages and answer key: every such piece must start at or after the end of
// each letter drawn before it on its line, and a text that follows it (a bracket, the rest of a
// number) must start at or after the piece's end, the ends measured as the printout measures
// them. The ink of the pieces is checked apart (test_print_ink.cpp); this check holds their
// places to the printout's own measures.

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "test_print_fixture.h"

namespace print_test {
namespace {

// Every type of the topics whose questions or answers raise an index or stack a fraction (the
// integer and easy expression types without powers have nothing to check).
std::vector<Sheet> Sheets() {
  std::vector<Sheet> s;
  const struct {
    int topic;
    std::vector<int> levels;
    int menu5;
    const char* name;
  } topics[] = {{1, {3}, 0, "Integers"},
                {2, {1, 2, 3}, 0, "Expressions"},
                {2, {2, 3}, 1, "ExpressionsEasy"},
                {3, {1, 2, 3, 4}, 0, "Expansion"},
                {4, {1, 2, 3, 4}, 0, "Factors"},
                {7, {1, 2, 3, 4}, 0, "Quadratics"},
                {8, {1, 2, 3}, 0, "Indices"},
                {10, {1, 2, 3}, 0, "AlgebraicFractions"},
                {14, {1, 2, 3, 4}, 0, "StandardForm"},
                {14, {1, 2, 3, 4}, 1, "StandardFormEasy"}};
  // The options: the fractions' level menu (PopupMenu4) and Average or Easy (PopupMenu5).
  const auto options = [](int menu4, int menu5) {
    generators::SumOptions o;
    o.PopupMenu4 = menu4;
    o.PopupMenu5 = menu5;
    return o;
  };
  for (const auto& t : topics)
    for (int level : t.levels)
      s.push_back({std::string(t.name) + "_Type" + std::to_string(level), t.topic, level,
                   options(1, t.menu5)});
  const char* rows[] = {"Advanced", "Average", "Easy", "Basic"};
  for (int row = 0; row <= 3; ++row)
    for (int level = 1; level <= 3; ++level)
      s.push_back({std::string("Fractions_") + rows[row] + "_Type" + std::to_string(level), 11,
                   level, options(row, 0)});
  // Word problems whose questions and answers carry squares and cubes of their units; the
  // questions wrap, and a digit follows the line on which its word ends.
  for (int topic = 23; topic <= 29; ++topic)
    for (int level = 1; level <= 3; ++level)
      s.push_back({"WordProblems" + std::to_string(topic) + "_Type" + std::to_string(level), topic,
                   level, options(1, 0)});
  return s;
}

// A piece placed after the text of its line: a raised index in Times 10 (baseline 2 or 3
// pixels above the line's; 1 in a word problem's question), a numerator underlined in Times 9
// (5 above) or a denominator in Times 9 (4 below). The line's baselines it may belong to.
std::vector<double> LinesOf(const Call& c) {
  if (c.font != QStringLiteral("Times")) return {};
  if (c.size == 10 && !c.underline) return {c.y + 1, c.y + 2, c.y + 3};
  if (c.size == 9) return {c.underline ? c.y + 5 : c.y - 4};
  return {};
}

// Sets a measuring surface to the text state a call was drawn in.
void TextStateOf(const Call& c, platform::Graphics& m) {
  m.TextFont = c.font;
  m.TextSize = c.size;
  m.Bold = c.bold;
  m.Italic = c.italic;
}

double Measure(const Call& c, const QString& text) {
  platform::MeasureGraphics m;
  TextStateOf(c, m);
  return m.StringWidth(text);
}

// A wrapped text as the lines it is drawn in, one call each, one line height apart.
std::vector<Call> Lines(const Call& c) {
  if (c.wrap <= 0) return {c};
  platform::MeasureGraphics m;
  TextStateOf(c, m);
  std::vector<Call> lines;
  const QStringList wrapped = m.WrapText(c.text, c.wrap);
  for (qsizetype k = 0; k < wrapped.size(); ++k) {
    Call line = c;
    line.text = wrapped[k];
    line.y = c.y + double(k) * m.TextHeight();
    line.wrap = 0;
    lines.push_back(line);
  }
  return lines;
}

struct Checked {
  int pieces = 0;  // pieces that follow a letter on their line
  QStringList faults;
};

// Where a text's last letter ends (trailing blanks do not count).
double EndOfLetters(const Call& c) {
  QString t = c.text;
  while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
  return c.x + Measure(c, t);
}

// Checks the pieces of one page. cells: the left edges of the page's columns of sums; a piece
// is compared with the texts that start in its own column.
void CheckPage(const std::vector<Call>& calls, const std::vector<double>& cells, Checked& out) {
  const auto cellOf = [&cells](double x) {
    int k = 0;
    while (k + 1 < int(cells.size()) && x >= cells[k + 1]) ++k;
    return k;
  };
  for (const Call& p : calls) {
    const std::vector<double> lines = LinesOf(p);
    bool follows = false;
    for (const Call& t : calls) {
      if (&t == &p || cellOf(t.x) != cellOf(p.x)) continue;
      if (std::find(lines.begin(), lines.end(), t.y) == lines.end()) continue;
      if (!LinesOf(t).empty() && t.size < 12) continue;  // another piece, not the line's text
      if (t.x > p.x) {
        // A text after the piece that starts with a letter starts where the piece ends.
        if (!t.text.isEmpty() && !t.text[0].isSpace() && t.x < EndOfLetters(p))
          out.faults << QStringLiteral("\"%1\" at %2 starts inside \"%3\", which ends at %4")
                            .arg(t.text.left(12))
                            .arg(t.x)
                            .arg(p.text.trimmed())
                            .arg(EndOfLetters(p));
        continue;
      }
      // Each letter of the text that starts before the piece must end where the piece starts
      // or before it; blanks may lie under a piece (they keep its place).
      for (int k = 1; k <= t.text.size(); ++k) {
        const double start = t.x + Measure(t, t.text.left(k - 1));
        if (start >= p.x) break;
        if (t.text[k - 1].isSpace()) continue;
        follows = true;
        const double end = t.x + Measure(t, t.text.left(k));
        if (end > p.x)
          out.faults << QStringLiteral("\"%1\" at %2 starts inside \"%3\" (x %4), which ends at %5")
                            .arg(p.text.trimmed())
                            .arg(p.x)
                            .arg(t.text.left(k))
                            .arg(t.x)
                            .arg(end);
      }
    }
    if (follows) ++out.pieces;
  }
}

class PrintedPiecesClear : public PrintTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(PrintedPiecesClear, NoIndexOrFractionTouchesTheTextBesideIt) {
  const Sheet& sheet = GetParam();
  const generators::SumOptions& o = sheet.options;
  MakeSheet(sheet, 120,
            7100 + sheet.topic * 40 + o.PopupMenu4 * 10 + sheet.level + o.PopupMenu5 * 5);
  ASSERT_GT(Module1::N, 0) << "no sum made";

  platform::RecordingGraphics rec(612, 792);
  render::PrintPages(rec, Job(612, 792, true, true));
  std::vector<std::vector<Call>> pages;
  int firstKeyPage = -1;
  for (const Call& c : rec.Strings()) {
    if (c.page >= int(pages.size())) pages.resize(c.page + 1);
    for (const Call& line : Lines(c)) pages[c.page].push_back(line);
    if (firstKeyPage < 0 && c.text.endsWith(QStringLiteral(" - Answers"))) firstKeyPage = c.page;
  }
  ASSERT_GT(firstKeyPage, 0) << "no answer key printed";

  Checked questions, key;
  for (int page = 0; page < int(pages.size()); ++page) {
    if (page >= firstKeyPage)
      CheckPage(pages[page], {0, 214, 380}, key);  // the key's three answers to a row
    else
      CheckPage(pages[page], {0}, questions);  // one sum to a row beside its answer space
  }
  EXPECT_TRUE(questions.faults.isEmpty())
      << questions.faults.size() << " on the question pages, e.g.\n"
      << questions.faults.mid(0, 5).join('\n').toStdString();
  EXPECT_TRUE(key.faults.isEmpty()) << key.faults.size() << " in the answer key, e.g.\n"
                                    << key.faults.mid(0, 5).join('\n').toStdString();
  // The check saw the pieces it is about: every sheet has some in its key or on its pages.
  EXPECT_GT(questions.pieces + key.pieces, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryType, PrintedPiecesClear, ::testing::ValuesIn(Sheets()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace print_test
