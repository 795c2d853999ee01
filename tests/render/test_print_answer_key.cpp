// The answer key's pages: header, three answers to a row, row advances, page breaks and the
// continuation pages.

#include <QRegularExpression>
#include <algorithm>

#include "render/AnswerDraw.h"
#include "render/PrintAnswerKey.h"
#include "render/PrintFlow.h"
#include "render/SumLayout.h"
#include "support/Ink.h"
#include "test_print_fixture.h"

namespace print_test {
namespace {

using platform::RecordingGraphics;

class AnswerKeyTest : public PrintTest {
 protected:
  // The answer key alone, after an empty page 1 standing for the question pages.
  void PrintKey(RecordingGraphics& rec, const render::PrintJob& job) {
    render::PageFlow flow(rec, job);
    flow.StartCopy();
    render::PrintAnswerKey(flow, job);
  }
  static int AddAnswer(int code = 1) {
    const int i = AddSum(code);
    Module1::Ans1[i] = QStringLiteral("A") + platform::Str(i);
    return i;
  }
};

TEST_F(AnswerKeyTest, FirstAnswerPageHasItsHeaderAndThreeAnswersToARow) {
  for (int k = 0; k < 4; ++k) AddAnswer();
  RecordingGraphics rec(612, 792);
  PrintKey(rec, Job());
  const auto page = On(rec, 1);
  const struct {
    QString text;
    double x, y;
  } expected[] = {
      {Module1::NameSp, 48, 36},
      {Module1::ClassSp, 300, 36},
      {QStringLiteral("Worksheet 1 - Answers"), 48, 52},
      {QStringLiteral("Page 2"), double(EndsAt(547, QStringLiteral("Page 2"))), 52},
      {QString(125, QLatin1Char('-')), 48, 60},
      {QStringLiteral("1. "), 48, 76},
      {QStringLiteral("A1"), 76, 76},
      {QStringLiteral("2. "), 214, 76},
      {QStringLiteral("A2"), 242, 76},
      {QStringLiteral("3. "), 380, 76},
      {QStringLiteral("A3"), 408, 76},
      {QStringLiteral("4. "), 48, 92},
      {QStringLiteral("A4"), 76, 92},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text.toStdString());
    const Call* c = Label(page, e.text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, e.x);
    EXPECT_EQ(c->y, e.y);
  }
  EXPECT_EQ(Label(page, QStringLiteral("Worksheet 1 - Answers"))->wrap, 612 - 52);
  const Call* footer = rec.FindContaining(QStringLiteral("Riridezodavavi: "));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->page, 1);
  EXPECT_EQ(footer->y, 792 - 36);
  EXPECT_EQ(footer->size, 8);
}

TEST_F(AnswerKeyTest, RowsWithFractionsAdvanceFurther) {
  const struct {
    int codes[3];
    double next;  // baseline of the row after
  } cases[] = {{{1, 1, 1}, 92}, {{1, 11, 1}, 98}, {{10, 1, 1}, 98}, {{1, 1, 10}, 98}};
  for (const auto& c : cases) {
    SetUp();
    for (int code : c.codes) AddAnswer(code);
    AddAnswer();
    RecordingGraphics rec(612, 792);
    PrintKey(rec, Job());
    EXPECT_EQ(rec.Find(QStringLiteral("4. "))->y, c.next) << c.codes[0] << c.codes[1] << c.codes[2];
  }
}

