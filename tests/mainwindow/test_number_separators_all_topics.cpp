// Every topic, type and option row makes its sums through the Add command on a "," system whose
// digits are grouped by blanks: no number a sum shows may stand with "." as its decimal point
// beside the "," of the others. The same presses on a "." system give the same texts but for the
// separators, so the "," run differs from it in nothing else.

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "Window1Fixture.h"
#include "mainwindow/Module1Window.h"
#include "mainwindow/SelectionTables.h"
#include "model/SumFields.h"
#include "platform/Controls.h"
#include "platform/Random.h"

namespace {

constexpr int kSumsPerRow = 25;

// One press: the controls that pick what is made, and every text field of the sums it made.
struct Row {
  QString label;
  QStringList texts;  // "field[slot]=text" for every stored text of every sum
  int made = 0;
};

// A setting of one option control that is in view once the topic and type are chosen.
struct Choice {
  QString label;
  std::function<void(Window1&)> apply;
};

std::vector<Choice> MenuRows(const char* name, QComboBox* menu) {
  std::vector<Choice> rows;
  for (int i = 0; i < menu->count(); ++i)
    rows.push_back({QStringLiteral("%1=%2").arg(name, menu->itemText(i)),
                    [menu, i](Window1&) { menu->setCurrentIndex(i); }});
  return rows;
}

// The six coefficient choices of challenging Simple Equations.
std::vector<Choice> CoefficientBoxes() {
  std::vector<Choice> rows;
  const std::vector<std::vector<int>> ticks = {{1}, {2}, {3}, {2, 3}, {4}, {5}};
  for (const auto& t : ticks) {
    QString label = QStringLiteral("boxes");
    for (int b : t) label += QStringLiteral(" %1").arg(b);
    rows.push_back(
        {label, [t](Window1& w) {
           QCheckBox* boxes[] = {w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5};
           for (int b : t) boxes[b - 1]->setChecked(true);
         }});
  }
  return rows;
}

// Digit groups the teacher may choose besides the system's own: blanks, apostrophes or none,
// with the decimals grouped too or not. "." and "," are left out: on one of the two systems
// each is the decimal separator (and refused), on the other a teacher's own choice of group.
std::vector<Choice> NumberFormats() {
  std::vector<Choice> rows;
  for (const char* group : {"(Space)", "'", "(None)"})
    for (bool decimalsToo : {true, false})
      rows.push_back({QStringLiteral("group %1%2").arg(group, decimalsToo ? " with decimals" : ""),
                      [group, decimalsToo](Window1& w) {
                        w.ComboBox2->setCurrentIndex(w.ComboBox2->findText(group));
                        platform::Push(decimalsToo ? w.FmButton1 : w.FmButton2);
                      }});
  return rows;
}

// The rows of every option control in view after the type is chosen, each combined with each.
std::vector<Choice> OptionRows(Window1& w) {
  std::vector<std::vector<Choice>> controls;
  if (!w.PopupMenu2->isHidden()) controls.push_back(MenuRows("fractions", w.PopupMenu2));
  if (!w.PopupMenu5->isHidden()) controls.push_back(MenuRows("level", w.PopupMenu5));
  if (!w.NegPopup->isHidden()) controls.push_back(MenuRows("indices", w.NegPopup));
  if (!w.TrigoPopup->isHidden()) controls.push_back(MenuRows("ratio", w.TrigoPopup));
  if (w.CheckBox1->isEnabled()) controls.push_back(CoefficientBoxes());
  if (!w.ComboBox2->isHidden()) controls.push_back(NumberFormats());
  std::vector<Choice> rows = {{QString(), [](Window1&) {}}};
  for (const auto& control : controls) {
    std::vector<Choice> combined;
    for (const Choice& before : rows)
      for (const Choice& c : control)
        combined.push_back({before.label + QLatin1Char(' ') + c.label, [before, c](Window1& w) {
                              before.apply(w);
                              c.apply(w);
                            }});
    rows = combined;
  }
  return rows;
}

class NumberSeparatorsTest : public Window1Test {
 protected:
  void SetUp() override {
    Window1Test::SetUp();
    w->Event_Open();
  }
  void TearDown() override {
    Module1::StartNewWS();
    Window1Test::TearDown();
  }
  QString decimalSeparator() const override { return decimal_; }
  QString groupSeparator() const override { return group_; }

  // A new window on a system with these separators.
  void UseSystem(const QString& decimal, const QString& group) {
    TearDown();
    decimal_ = decimal;
    group_ = group;
    SetUp();
  }

