// The four panes on a recording surface, for every topic the topic table holds: the chosen sum's
// question with its number, the candidate's without one, the answer line ending at x 550 on the
// row's answer baseline, and the answers as the key draws them.

#include <QCheckBox>
#include <algorithm>

#include "ReplaceFixture.h"
#include "generators/Topics.h"
#include "model/ModelOps.h"
#include "platform/Graphics.h"

namespace {

using PanesTest = ReplaceTest;
using Call = platform::RecordingGraphics::Call;

bool IsWordProblem(int topic) { return topic >= 19; }
int QuestionBaseline(int topic) { return IsWordProblem(topic) ? 26 : 36; }
int AnswerBaseline(int slot) {
  const int topic = Module1::Topic[slot];
  if (IsWordProblem(topic)) return Module1::QHeight1[slot] + 12;
  return topic == 6 ? 52 : 40;
}

std::vector<Call> Paint(ReplaceWindow* r, void (ReplaceWindow::*paint)(platform::Graphics&),
                        platform::Canvas* pane) {
  platform::RecordingGraphics g(pane->width(), pane->height());
  (r->*paint)(g);
  return g.Strings();
}

const Call* AnswerLine(const std::vector<Call>& calls) {
  const Call* found = nullptr;
  for (const Call& c : calls)
    if (c.text.startsWith("Ans: ")) found = &c;
  return found;
}

double LeftMost(const std::vector<Call>& calls) {
  double x = 1e9;
  for (const Call& c : calls) x = std::min(x, c.x);
  return x;
}

// The answer line's text before the marks, by layout code.
QString AnswerText(int topic) {
  const auto dots = [](int n) { return QString(n, u'.'); };
  switch (topic) {
    case 1:
    case 11:
    case 12:
    case 15:
      return "Ans: " + dots(23) + "  ";
    case 2:
    case 9:
      return "Ans: " + dots(27) + "  ";
    case 5:
      return "Ans: x = " + dots(21) + "  ";
    case 6:
      return "Ans: x = " + dots(23) + " ; y = " + dots(23) + "  ";
    case 7:
      return "Ans: x = " + dots(50) + "  ";
    case 8:
    case 10:
    case 13:
      return "Ans: " + dots(40) + "  ";
    case 14:
      return "Ans: " + dots(52) + "  ";
    case 16:
    case 17:
      return "Ans: " + dots(31) + "  ";
    case 18:
      return "Ans: " + dots(21) + "  ";
    default:
      return "Ans: " + dots(60) + "  ";  // 3, 4 and the word problems
  }
}

// The first type button the topic shows (Fractions has no first one).
int FirstTypeButton(Window1* w) {
  QRadioButton* b[] = {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4,
                       w->RadioButton5};
  for (int i = 0; i < 5; ++i)
    if (!b[i]->isHidden()) return i + 1;
  return 0;
}

// What a surface shows of a sum, positions and text state, without the call's measured sizes.
std::vector<std::tuple<QString, double, double, QString, double, bool>> Shown(
    const std::vector<Call>& calls) {
  std::vector<std::tuple<QString, double, double, QString, double, bool>> v;
  for (const Call& c : calls) v.emplace_back(c.text, c.x, c.y, c.font, c.size, c.italic);
  return v;
}

TEST_F(PanesTest, EveryTopicIsDrawnAsThePreviewDrawsItOnThePanesRow) {
  std::vector<int> topics;
  for (int t = 1; t <= generators::kTopicCount; ++t)
    if (generators::DriverOfTopic(t)) topics.push_back(t);
  ASSERT_FALSE(topics.empty());
  // One sum of every topic, each at the number of its place in the list.
  for (int t : topics) {
    w->PopupMenu1->setCurrentIndex(t);
    TypeButton(FirstTypeButton(w))->click();
    AddSums(1);
  }
  ASSERT_EQ(Module1::N, int(topics.size()));
  w->MarksField->setText("2");  // the candidates carry these pending marks

  for (std::size_t k = 1; k <= topics.size(); ++k) {
    const int t = topics[k - 1];
    SCOPED_TRACE(testing::Message() << "topic " << t);
    w->PopupMenu1->setCurrentIndex(t);
    TypeButton(FirstTypeButton(w))->click();
    Module1::MarksIndi[k] = "[5]";
    OpenReplace();
    ChooseSum(int(k));
    ASSERT_TRUE(ReplaceWindow::CandidateExists());
    ASSERT_EQ(Module1::Topic[Slot()], t);

    const auto upper = Paint(r, &ReplaceWindow::Canvas1_Paint, r->Canvas1);
    const Call* number = upper.empty() ? nullptr : &upper.front();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, QString::number(k) + ". ");
    EXPECT_EQ(number->x, 48);
    EXPECT_EQ(number->y, QuestionBaseline(t));
    EXPECT_EQ(LeftMost(upper), 48);
    const Call* answer = AnswerLine(upper);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->text, AnswerText(t) + "[5]");
    EXPECT_GE(answer->x + answer->w, 550);
    EXPECT_LT(answer->x + answer->w, 551);
    EXPECT_EQ(answer->y, AnswerBaseline(int(k)));