// Where each answer of a printed key ends against what stands at its right, ink to ink: two
// blanks of Times 12 (6 pt) before the next column's number on its row, and in the third column
// by x 550, where the question pages' answer lines end. The faults, each named.
QStringList KeyFaults(const RecordingGraphics& rec) {
  static const QRegularExpression number(QStringLiteral("^\\d+\\. $"));
  const double columnX[] = {48, 214, 380};
  const auto columnOf = [&columnX](double x) {
    return x >= columnX[2] ? 2 : x >= columnX[1] ? 1 : 0;
  };
  struct Number {
    const Call* call;
    double inkLeft;
    double answerEnd = 0;
    QString answer = {};
  };
  std::vector<Number> numbers;
  const std::vector<ink::Run> runs = ink::Of(rec);
  const auto isNumber = [&](const Call& c) {
    return c.op == QStringLiteral("DrawString") && c.x == columnX[columnOf(c.x)] &&
           number.match(c.text).hasMatch();
  };
  for (const ink::Run& r : runs)
    if (isNumber(rec.calls[r.call])) numbers.push_back({&rec.calls[r.call], r.box.left()});
  // An answer's pieces (raised digits, numerators, denominators) stand within a few pixels of
  // their row's baseline, right of their number.
  for (const ink::Run& r : runs) {
    const Call& c = rec.calls[r.call];
    if (isNumber(c)) continue;
    for (Number& n : numbers)
      if (n.call->page == c.page && columnOf(n.call->x) == columnOf(c.x) && c.x > n.call->x &&
          std::abs(c.y - n.call->y) <= 6) {
        n.answerEnd = std::max(n.answerEnd, r.box.right());
        if (c.op == QStringLiteral("DrawString")) n.answer += c.text;
      }
  }
  QStringList faults;
  for (const Number& n : numbers) {
    const int column = columnOf(n.call->x);
    double end = render::kAnswerRight;
    if (column < 2) {
      const auto next = std::find_if(numbers.begin(), numbers.end(), [&](const Number& m) {
        return m.call->page == n.call->page && m.call->y == n.call->y &&
               columnOf(m.call->x) == column + 1;
      });
      if (next == numbers.end()) continue;  // nothing stands at its right
      end = next->inkLeft - 6;
    }
    if (n.answerEnd > end)
      faults << QStringLiteral("%1\"%2\" ends at %3, past %4")
                    .arg(n.call->text, n.answer)
                    .arg(n.answerEnd, 0, 'f', 2)
                    .arg(end, 0, 'f', 2);
  }
  return faults;
}

