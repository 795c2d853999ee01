// The English of the help window, read as a proof-reader reads it: the instructions of its four
// tabs, its controls under every topic and type, and every description with its examples. The
// blanks into which a description draws a raised index or a stacked fraction are that piece's
// room, found from the description's own measured texts. A raised index is written into its text
// and stands where its mark does, with no room kept for it: the words around it read as they are.

#include <QRegularExpression>
#include <QSet>

#include "HelpFixture.h"
#include "help/HelpDescriptions.h"
#include "help/HelpInstructions.h"
#include "support/Slips.h"

namespace {

// A table text as a reader reads its words: the decimal separator in place and the raised
// indices ("x{^2}") left out.
QString Expand(const char* text) {
  static const QRegularExpression raised(QStringLiteral("\\{\\^[^}]*\\}"));
  return QString::fromUtf8(text).replace(QStringLiteral("{.}"), QStringLiteral(".")).remove(raised);
}

// Texts that keep blanks a reader could take for a slip, with the reason.
const char* const kKeptAsWritten[] = {
    // The example is written with two blanks before and after each of "6" and "5".
    "Easy miscellaneous examples on simplifying algebraic expressions, including the removal of "
    "brackets, for example, 3a -  6  x (-2a) + 4a, 6a +  5  x (-2a), etc.",
};

bool KeptAsWritten(const QString& text) {
  for (const char* kept : kKeptAsWritten)
    if (text == QString::fromUtf8(kept)) return true;
  return false;
}

// The texts of a description in words, each with the places where its pieces are drawn: the
// paragraph and the lines drawn at the text size from the left (stacked fractions, and what is
// drawn smaller or at a measured place, are pieces).
std::vector<std::pair<QString, slips::Checks>> Texts(const help::Description& d) {
  QStringList measured, words;
  bool pieceAtLeft = false;
  int size = 12;
  words << Expand(d.paragraph);
  for (const help::Step& s : d.steps) {
    if (s.op == help::Step::Op::Size) size = s.value;
    if (s.op == help::Step::Op::Measure) measured << Expand(s.text);
    if (s.op == help::Step::Op::Fraction && s.from == 0) pieceAtLeft = true;
    if (s.op != help::Step::Op::Draw) continue;
    if (size == 12 && s.from == 0)
      words << Expand(s.text);
    else if (s.from == 0)
      pieceAtLeft = true;
  }
  std::vector<std::pair<QString, slips::Checks>> texts;
  for (const QString& text : words) {
    slips::Checks checks;
    if (pieceAtLeft) checks.pieces.push_back(0);
    // A measured text that begins a line of the text ends where a piece stands.
    int lineStart = 0;
    for (const QString& line : text.split('\n')) {
      for (const QString& m : measured)
        if (line.startsWith(m)) checks.pieces.push_back(lineStart + int(m.size()));
      lineStart += int(line.size()) + 1;
    }
    texts.emplace_back(text, checks);
  }
  return texts;
}

void ExpectNoSlips(const QString& text, const slips::Checks& checks = {}) {
  if (KeptAsWritten(text)) return;
  EXPECT_EQ(slips::Slips(text, checks), QStringList()) << text.toStdString();
}

TEST(HelpWording, DescriptionsAndTheirExamplesReadWithoutSlips) {
  for (const help::Description& d : help::DescriptionTable()) {
    SCOPED_TRACE(
        QString("topic %1 type %2 row %3").arg(d.topic).arg(d.type).arg(d.row).toStdString());
    for (const auto& [text, checks] : Texts(d)) ExpectNoSlips(text, checks);
  }
  for (const help::SharedLines& lines : help::SharedLinesTable())
    for (const help::Step& s : lines.steps)
      if (s.op == help::Step::Op::Draw) ExpectNoSlips(Expand(s.text));
}

TEST(HelpWording, InstructionsReadWithoutSlipsAndNameMenuItemsAlike) {
  QString all;
  for (int tab = 1; tab <= 4; ++tab) {
    SCOPED_TRACE(tab);
    const QString text = help::InstructionText(tab);
    ExpectNoSlips(text);
    all += text;
  }
  // One arrow form for a menu's item in every tab.
  EXPECT_FALSE(all.contains("-->"));
  EXPECT_EQ(all.count("Edit -> Replace"), 2);
}

class HelpWindowWording : public HelpTest {};

TEST_F(HelpWindowWording, ControlsReadWithoutSlipsUnderEveryTopicAndType) {
  QSet<QString> texts;
  for (int topic = 0; topic <= 31; ++topic) {
    Choose(topic);
    for (const QString& t : slips::ShownTexts(*w)) texts.insert(t);
    for (int k = 1; k <= 5; ++k) {
      if (Type(k)->isHidden()) continue;
      ClickType(k);
      for (const QString& t : slips::ShownTexts(*w)) texts.insert(t);
    }
  }
  for (const QString& text : texts) ExpectNoSlips(text);
  EXPECT_TRUE(texts.contains("Percentage of a Value"))
      << "the help names the type as the main window does";
}

}  // namespace