  // Topic, fractions level and type chosen afresh on an empty worksheet; false when the topic
  // has no such type.
  bool Select(int topic, int fractionsLevel, int type) {
    Module1::StartNewWS();
    Choose(0);
    Choose(topic);
    if (fractionsLevel >= 0) w->PopupMenu4->setCurrentIndex(fractionsLevel);
    if (TypeButton(type)->isHidden()) return false;
    Click(TypeButton(type));
    return true;
  }

  // Every topic, fractions level, type and option row, each pressed once from its own seed.
  std::vector<Row> MakeEveryRow() {
    std::vector<Row> rows;
    unsigned seed = 7;
    for (int topic = 1; topic < w->PopupMenu1->count(); ++topic) {
      const bool fractions =
          selection::TopicRowOf(topic).option == selection::TopicOption::FractionsLevel;
      const int levels = fractions ? w->PopupMenu4->count() : 1;
      for (int level = 0; level < levels; ++level) {
        for (int type = 1; type <= 5; ++type) {
          if (!Select(topic, fractions ? level : -1, type)) continue;
          for (const Choice& option : OptionRows(*w)) {
            Select(topic, fractions ? level : -1, type);
            option.apply(*w);
            w->EditField4->setText(QString::number(kSumsPerRow));
            platform::SeedRandom(++seed);
            platform::Push(w->AddButton);
            Row row;
            row.label = QStringLiteral("topic %1%2 type %3%4")
                            .arg(topic)
                            .arg(fractions ? w->PopupMenu4->itemText(level).prepend(' ') : "")
                            .arg(type)
                            .arg(option.label);
            row.made = Module1::N;
            for (int i = 1; i <= Module1::N; ++i) {
              Module1::ForEachSumColumn([&](auto& column, const Module1::SumColumn& c) {
                if constexpr (std::is_same_v<std::decay_t<decltype(column[i])>, QString>) {
                  if (c.stored && !column[i].isEmpty())
                    row.texts << QStringLiteral("%1(%2)[%3]=%4")
                                     .arg(c.name)
                                     .arg(c.row)
                                     .arg(i)
                                     .arg(column[i]);
                }
              });
            }
            rows.push_back(row);
          }
        }
      }
    }
    return rows;
  }

  QString decimal_ = QStringLiteral(",");
  QString group_ = QStringLiteral(" ");
};

// Every separator a number may hold, whichever it is, so that texts of the two systems compare:
// a point or comma before a digit (".67" has no digit before it), a blank between digits.
std::string SeparatorsMarked(QString text) {
  static const QRegularExpression separator(QStringLiteral("[.,](?=\\d)|(?<=\\d) (?=\\d)"));
  return text.replace(separator, QStringLiteral("_")).toStdString();
}

TEST_F(NumberSeparatorsTest, EveryRowShowsOnlyTheSystemDecimalSeparator) {
  const std::vector<Row> comma = MakeEveryRow();
  static const QRegularExpression pointBetweenDigits(QStringLiteral("\\d\\.\\d"));
  int rowsWithDecimals = 0;
  for (const Row& row : comma) {
    SCOPED_TRACE(row.label.toStdString());
    EXPECT_GT(row.made, 0) << "the press made no sum";
    bool decimals = false;
    for (const QString& t : row.texts) {
      EXPECT_FALSE(pointBetweenDigits.match(t).hasMatch()) << t.toStdString();
      decimals = decimals || t.contains(QRegularExpression(QStringLiteral("\\d,\\d")));
    }
    rowsWithDecimals += int(decimals);
  }
  // The sweep reaches the topics that write decimals at all.
  EXPECT_GT(rowsWithDecimals, 50);

  UseSystem(QStringLiteral("."), QStringLiteral(","));
  const std::vector<Row> point = MakeEveryRow();
  ASSERT_EQ(point.size(), comma.size());
  for (std::size_t r = 0; r < comma.size(); ++r) {
    SCOPED_TRACE(comma[r].label.toStdString());
    ASSERT_EQ(point[r].label.toStdString(), comma[r].label.toStdString());
    EXPECT_EQ(point[r].made, comma[r].made);
    ASSERT_EQ(point[r].texts.size(), comma[r].texts.size());
    for (qsizetype k = 0; k < comma[r].texts.size(); ++k)
      EXPECT_EQ(SeparatorsMarked(comma[r].texts[k]), SeparatorsMarked(point[r].texts[k]))
          << "on a \",\" system: " << comma[r].texts[k].toStdString()
          << "\non a \".\" system: " << point[r].texts[k].toStdString();
  }
}

}  // namespace