// The widest answers of each family of word problems, each printed in all three columns: an
// answer that fits stays in Times 12 exactly as drawn without a limit; one that does not is drawn
// in the largest smaller whole size that fits, not below 8, its raised squares and cubes two
// sizes smaller, raised in step and right after their unit.
TEST_F(AnswerKeyTest, TheWidestAnswersOfEachFamilyEndClearOfWhatStandsAtTheirRight) {
  Module1::CurrSymbol = QStringLiteral("$");
  const struct {
    int code;
    QString answer = {};
  } widest[] = {
      {19, QStringLiteral("Durian $11.20, Mangosteen $0.30")},
      {19, QStringLiteral("Mother 63 yr, daughter 21 yr")},
      {19, QStringLiteral("Mark 44 yr, daughter 11 yr")},
      {20, QStringLiteral("Boys: 1,440; girls: 1,080")},
      {21, QStringLiteral("(i) $1,687.50, (ii) 13.5% p.a.")},
      {21, QStringLiteral("(i) $4,023.60, (ii) $1113.60")},
      {22, QStringLiteral("59.5 cm by 11.9 cm")},
      {23, QStringLiteral("14.01 cm; 154.14 cm^2")},
      {25, QStringLiteral("1,396.5 cm^3; 813.33 cm^2")},
      {26, QStringLiteral("1,186.92 cm^2; 3,052.08 cm^3")},
      {27, QStringLiteral("1,733.33 cm^3; 1,056.05 cm^2")},
      {28, QStringLiteral("2,095.24 cm^3; 1,017.03 cm^2")},
      {29, QStringLiteral("1,231.01 cm^2; 4,062.32 cm^3")},
      {31, QStringLiteral("8.699 cm; 2.995 cm")},
  };
  for (const auto& w : widest)
    for (int column = 0; column < 3; ++column) Module1::Ans1[AddSum(w.code)] = w.answer;
  RecordingGraphics rec(612, 792);
  PrintKey(rec, Job());
  const QStringList faults = KeyFaults(rec);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  const std::vector<Call> strings = rec.Strings();
  int shrunk = 0;
  for (int i = 1; i <= Module1::N; ++i) {
    const QString& a = Module1::Ans1[i];
    SCOPED_TRACE(QStringLiteral("%1 in column %2").arg(a).arg((i - 1) % 3 + 1).toStdString());
    // The answer's pieces as printed: what follows its number on its row up to the next number.
    const auto from = std::find_if(strings.begin(), strings.end(), [i](const Call& c) {
      return c.text == platform::CStr(i) + QStringLiteral(". ");
    });
    ASSERT_NE(from, strings.end());
    std::vector<Call> pieces;
    for (auto c = from + 1; c != strings.end() && !c->text.endsWith(QStringLiteral(". ")); ++c)
      if (std::abs(c->y - from->y) <= 6) pieces.push_back(*c);
    ASSERT_FALSE(pieces.empty());
    const double size = pieces[0].size;
    EXPECT_GE(size, 8);
    // Without a limit the answer is drawn in Times 12; with one, the same when it fits.
    RecordingGraphics free(612, 792);
    render::DrawAnswer(free, i, pieces[0].x - 28, pieces[0].y, false);
    if (size == 12) {
      ASSERT_EQ(free.Strings().size(), pieces.size());
      for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(free.Strings()[k].text, pieces[k].text);
        EXPECT_EQ(free.Strings()[k].x, pieces[k].x);
        EXPECT_EQ(free.Strings()[k].size, pieces[k].size);
      }
      continue;
    }
    ++shrunk;
    // The room right of the answer's left edge: to 6 pt before the next number, or to 550.
    const double room = (i - 1) % 3 == 2 ? 550 - 408 : 214 - 6 - 76;
    double freeEnd = 0;
    for (const ink::Run& r : ink::Of(free)) freeEnd = std::max(freeEnd, r.box.right());
    EXPECT_GT(freeEnd - pieces[0].x, room) << "an answer that fits at 12 is not shrunk";
    if (!a.contains('^')) {
      // The largest size that fits: one size larger would reach too far.
      platform::MeasureGraphics m;
      render::SetFont(m, QStringLiteral("Times"), size + 1);
      EXPECT_GT(m.InkRight(a), room);
      continue;
    }
    // Each raised digit: two sizes smaller, raised in step, right after the unit before it.
    for (size_t k = 1; k < pieces.size(); ++k) {
      const bool raised = pieces[k].size < size;
      if (!raised) {
        EXPECT_EQ(pieces[k].y, pieces[0].y);
        continue;
      }
      EXPECT_EQ(pieces[k].size, size - 2);
      EXPECT_EQ(pieces[k].y, pieces[0].y - platform::Round(3 * size / 12));
      platform::MeasureGraphics m;
      render::SetFont(m, QStringLiteral("Times"), size);
      const double unitEnd = pieces[k - 1].x + m.InkRight(pieces[k - 1].text);
      EXPECT_GE(pieces[k].x, unitEnd);
      EXPECT_LE(pieces[k].x, pieces[k - 1].x + m.StringWidth(pieces[k - 1].text) + 1);
    }
  }
  EXPECT_GE(shrunk, 12) << "the widest answers of several families need a smaller size";
}

