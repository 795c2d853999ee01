#pragma once
// What the tests of the word-problem topics share: their fixture, scripted draws written as
// {low, high, value}, a seeded source that can answer a driver's choice of member, the row height
// measured here on its own, and the checks that every word-problem driver and member must pass.
// Each topic keeps its own table of members and its own evaluator.

#include <QString>
#include <array>
#include <random>
#include <vector>

#include "generators/support/GeneratorTest.h"
#include "platform/Graphics.h"

// Scripted InRange draws, each given as {low, high, value}.
Script Draws(const std::vector<std::array<int, 3>>& draws);

// Draws from a seeded generator, after answering the driver's draw over the count members of a
// type with pick when count > 0 (the draw must be InRange(1, count)); so a driver's press and a
// member called directly make the same problem from the same seed. For the topics whose problems
// draw whole numbers only, a Unit draw can be made a failure.
class SeededDraws : public platform::RandomSource {
 public:
  enum class Units { Allowed, Refused };
  explicit SeededDraws(unsigned seed, int count = 0, int pick = 0, Units units = Units::Allowed)
      : count_(count), pick_(pick), units_(units), gen_(seed) {}
  double Unit() override;
  int InRange(int a, int b) override;

 private:
  int count_, pick_;
  Units units_;
  std::mt19937 gen_;
};

// The height the preview gives a question, measured here on its own: Times 12 wrapped at the
// canvas width less 106, each "^2" and "^3" as two blanks, plus 16.
int ExpectedHeight(const QString& question, int canvasWidth);

// Whether a recorded drawing holds the digit drawn raised (in the small size of a power).
bool DrewRaised(const platform::RecordingGraphics& g, const QString& digit);

// A cleared worksheet with the point as decimal separator and the comma between groups of three.
class WordProblemTest : public GeneratorTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void UseSeparators(const QString& decimal, const QString& group);
};

// The same with "$" as the currency symbol, for the topics whose problems hold money.
class MoneyWordProblemTest : public WordProblemTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// One worked example: a member's draws in the order it makes them and the texts they give. A
// question left empty (or null) is not compared.
struct WorkedExample {
  const char* name;
  void (*make)();
  Script draws;
  const char* question;
  const char* answer;
};

// Makes the member's sum at slot 3 from the scripted draws: every draw is taken, the question
// and the answer are the given texts, and nothing else of the worksheet changes (the slots
// beside it, the row height the driver measures).
void ExpectWorkedExample(void (*make)(), const Script& draws, const char* question,
                         const char* answer);
inline void ExpectWorkedExample(const WorkedExample& e) {
  ExpectWorkedExample(e.make, e.draws, e.question, e.answer);
}

// With the type of sum already chosen: sum 1 made by the driver, its choice among count members
// answered with pick, is the problem that the member itself makes at sum 2 from the same seed.
void ExpectDriverCallsMember(void (*driver)(), void (*member)(), int count, int pick, unsigned seed,
                             SeededDraws::Units units = SeededDraws::Units::Allowed);

// With the type of sum chosen and earlier sums on the worksheet: the driver, called for sum N,
// takes exactly the scripted draws (a repeat drawn again included) and makes the given problem,
// with its measured row height and no repeat left flagged.
void ExpectDriverMakes(void (*driver)(), const Script& draws, const QString& question,
                       const QString& answer);

// With a type (or menu row) chosen that the driver does not have: no sum, no draw, and slot 1 as
// it was.
void ExpectNoSumForMissingType(void (*driver)());

// With the type of sum already chosen and the random source seeded: 200 presses each make a sum
// with an answer and the measured row height, their questions all differ, and the driver leaves
// the topic and the layout height as the Add command set them.
void ExpectTwoHundredDifferentProblems(void (*driver)(), int topic);

// The worksheet saved, cleared and reopened unchanged (ExpectSavedAndReopenedUnchanged), every row
// height still the measured one.
void ExpectWorksheetSurvivesSaveAndReopen();
