/*
 * Runs word problem members and drivers under a replaced random source and checks what they leave
 * in the shared Module1 columns. Scripted draws pin down one exact problem; seeded draws let a
 * driver and a member run on the same sequence so their texts can be compared. The source is
 * replaced only inside a guarded scope. The fixtures set separators and currency before each test
 * and put them back afterwards, base class first on the way in and last on the way out.
 */
#include "generators/support/WordProblemTest.h"

#include <QSet>
#include <QStringList>

#include "generators/support/SaveAndReopen.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

Script Draws(const std::vector<std::array<int, 3>>& draws) {
  Script s;
  for (const auto& d : draws) s.Range(d[0], d[1], d[2]);
  return s;
}

double SeededDraws::Unit() {
  if (units_ == Units::Refused) {
    ADD_FAILURE() << "these problems draw whole numbers only";
    // A value is still returned so that the generator can finish after the failure is recorded.
    return 0;
  }
  return std::uniform_real_distribution<double>(0, 1)(gen_);
}

int SeededDraws::InRange(int a, int b) {
  // The first draw of a driver is its choice of member. It is answered with pick_ without touching
  // gen_, so the draws that follow equal those of the member run alone with the same seed.
  // Clearing count_ makes this happen once.
  if (count_ > 0) {
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, count_) << "the driver draws over the members of the type";
    count_ = 0;
    return pick_;
  }
  // The distribution requires a <= b, so an empty range gives a and uses up no random number.
  return b < a ? a : std::uniform_int_distribution<int>(a, b)(gen_);
}

int ExpectedHeight(const QString& question, int canvasWidth) {
  QString text = question;
  // A power's mark and digit are measured as two blanks, so they take blank widths instead of
  // their own.
  text.replace("^2", "  ").replace("^3", "  ");
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  // The text wraps 106 short of the canvas width, so 580 leaves 474 for a line.
  return platform::ToInt(g.StringHeight(text, canvasWidth - 106)) + 16;
}

bool DrewRaised(const platform::RecordingGraphics& g, const QString& digit) {
  for (const auto& call : g.Strings())
    if (call.text == digit && call.size == 10) return true;
  return false;
}

void WordProblemTest::SetUp() {
  GeneratorTest::SetUp();
  UseSeparators(".", ",");
}

void WordProblemTest::TearDown() {
  platform::ResetNumberSeparators();
  Module1::DecPt = ".";
  GeneratorTest::TearDown();
}

void WordProblemTest::UseSeparators(const QString& decimal, const QString& group) {
  platform::SetNumberSeparators(decimal, group);
  // DecPt is separate from the platform's setting, so the two must be changed together or texts
  // could mix separators.
  Module1::DecPt = decimal;
}

void MoneyWordProblemTest::SetUp() {
  WordProblemTest::SetUp();
  Module1::CurrSymbol = "$";
}

void MoneyWordProblemTest::TearDown() {
  Module1::CurrSymbol.clear();
  WordProblemTest::TearDown();
}

void ExpectWorkedExample(void (*make)(), const Script& draws, const char* question,
                         const char* answer) {
  // Slot 3 has a neighbour on each side, so a write to the wrong slot shows in either direction.
  constexpr int slot = 3;
  Module1::N = slot;
  // The old text must be gone afterwards, which shows that the member assigns its slot and does
  // not append to it.
  Module1::Q[slot] = Module1::Ans1[slot] = "stale";
  Module1::Q[slot - 1] = Module1::Ans1[slot - 1] = "kept";
  Module1::Q[slot + 1] = Module1::Ans1[slot + 1] = "kept";
  Module1::QHeight1[slot] = 7;
  platform::ScriptedRandom source(draws.Draws());
  {
    platform::ScopedRandomSource guard(&source);
    ASSERT_NO_THROW(make());
  }
  // A member that draws too little would leave part of the script unread.
  EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
  // A null or empty question skips this comparison; the answer is always compared.
  if (question && *question) {
    EXPECT_EQ(Module1::Q[slot], QString::fromUtf8(question));
  }
  EXPECT_EQ(Module1::Ans1[slot], QString::fromUtf8(answer));
  EXPECT_EQ(Module1::QHeight1[slot], 7) << "a member leaves the row height to the driver";
  EXPECT_EQ(Module1::Q[slot - 1] + Module1::Ans1[slot - 1] + Module1::Q[slot + 1] +
                Module1::Ans1[slot + 1],
            "keptkeptkeptkept")
      << "a member writes its own slot only";
}