TEST_F(AnswerKeyTest, APageEndsBeforeARowBelowItsFootAndRowsAreNeverSplit) {
  for (int k = 0; k < 12; ++k) AddAnswer();
  // Rows at 76, 92, 108 fit H - 55 = 110; the row at 124 goes to the next page.
  RecordingGraphics rec(612, 165);
  PrintKey(rec, Job(612, 165));
  EXPECT_EQ(rec.Find(QStringLiteral("9. "))->page, 1);
  const Call* tenth = rec.Find(QStringLiteral("10. "));
  EXPECT_EQ(tenth->page, 2);
  EXPECT_EQ(tenth->y, 60);
  EXPECT_EQ(rec.Find(QStringLiteral("12. "))->page, 2);
  const auto page3 = On(rec, 2);
  EXPECT_EQ(Label(page3, QStringLiteral("Worksheet 1 - Answers"))->y, 36);
  EXPECT_EQ(Label(page3, QStringLiteral("Page 3"))->y, 36);
  EXPECT_EQ(Label(page3, QString(124, QLatin1Char('-')))->y, 44);
  EXPECT_EQ(rec.StringsContaining(QStringLiteral("Riridezodavavi: ")).size(), 2u);
}

TEST_F(AnswerKeyTest, AVeryShortPageStillTakesOneRowPerPage) {
  for (int k = 0; k < 9; ++k) AddAnswer();
  RecordingGraphics rec(612, 100);
  PrintKey(rec, Job(612, 100));
  // The first answer page has no room; every continuation page takes one row.
  EXPECT_EQ(rec.Find(QStringLiteral("1. "))->page, 2);
  EXPECT_EQ(rec.Find(QStringLiteral("4. "))->page, 3);
  EXPECT_EQ(rec.Find(QStringLiteral("9. "))->page, 4);
  EXPECT_EQ(rec.Pages(), 5);
}

// Keys of generated sums of every topic, type and option row the window offers: every answer
// ends clear of the next column's number, or by x 550 in the third column.
std::vector<Sheet> EverySheet() {
  // The types of each topic (the fifth type of Algebraic Factors is level 6).
  const std::vector<int> three = {1, 2, 3}, four = {1, 2, 3, 4}, five = {1, 2, 3, 4, 5};
  const std::vector<int> types[] = {{},    three, three, four,  {1, 2, 3, 4, 6}, three, {1, 2},
                                    four,  three, three, three, three,           four,  four,
                                    four,  four,  four,  three, three,           three, three,
                                    five,  four,  five,  three, three,           three, three,
                                    three, three, three, three};
  std::vector<Sheet> sheets;
  for (int topic = 1; topic <= 31; ++topic) {
    // The menu that splits a topic's types: the fractions' level, the ratio, Average / Easy.
    const bool averageOrEasy =
        topic == 1 || topic == 2 || topic == 14 || topic == 15 || topic == 27 || topic == 28;
    const int count = topic == 11 || topic == 31 ? 4 : averageOrEasy ? 2 : 1;
    for (int k = 0; k < count; ++k) {
      generators::SumOptions o;
      o.PopupMenu1 = topic;
      if (topic == 11)
        o.PopupMenu4 = k;
      else if (topic == 31)
        o.TrigoPopup = k;
      else
        o.PopupMenu5 = k;
      for (int level : types[topic])
        sheets.push_back({"Topic" + std::to_string(topic) + "_Row" + std::to_string(k) + "_Type" +
                              std::to_string(level),
                          topic, level, o});
    }
  }
  return sheets;
}

class KeyGaps : public AnswerKeyTest, public ::testing::WithParamInterface<Sheet> {};

TEST_P(KeyGaps, EveryAnswerEndsClearOfTheNextColumnsNumber) {
  const Sheet& sheet = GetParam();
  Module1::CurrSymbol = QStringLiteral("$");
  MakeSheet(sheet, 150, 4700 + sheet.topic * 10 + sheet.level);
  ASSERT_GT(Module1::N, 0) << "no sum made";
  RecordingGraphics rec(612, 792);
  PrintKey(rec, Job());
  const QStringList faults = KeyFaults(rec);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " answers, e.g.\n"
                                << faults.mid(0, 6).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTopicTypeAndRow, KeyGaps, ::testing::ValuesIn(EverySheet()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace print_test