    const auto lower = Paint(r, &ReplaceWindow::Canvas2_Paint, r->Canvas2);
    ASSERT_FALSE(lower.empty());
    EXPECT_GE(LeftMost(lower), 76) << "no number in the candidate's pane";
    const Call* candidateAnswer = AnswerLine(lower);
    ASSERT_NE(candidateAnswer, nullptr);
    EXPECT_EQ(candidateAnswer->text, AnswerText(t) + "[2]");
    EXPECT_GE(candidateAnswer->x + candidateAnswer->w, 550);
    EXPECT_LT(candidateAnswer->x + candidateAnswer->w, 551);
    EXPECT_EQ(candidateAnswer->y, AnswerBaseline(Slot()));

    for (auto [paint, pane] : {std::pair{&ReplaceWindow::Canvas3_Paint, r->Canvas3},
                               std::pair{&ReplaceWindow::Canvas4_Paint, r->Canvas4}}) {
      const auto answers = Paint(r, paint, pane);
      ASSERT_FALSE(answers.empty());
      EXPECT_EQ(LeftMost(answers), 0) << "the answer starts at the pane's left edge";
      for (const Call& c : answers) {
        EXPECT_GE(c.y, 15) << c.text.toStdString();
        EXPECT_LE(c.y, 24) << c.text.toStdString();
      }
    }

    // The same sum in both slots lands at the same places in both panes, but for the number.
    const QString pendingLabel = Module1::MarksIndi[Slot()];
    const double pendingMarks = Module1::Marks[Slot()];
    Module1::NrToSend = int(k);
    Module1::NrToReceive = Slot();
    Module1::DataReplace();
    auto same = Paint(r, &ReplaceWindow::Canvas2_Paint, r->Canvas2);
    EXPECT_EQ(Shown(same), Shown({upper.begin() + 1, upper.end()}));
    Module1::MarksIndi[Slot()] = pendingLabel;  // the copy took sum k's marks along
    Module1::Marks[Slot()] = pendingMarks;

    if (IsWordProblem(t)) {
      Module1::Q[Slot()].clear();  // a word problem without its text has no answer line
      EXPECT_EQ(AnswerLine(Paint(r, &ReplaceWindow::Canvas2_Paint, r->Canvas2)), nullptr);
    }
    Push(r->PushButton5);
    Discard();
  }
}

TEST_F(PanesTest, NothingIsDrawnWithoutANumberAndNoAnswerLineWithoutAnswerSpaces) {
  MakeWorksheet(1, 1, 4);
  OpenReplace();
  const auto panes = {std::pair{&ReplaceWindow::Canvas1_Paint, r->Canvas1},
                      std::pair{&ReplaceWindow::Canvas2_Paint, r->Canvas2},
                      std::pair{&ReplaceWindow::Canvas3_Paint, r->Canvas3},
                      std::pair{&ReplaceWindow::Canvas4_Paint, r->Canvas4}};
  Keys("2");  // typed, not yet confirmed: no candidate in its slot
  EXPECT_FALSE(Paint(r, &ReplaceWindow::Canvas1_Paint, r->Canvas1).empty());
  EXPECT_TRUE(Paint(r, &ReplaceWindow::Canvas2_Paint, r->Canvas2).empty());
  EXPECT_TRUE(Paint(r, &ReplaceWindow::Canvas4_Paint, r->Canvas4).empty());

  Push(r->PushButton1);
  w->CheckBox7->setChecked(false);
  for (auto [paint, pane] : panes) {
    const auto calls = Paint(r, paint, pane);
    EXPECT_FALSE(calls.empty()) << pane->objectName().toStdString();
    EXPECT_EQ(AnswerLine(calls), nullptr) << pane->objectName().toStdString();
  }

  Push(r->PushButton2);  // Change Number, then the number is rubbed out
  Keys("#");
  ASSERT_TRUE(r->EditField4->text().isEmpty());
  for (auto [paint, pane] : panes)
    EXPECT_TRUE(Paint(r, paint, pane).empty()) << pane->objectName().toStdString();
}

}  // namespace
