// The drivers of topics 24, 25 and 26: which problem maker each type and draw calls, a repeated
// question drawn again with a new pick, no sum for a type they do not have, the measured row
// height, 200 different problems per press of each type, a worksheet of long prism problems that
// saves and reopens unchanged, and how the preview and the answer key draw a sum.

#include <QSet>
#include <random>

#include "SolidsFixture.h"
#include "model/Document.h"
#include "platform/Graphics.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"

namespace {

using namespace generators;
using namespace wordsolids_test;

// Draws from a seeded generator, after answering the driver's pick over the count members of a
// type with a given value; so a driver's press and a member called directly make the same
// problem from the same seed.
class SeededDraws : public platform::RandomSource {
 public:
  explicit SeededDraws(unsigned seed, int count = 0, int pick = 0)
      : count_(count), pick_(pick), gen_(seed) {}
  double Unit() override {
    ADD_FAILURE() << "these topics draw whole numbers only";
    return 0;
  }
  int InRange(int a, int b) override {
    if (count_ > 0) {
      EXPECT_EQ(a, 1);
      EXPECT_EQ(b, count_) << "the driver picks among the members of the type";
      count_ = 0;
      return pick_;
    }
    return b < a ? a : std::uniform_int_distribution<int>(a, b)(gen_);
  }

 private:
  int count_, pick_;
  std::mt19937 gen_;
};

// The height the preview gives a question, measured here on its own: Times 12 wrapped at the
// canvas width less 106, each "^2" and "^3" as two blanks, plus 16.
int ExpectedHeight(const QString& question, int canvasWidth) {
  QString text = question;
  text.replace("^2", "  ").replace("^3", "  ");
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  return platform::ToInt(g.StringHeight(text, canvasWidth - 106)) + 16;
}

class SolidDrivers : public SolidsTest {};

TEST_F(SolidDrivers, EachPickOfEachTypeCallsItsMember) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (unsigned seed : {5u, 6u, 7u}) {
      ClearWorksheet();
      Module1::Level = m.level;
      Module1::N = 1;
      {
        SeededDraws source(seed, MemberCount(m.topic, m.level), m.draw);
        platform::ScopedRandomSource guard(&source);
        Driver(m.topic)();
      }
      ASSERT_EQ(LastSumResult(), SumResult::Made);
      const QString q = Module1::Q[1], a = Module1::Ans1[1];
      {
        SeededDraws source(seed);
        platform::ScopedRandomSource guard(&source);
        Module1::N = 2;
        m.make();
      }
      EXPECT_EQ(q, Module1::Q[2]);
      EXPECT_EQ(a, Module1::Ans1[2]);
    }
  }
}

TEST_F(SolidDrivers, ARepeatedQuestionIsDrawnAgainWithANewPick) {
  // An earlier sum of another topic with the same text counts as a repeat; answers do not count.
  Module1::Q[1] = QString::fromUtf8(
      "Find the total surface area of a solid cylinder with a diameter of 6 cm "
      "and a height of 4 cm. [Take π = 22/7].");
  Module1::Ans1[1] = "something else";
  Module1::Topic[1] = 23;
  Module1::N = 2;
  Module1::Level = 1;
  platform::ScriptedRandom source(Draws({{1, 4, 1},
                                         {1, 12, 3},
                                         {1, 20, 4},
                                         {1, 4, 1},  // the repeat
                                         {1, 4, 3},
                                         {1, 12, 5},
                                         {1, 20, 20},
                                         {1, 4, 2}})
                                      .Draws());
  platform::ScopedRandomSource guard(&source);
  GetSums926();
  EXPECT_EQ(source.Remaining(), 0u);
  EXPECT_EQ(LastSumResult(), SumResult::Made);
  EXPECT_EQ(Module1::Flag, 0);
  EXPECT_EQ(Module1::Q[2], QString::fromUtf8("The radius of a solid cylinder is 5 cm and its "
                                             "height is 20 cm. Calculate its surface area. [Take "
                                             "π = 3.14]."));
  EXPECT_EQ(Module1::Ans1[2], "785 cm^2");
  EXPECT_EQ(Module1::QHeight1[2], ExpectedHeight(Module1::Q[2], 580));
}

TEST_F(SolidDrivers, ATypeTheyDoNotHaveLeavesTheSlotUntouched) {
  for (int topic : {24, 25, 26})
    for (int level : {0, 4, -1}) {
      SCOPED_TRACE(QString("topic %1 level %2").arg(topic).arg(level).toStdString());
      ClearWorksheet();
      Module1::Level = level;
      Module1::N = 1;
      Module1::Q[1] = Module1::Ans1[1] = "kept";
      Module1::QHeight1[1] = 5;
      SetSumResult(SumResult::Made);
      platform::ScriptedRandom source({});  // no draw at all
      platform::ScopedRandomSource guard(&source);
      ASSERT_NO_THROW(Driver(topic)());
      EXPECT_EQ(LastSumResult(), SumResult::NotMade);
      EXPECT_EQ(Module1::Q[1], "kept");
      EXPECT_EQ(Module1::Ans1[1], "kept");
      EXPECT_EQ(Module1::QHeight1[1], 5);
    }
}