void ExpectDriverCallsMember(void (*driver)(), void (*member)(), int count, int pick, unsigned seed,
                             SeededDraws::Units units) {
  Module1::N = 1;
  {
    SeededDraws source(seed, count, pick, units);
    platform::ScopedRandomSource guard(&source);
    driver();
  }
  ASSERT_EQ(generators::LastSumResult(), generators::SumResult::Made);
  const QString q = Module1::Q[1], a = Module1::Ans1[1];
  {
    // A count of 0 switches off the member choice, so the same seed now starts directly with the
    // member's own draws.
    SeededDraws source(seed, 0, 0, units);
    platform::ScopedRandomSource guard(&source);
    // The member writes to the second slot, apart from the driver's sum.
    Module1::N = 2;
    member();
  }
  EXPECT_EQ(q, Module1::Q[2]);
  EXPECT_EQ(a, Module1::Ans1[2]);
}

void ExpectDriverMakes(void (*driver)(), const Script& draws, const QString& question,
                       const QString& answer) {
  // The driver fills the slot that N names at this point, so the caller prepares that slot first.
  const int n = Module1::N;
  platform::ScriptedRandom source(draws.Draws());
  {
    platform::ScopedRandomSource guard(&source);
    driver();
  }
  EXPECT_EQ(source.Remaining(), 0u);
  EXPECT_EQ(generators::LastSumResult(), generators::SumResult::Made);
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(Module1::Q[n], question);
  EXPECT_EQ(Module1::Ans1[n], answer);
  EXPECT_EQ(Module1::QHeight1[n], ExpectedHeight(Module1::Q[n], 580));
}

void ExpectNoSumForMissingType(void (*driver)()) {
  Module1::N = 1;
  Module1::Q[1] = Module1::Ans1[1] = "kept";
  Module1::QHeight1[1] = 5;
  // Starts as Made, so the NotMade expected below can only come from the driver itself.
  generators::SetSumResult(generators::SumResult::Made);
  platform::ScriptedRandom source({});  // no draw at all
  platform::ScopedRandomSource guard(&source);
  ASSERT_NO_THROW(driver());
  EXPECT_EQ(generators::LastSumResult(), generators::SumResult::NotMade);
  EXPECT_EQ(Module1::Q[1], "kept");
  EXPECT_EQ(Module1::Ans1[1], "kept");
  EXPECT_EQ(Module1::QHeight1[1], 5);
}

// Needs a cleared worksheet: sums already present are not in the set, and the final count would
// fall short.
void ExpectTwoHundredDifferentProblems(void (*driver)(), int topic) {
  QSet<QString> questions;
  while (Module1::N < Module1::kMaxSums) {
    PrepareNextSlot(topic);
    driver();
    ASSERT_EQ(generators::LastSumResult(), generators::SumResult::Made) << "sum " << Module1::N;
    const int n = Module1::N;
    ASSERT_FALSE(Module1::Ans1[n].isEmpty());
    ASSERT_EQ(Module1::QHeight1[n], ExpectedHeight(Module1::Q[n], 580));
    questions.insert(Module1::Q[n]);
  }
  // A single repeated question makes the set smaller than the worksheet.
  EXPECT_EQ(questions.size(), Module1::kMaxSums);
  // Checked after the last sum, so a driver that changed an earlier slot is noticed too.
  for (int i = 1; i <= Module1::kMaxSums; ++i) {
    ASSERT_EQ(Module1::Topic[i], topic) << "the driver leaves the layout code alone";
    ASSERT_EQ(Module1::QHeight2[i], 48);
  }
}

void ExpectWorksheetSurvivesSaveAndReopen() {
  // An ASSERT in the called function leaves only that function; this wrapper stops here as well,
  // before the loop reads a worksheet that was not restored.
  ASSERT_NO_FATAL_FAILURE(ExpectSavedAndReopenedUnchanged());
  for (int i = 1; i <= Module1::N; ++i)
    ASSERT_EQ(Module1::QHeight1[i], ExpectedHeight(Module1::Q[i], 580)) << "sum " << i;
}