TEST_F(SolidDrivers, RowHeightIsTheWrappedQuestionPlus16) {
  int wrapped = 0, cubed = 0;
  for (int canvas : {580, 380})
    for (int topic : {24, 25, 26})
      for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(
            QString("canvas %1 topic %2 level %3").arg(canvas).arg(topic).arg(level).toStdString());
        Options().Canvas1Width = canvas;
        for (quint64 seed = 1; seed <= 15; ++seed) {
          ClearWorksheet();
          Module1::Level = level;
          Module1::N = 1;
          platform::SeedRandom(seed * 131 + quint64(topic * 3 + level));
          Driver(topic)();
          const QString q = Module1::Q[1];
          ASSERT_EQ(Module1::QHeight1[1], ExpectedHeight(q, canvas)) << q.toStdString();
          if (Module1::QHeight1[1] > ExpectedHeight("One line.", canvas)) ++wrapped;
          if (q.contains("^3")) ++cubed;
        }
      }
  EXPECT_GT(wrapped, 200) << "most of these problems take more than one line";
  EXPECT_GT(cubed, 0) << "no volume was measured";
}

TEST_F(SolidDrivers, TwoHundredPressesOfEveryTypeGiveTwoHundredDifferentProblems) {
  for (int topic : {24, 25, 26})
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(QString("topic %1 level %2").arg(topic).arg(level).toStdString());
      ClearWorksheet();
      platform::SeedRandom(quint64(topic * 100 + level));
      Module1::Level = level;
      QSet<QString> questions;
      while (Module1::N < Module1::kMaxSums) {
        PrepareNextSum(topic);
        Driver(topic)();
        ASSERT_EQ(LastSumResult(), SumResult::Made) << "sum " << Module1::N;
        const int n = Module1::N;
        ASSERT_FALSE(Module1::Ans1[n].isEmpty());
        ASSERT_EQ(Module1::QHeight1[n], ExpectedHeight(Module1::Q[n], 580));
        questions.insert(Module1::Q[n]);
      }
      EXPECT_EQ(questions.size(), Module1::kMaxSums);
      for (int i = 1; i <= Module1::kMaxSums; ++i) {
        ASSERT_EQ(Module1::Topic[i], topic) << "the driver leaves the layout code alone";
        ASSERT_EQ(Module1::QHeight2[i], 48);
      }
    }
}

TEST_F(SolidDrivers, AWorksheetOfLongPrismProblemsSavesAndReopensUnchanged) {
  Module1::School = "Riverside School";
  Module1::WSTitle = "Prisms";
  platform::SeedRandom(2525);
  int longer = 0;  // questions past the 255 bytes of the classic length byte
  while (Module1::N < Module1::kMaxSums) {
    Module1::Level = 2 + Module1::N % 2;
    PrepareNextSum(25);
    GetSums925();
    ASSERT_EQ(LastSumResult(), SumResult::Made);
    longer += Module1::Q[Module1::N].toUtf8().size() > 255;
  }
  EXPECT_GT(longer, 5);

  const QByteArray saved = Module1::EncodeDocument();
  const Module1::DocumentReadResult read = Module1::DecodeDocument(saved);
  ASSERT_EQ(read.status, Module1::DocumentStatus::Ok) << read.message.toStdString();
  QStringList before;
  for (int i = 1; i <= 200; ++i) before << Module1::Q[i] + "|" + Module1::Ans1[i];
  Module1::ClearAllSums();
  Module1::ApplyDocumentSums(read.contents);
  ASSERT_EQ(Module1::N, 200);
  for (int i = 1; i <= 200; ++i) {
    ASSERT_EQ(Module1::Q[i] + "|" + Module1::Ans1[i], before[i - 1]) << "sum " << i;
    ASSERT_EQ(Module1::QHeight1[i], ExpectedHeight(Module1::Q[i], 580)) << "sum " << i;
  }
  EXPECT_EQ(Module1::EncodeDocument(), saved);
}

TEST_F(SolidDrivers, ThePreviewRaisesTheUnitsAndTheKeyRaisesBothAnswerUnits) {
  Module1::Level = 3;
  Module1::N = 1;
  Module1::Topic[1] = 25;
  platform::ScriptedRandom source(
      Draws({{1, 5, 1}, {1, 10, 3}, {2, 10, 4}, {3, 20, 10}, {1, 3, 1}}).Draws());
  {
    platform::ScopedRandomSource guard(&source);
    GetSums925();
  }
  ASSERT_EQ(Module1::Ans1[1], "132 cm^2; 60 cm^3");
  platform::RecordingGraphics g;
  render::DrawSum(g, 1, 0, 0, true, 474, std::nullopt);
  const auto* text = g.FindContaining("The cross-section of a glass prism");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text.contains('^'));

  g.Clear();
  render::DrawAnswer(g, 1, 0, 20, true);
  ASSERT_NE(g.Find("132 cm"), nullptr);
  const auto raised = [&g](const QString& digit) {
    for (const auto& call : g.Strings())
      if (call.text == digit && call.size == 10) return true;
    return false;
  };
  EXPECT_TRUE(raised("2"));
  EXPECT_TRUE(raised("3"));
  EXPECT_NE(g.FindContaining("; 60 cm"), nullptr);
}

}  // namespace
