// Over many seeds, for every type of both topics: an expansion's question (its raised "2" put back)
// equals its answer and a factor answer multiplies out to its question, read by an evaluator of
// our own; the texts follow their conventions; the raised "2" stands where it belongs in the
// preview, the printout and the answer key; 200 presses give 200 different sums; and a worksheet
// of these sums saves and reopens unchanged.

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "Polynomial.h"
#include "generators/expansion/Expansion.h"
#include "generators/support/GeneratorTest.h"
#include "generators/support/SaveAndReopen.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "render/AnswerDraw.h"
#include "render/DrawSum.h"
#include "render/PrintSum.h"

namespace {

using namespace generators;
using namespace expansion_test;

// Topic 3 questions and the quadratic questions of topic 4 write minus as this en dash, while
// answers and grouping questions use the plain hyphen-minus. The checks below refuse one character
// where the other belongs, so the two must not be swapped.
const QChar kDash(0x2013);

// Width of a text in Times, turned into an integer by platform::ToInt. The offsets stored with a
// sum (Qdp, dp1) and the preview positions are held against this value; printout and key positions
// are held against End, which rounds up instead.
int Times(const QString& text, double size = 12) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = size;
  return platform::ToInt(g.StringWidth(text));
}

// Where the printout and the key raise an exponent after a text: its Times 12 end, rounded up.
int End(const QString& text) {
  platform::MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  return platform::ToInt(std::ceil(g.StringWidth(text)));
}

// Topic 3 is served by GetSums3 and topic 4 by GetSums4; the level goes into Module1::Level before
// the driver runs. The name only labels messages.
struct Type {
  int topic;
  int level;
  const char* name;
};

// Nine entries: the 36 sums of the save test are four rounds over this table, so a new entry
// changes that number. The first two tests seed from topic and level rather than from the position
// here, so reordering the rows leaves their draws as they were.
const Type kTypes[] = {
    {3, 1, "expansion easy"},        {3, 2, "expansion average"},   {3, 3, "expansion challenging"},
    {3, 4, "expansion by formulas"}, {4, 1, "factors easy"},        {4, 2, "factors average"},
    {4, 3, "factors challenging"},   {4, 4, "factors by formulas"}, {4, 6, "factors by grouping"},
};

// What the Add command does for one new sum before and with the driver call.
SumResult Add(int topic) {
  PrepareNextSlot(topic);
  // Reset before the driver call, so that a result left by the previous sum cannot pass for the
  // result of this one.
  SetSumResult(SumResult::NotMade);
  (topic == 3 ? GetSums3 : GetSums4)();
  return LastSumResult();
}

// Every "+" and en dash stands between single blanks... or more blanks where a raised "2" goes.
bool OperatorsSpaced(const QString& q, QChar minus) {
  // Looks only at the direct neighbours of each operator, so "x   + 5" passes as well as "x + 5".
  // An operator at either end of the text fails, which also rules out a leading minus.
  for (qsizetype i = 0; i < q.size(); ++i) {
    if (q[i] != '+' && q[i] != minus) continue;
    if (i == 0 || i + 1 >= q.size() || q[i - 1] != ' ' || q[i + 1] != ' ') return false;
  }
  return true;
}

// A written coefficient 0 or 1 in front of a letter ("1x", "+0y"), which must never appear.
bool HasBareOneOrZero(const QString& s) {
  // The character before the 0 or 1 must not be a digit, so "10x" and "21x" pass while "(1x" and
  // "+0y" are caught. A constant 1, as in "3x + 1", passes because no letter follows it.
  static const QRegularExpression re("(^|[^0-9])[01][a-z]");
  return re.match(s).hasMatch();
}

// The display text of a compact answer: exponents as two blanks, signs spaced with "-".
QString Display(const QString& compact) {
  // A caret and its digit are two characters and become two blanks, and the sign behind them
  // brings one more. So "x^2+10x+25" turns into "x   + 10x + 25", with three blanks after the
  // first x.
  QString s = compact;
  s.replace("^3", "  ").replace("^2", "  ").replace("-", " - ").replace("+", " + ");
  return s;
}

QString Compare(const QString& what, const QString& a, const QString& b) {
  // Returns an empty text when both sides are the same polynomial, otherwise a message. The parsed
  // polynomials are compared rather than the texts, so a product such as (x + 5)(x – 5) equals its
  // expansion x^2-25. An unreadable side is reported with the parser's own message.
  QString ea, eb;
  const auto pa = Parse(a, &ea);
  const auto pb = Parse(b, &eb);
  if (!pa) return what + ": cannot read \"" + a + "\": " + ea;
  if (!pb) return what + ": cannot read \"" + b + "\": " + eb;
  if (*pa != *pb) {
    return what + ": " + QString::fromStdString(Show(*pa)) + " differs from " +
           QString::fromStdString(Show(*pb));
  }
  return {};
}

// --- Topic 3 ---

QString ExpansionFault(int i) {
  // Returns the first broken rule of slot i as a text, or an empty text when all hold. Later
  // checks lean on earlier ones, so their order matters: the question is rebuilt with its "2"
  // before it is compared, and the answer is known to be readable before its terms are counted.
  const QString q = Module1::Q[i], ans1 = Module1::Ans1[i], before = Module1::sdist1[i];
  if (Module1::V1[i] != "x") return "V1 is not x";
  if (Module1::Flag3 != 0) return "Flag3 left set";
  if (q.contains('-') || !OperatorsSpaced(q, kDash) || HasBareOneOrZero(q)) return "question text";
  QString question = q;
  // Two layouts carry a raised "2". A square such as "(x + 5)" has it after the whole question, so
  // the text before it equals the question; the cubic has it inside, after "(x + 3)(2x" for
  // instance. Without a "2" both the index and the text before it must be empty.
  if (Module1::QIndx[1][i] == "2") {
    const auto raised = WithRaisedTwo(q, before);
    if (!raised) return "the question does not begin with the text before its 2";
    if (Module1::Qdp[1][i] != Times(before)) return "offset of the raised 2";
    // A "2" inside the question (the cubic's x²) stands over two blanks after an x.
    if (before != q && (!before.endsWith('x') || !q.mid(before.size()).startsWith("  ")))
      return "no room after the x for the raised 2";
    question = *raised;
  } else if (!Module1::QIndx[1][i].isEmpty() || !before.isEmpty()) {
    return "a raised-2 field without its 2";
  }
  if (!Module1::QIndx[2][i].isEmpty()) return "a second raised exponent in the question";
  if (QString f = Compare("expansion", question, ans1); !f.isEmpty()) return f;

  // The answer: expanded, collected, written without 0 or 1 coefficients.
  static const QRegularExpression doubled("[+-][+-]");
  if (ans1.contains(' ') || ans1.contains('(') || ans1.contains(kDash) || HasBareOneOrZero(ans1) ||
      doubled.match(ans1).hasMatch() || ans1.startsWith('+'))
    return "answer text";
  // The lookbehind skips a sign at the very start, so only signs between terms count. "x^2+10x+25"
  // has two such signs and therefore three terms.
  static const QRegularExpression sign("(?<=.)[+-]");
  const qsizetype terms = ans1.count(sign) + 1;
  // An answer left as "x^2+5x+5x+25" would show four written terms against three parsed ones.
  // Dereferencing the parse result is possible here because Compare has already read the same text
  // without complaint.
  if (terms != qsizetype(Parse(ans1)->size())) return "the answer is not collected";
  // The key's pieces.
  const QString i1 = Module1::AnsIndx[1][i], i2 = Module1::AnsIndx[2][i];
  // Two texts are rebuilt from the same pieces. For 2x^3+11x^2+14x-3 the pieces are "2x", " + 11x"
  // and " + 14x - 3" with exponents 3 and 2: joined by two blanks they must give Ans2, joined by
  // carets and stripped of blanks they must give Ans1.
  QString shown = Module1::Asp[1][i] + "  " + Module1::Asp[2][i];
  QString rebuilt = Module1::Asp[1][i] + "^" + i1 + Module1::Asp[2][i];
  // The third piece may be empty even with a second exponent, as in "x^2-9y^2", whose display text
  // then ends in the two blanks kept for the last "2". Without a second exponent a third piece
  // would have nothing to stand behind.
  if (!i2.isEmpty()) {
    shown += "  " + Module1::Asp[3][i];
    rebuilt += "^" + i2 + Module1::Asp[3][i];
  } else if (!Module1::Asp[3][i].isEmpty()) {
    return "text after a missing second exponent";
  }
  if (Module1::Ans2[i] != shown || Module1::Ans2[i] != Display(ans1)) return "display answer";
  if (rebuilt.remove(' ') != ans1) return "the key's pieces do not make the answer";
  if (q.contains('y') != ans1.contains('y')) return "letters of question and answer";
  return {};
}

QString ExpansionDrawingFault(int i) {
  const bool raised = !Module1::QIndx[1][i].isEmpty();
  // Raised digits are recognised by their font size of 10 alone, so other text drawn at that size
  // would be counted as an exponent too.
  const auto raisedCalls = [](const platform::RecordingGraphics& g) {
    std::vector<platform::RecordingGraphics::Call> out;
    for (const auto& c : g.calls)
      if (c.op == "DrawString" && c.size == 10) out.push_back(c);
    return out;
  };
  platform::RecordingGraphics preview;
  render::DrawSum(preview, i, 0, 0, true, 474, std::nullopt);
  const auto p = raisedCalls(preview);
  const auto* qCall = preview.Find(Module1::Q[i]);
  if (!qCall || qCall->x != 126 || qCall->y != 16) return "preview question";
  if (raised != (p.size() == 1)) return "preview: raised calls";
  // The question starts at x = 126 on the line y = 16, and the "2" stands two units higher at the
  // width of the text in front of it. For a whole square that text is the complete question.
  if (raised && (p[0].text != "2" || p[0].x != 126 + Times(Module1::sdist1[i]) || p[0].y != 14))
    return "preview: the 2 is not after its text";

  platform::RecordingGraphics printed;
  printed.TextFont = "Times";  // a page is printed in Times 12
  printed.TextSize = 12;
  int y = 100;
  render::PrintSum(printed, i, 0, y, 580);
  const auto r = raisedCalls(printed);
  const auto* pq = printed.Find(Module1::Q[i]);
  if (!pq) return "printed question";
  if (raised != (r.size() == 1)) return "printout: raised calls";
  // The height is checked relative to the printed question rather than as a fixed number, so only
  // the rise of two units is pinned. The horizontal place uses End, unlike the preview.
  if (raised && (r[0].x != 126 + End(Module1::sdist1[i]) || r[0].y != pq->y - 2))
    return "printout: the 2 is not after its text";

  // The key: each exponent after the displayed text in front of it.
  platform::RecordingGraphics key;
  render::DrawAnswer(key, i, 0, 100, true);
  const auto k = raisedCalls(key);
  const QString ans1 = Module1::Ans1[i];
  const qsizetype first = ans1.indexOf('^');
  // The text in front of the first caret is converted to display form before it is measured,
  // because that is what the key shows. The key text starts at x = 28, and an answer at y = 100
  // has its exponents at 98.
  if (k.empty() || k[0].text != ans1.mid(first + 1, 1) ||
      k[0].x != 28 + End(Display(ans1.left(first))) || k[0].y != 98)
    return "key: first exponent";
  const qsizetype second = ans1.indexOf('^', first + 1);
  if ((second > 0) != (k.size() == 2)) return "key: exponent count";
  if (second > 0) {
    // Skips the first caret and its digit. In "2x^3+11x^2+14x-3" the carets are at 2 and 8, so
    // four characters from position 4 are taken: "+11x", shown as " + 11x". The whole text up to
    // the second exponent is then measured at once, so rounding up happens one time and not per
    // piece.
    const QString between = Display(ans1.mid(first + 2, second - first - 2));
    if (Module1::Asp[2][i] != between || k[1].text != ans1.mid(second + 1, 1) ||
        k[1].x != 28 + End(Module1::Asp[1][i] + "  " + between))
      return "key: second exponent";
  }
  return {};
}

// --- Topic 4 ---

QString FactorFault(int i, int level) {
  // Grouping sums, level 6, have no exponent in the question and are compared as they stand. The
  // other levels are quadratics whose "2" must be put back first, otherwise the parser would read
  // x where x² is meant.
  const QString q = Module1::Q[i], ans1 = Module1::Ans1[i], before = Module1::sdist1[i];
  QString question = q;
  if (level == 6) {
    // Four terms, no coefficient 1 written, the hyphen-minus, coefficients without common factor.
    static const QRegularExpression shape(
        "^(?:[2-9]|[1-9][0-9]+)?[a-z]{1,2}( [+-] (?:[2-9]|[1-9][0-9]+)?[a-z]{1,2}){3}$");
    if (!shape.match(q).hasMatch()) return "grouping question shape";
    // Four parsed terms mean that no two of the written ones are alike and merge.
    const auto poly = Parse(q);
    if (!poly || poly->size() != 4 || ContentOf(*poly) != 1) return "grouping coefficients";
    // The drawing check below expects a raised "2" when V1 is "x", so a grouping sum must leave
    // that mark and its position fields empty.
    if (!Module1::V1[i].isEmpty() || !before.isEmpty() || Module1::dp1[i] != 0)
      return "a grouping sum marked for a raised 2";
    if (!Module1::Ans2[i].isEmpty()) return "a grouping sum with a second answer";
  } else {
    if (Module1::V1[i] != "x") return "V1 is not x";
    if (q.contains('-') || !OperatorsSpaced(q, kDash) || HasBareOneOrZero(q))
      return "question text";
    const auto raised = WithRaisedTwo(q, before);
    if (!raised || Module1::dp1[i] != Times(before)) return "raised 2 of the question";
    // When x² is the last term, the "2" follows the whole question and needs no room. Otherwise
    // three blanks must follow the x: two for the raised "2" and one in front of the next sign.
    const bool ascending = before == q;
    if (!before.endsWith('x') || (!ascending && !q.mid(before.size()).startsWith("   ")))
      return "no room for the raised 2";
    question = *raised;
    const auto poly = Parse(question);
    if (!poly || !poly->count("xx") || poly->size() < 2) return "not a quadratic";
    if (Module1::Ans2[i].contains(' ')) return "second answer not compact";
    if (QString f = Compare("second answer", question, Module1::Ans2[i]); !f.isEmpty()) return f;
  }
  if (Module1::Flag3 != 0) return "Flag3 left set";
  if (QString f = Compare("factors", question, ans1); !f.isEmpty()) return f;
  if (ans1.contains(kDash) || HasBareOneOrZero(ans1) || !OperatorsSpaced(ans1, '-'))
    return "answer text";
  // At most one exponent is allowed, and only as the closing "^2" of a squared bracket. The key
  // check relies on this when it takes everything left of the caret as the text in front of the
  // "2".
  if (ans1.contains('^') && (!ans1.endsWith("^2") || ans1.count('^') != 1))
    return "a square not at the end";
  const Factorised f = SplitFactors(ans1);
  if (!f.ok || f.front == 1) return "answer factors";
  // A bracket such as (2x + 4) multiplies out correctly but still hides a factor 2, so equality
  // with the question alone would not show that the factorising is complete.
  for (const QString& bracket : f.brackets) {
    const auto b = Parse(bracket);
    if (!b || b->size() != 2 || ContentOf(*b) != 1) return "a bracket with a common factor";
  }
  return {};
}

QString FactorDrawingFault(int i) {
  const bool raised = Module1::V1[i] == "x";
  const auto twos = [](const platform::RecordingGraphics& g) {
    std::vector<platform::RecordingGraphics::Call> out;
    for (const auto& c : g.calls)
      if (c.op == "DrawString" && c.size == 10) out.push_back(c);
    return out;
  };
  platform::RecordingGraphics preview;
  render::DrawSum(preview, i, 0, 0, true, 474, std::nullopt);
  const auto p = twos(preview);
  if (raised != (p.size() == 1)) return "preview: raised calls";
  if (raised && (p[0].text != "2" || p[0].x != 126 + Times(Module1::sdist1[i]) || p[0].y != 14))
    return "preview: the 2 is not after its text";

  platform::RecordingGraphics printed;
  printed.TextFont = "Times";  // a page is printed in Times 12
  printed.TextSize = 12;
  int y = 100;
  render::PrintSum(printed, i, 0, y, 580);
  const auto r = twos(printed);
  if (raised != (r.size() == 1)) return "printout: raised calls";
  if (raised && r[0].x != 126 + End(Module1::sdist1[i])) return "printout: the 2";

  platform::RecordingGraphics key;
  render::DrawAnswer(key, i, 0, 100, true);
  const auto k = twos(key);
  const QString ans1 = Module1::Ans1[i];
  // With a caret the key draws the text before it and the "2" as separate strings; without one the
  // whole answer has to appear as a single string.
  const qsizetype caret = ans1.indexOf('^');
  if ((caret > 0) != (k.size() == 1)) return "key: raised calls";
  if (caret > 0 &&
      (!key.Find(ans1.left(caret)) || k[0].x != 28 + End(ans1.left(caret)) || k[0].y != 98))
    return "key: the 2 is not after the bracket";
  if (caret < 0 && !key.Find(ans1)) return "key: answer";
  return {};
}

class AlgebraInvariants : public GeneratorTest {};

TEST_F(AlgebraInvariants, EveryAnswerIsRightForItsQuestion) {
  for (const Type& type : kTypes) {
    SCOPED_TRACE(type.name);
    int failures = 0;
    // Stops after five failures per type, so one broken generator does not flood the log with
    // thousands of messages.
    for (quint64 seed = 1; seed <= 2500 && failures < 5; ++seed) {
      ClearWorksheet();
      Module1::Level = type.level;
      // The added part runs from 31 to 46, far below the multiplier, so no two pairs of type and
      // seed start the random source alike, and a failing seed can be repeated alone.
      platform::SeedRandom(seed * 104729 + type.topic * 10 + type.level);
      if (Add(type.topic) != SumResult::Made) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": no sum";
        continue;
      }
      QString fault = type.topic == 3 ? ExpansionFault(1) : FactorFault(1, type.level);
      // Drawing is checked on the first 250 seeds only, and just for sums whose texts passed,
      // since the expected positions are computed from those same texts.
      if (fault.isEmpty() && seed <= 250)
        fault = type.topic == 3 ? ExpansionDrawingFault(1) : FactorDrawingFault(1);
      if (!fault.isEmpty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << ": " << fault.toStdString() << "\n  Q \""
                      << Module1::Q[1].toStdString() << "\" sdist1 \""
                      << Module1::sdist1[1].toStdString() << "\" Ans1 \""
                      << Module1::Ans1[1].toStdString() << "\" Ans2 \""
                      << Module1::Ans2[1].toStdString() << "\"";
      }
    }
  }
}

// Which of the sixteen grouping templates wrote an answer, from the shape of its brackets: the
// pairs of letters (F: a ... d, S: p ... z), the number item (1), the signs, and whether any
// coefficient is written. A coefficient template whose four coefficients all drew 1 counts as a
// letter template; that is one draw in thousands.
int GroupingTemplate(const QString& spacedAnswer) {
  // Built once from two spellings per template, one for each order of grouping. Letters are
  // reduced to F and S, and "#" marks the last eight templates, the ones with coefficients. The 32
  // resulting keys are all different; a new template that repeats a key would silently replace the
  // older entry.
  static const QMap<QString, int> kShapes = [] {
    const char* templates[16][2] = {
        {"(A+B)(X+Y)", "(X+Y)(A+B)"}, {"(A+B)(X-Y)", "(X+Y)(A-B)"}, {"(A-B)(X+Y)", "(X-Y)(A+B)"},
        {"(A-B)(X-Y)", "(X-Y)(A-B)"}, {"(A+B)(1+Y)", "(X+Y)(A+1)"}, {"(A+B)(X-1)", "(X+Y)(1-B)"},
        {"(1-B)(X+Y)", "(X-1)(A+B)"}, {"(A-B)(1-Y)", "(X-1)(A-B)"}, {"(A+B)(X+Y)", "(X+Y)(A+B)"},
        {"(A+B)(X-Y)", "(X+Y)(A-B)"}, {"(A-B)(X+Y)", "(X-Y)(A+B)"}, {"(A-B)(X-Y)", "(X-Y)(A-B)"},
        {"(A+B)(X+1)", "(X+Y)(1+B)"}, {"(A+1)(X-Y)", "(1+Y)(A-B)"}, {"(1-B)(X+Y)", "(X-1)(A+B)"},
        {"(A-B)(1-Y)", "(X-Y)(A-1)"}};
    QMap<QString, int> shapes;
    for (int t = 0; t < 16; ++t) {
      for (const char* answer : templates[t]) {
        QString s = QString::fromLatin1(answer);
        s.replace('A', 'F').replace('B', 'F').replace('X', 'S').replace('Y', 'S');
        shapes.insert(s + (t >= 8 ? "#" : ""), t + 1);
      }
    }
    return shapes;
  }();
  const QString a = QString(spacedAnswer).remove(' ');
  // Both parts are optional, yet the loop gets here only on a digit or letter, so with lower-case
  // answers at least one character is consumed and the index moves on. For example "(2a + 3b)(5p +
  // 4)" becomes "(F+F)(S+1)#", which is template 13.
  static const QRegularExpression item("(\\d*)([a-z]?)");
  QString shape;
  bool coefficients = false;
  for (qsizetype i = 0; i < a.size();) {
    if (!a[i].isDigit() && !a[i].isLetter()) {
      shape += a[i++];
      continue;
    }
    const auto m = item.match(a, i);
    const QString digits = m.captured(1), letter = m.captured(2);
    if (letter.isEmpty()) {
      shape += '1';
      coefficients = coefficients || digits != "1";
    } else {
      shape += letter[0] <= 'd' ? 'F' : 'S';
      coefficients = coefficients || !digits.isEmpty();
    }
    i += m.capturedLength();
  }
  return kShapes.value(shape + (coefficients ? "#" : ""), 0);
}

TEST_F(AlgebraInvariants, TwoHundredPressesGiveTwoHundredDifferentSums) {
  for (const Type& type : kTypes) {
    SCOPED_TRACE(type.name);
    ClearWorksheet();
    platform::SeedRandom(20261217 + type.topic * 10 + type.level);
    Module1::Level = type.level;
    QSet<QString> questions;
    QSet<int> templates;
    // Relies on each successful Add moving N to the new slot. A failed one ends the test through
    // the assertion, so the loop cannot spin without progress.
    while (Module1::N < Module1::kMaxSums) {
      ASSERT_EQ(Add(type.topic), SumResult::Made) << "sum " << Module1::N + 1;
      questions.insert(Module1::Q[Module1::N]);
      if (type.level == 6) templates.insert(GroupingTemplate(Module1::Ans1[Module1::N]));
    }
    // The set keeps one copy of equal texts, so its size reaches the number of sums only when no
    // question repeats.
    EXPECT_EQ(questions.size(), Module1::kMaxSums);
    for (int i = 1; i <= Module1::kMaxSums; ++i) {
      ASSERT_EQ(Module1::Topic[i], type.topic) << "the driver leaves the layout code alone";
      ASSERT_EQ(Module1::QHeight1[i], 22);
    }
    if (type.level == 6) {
      EXPECT_FALSE(templates.contains(0)) << "an answer of no template";
      // Asks for 12 of the 16 templates rather than all, because random draws may miss some. The 0
      // of an unknown shape is not counted as a template.
      EXPECT_GE(templates.size() - (templates.contains(0) ? 1 : 0), 12);
    }
  }
}

TEST_F(AlgebraInvariants, AWorksheetOfTheseSumsSavesAndReopensUnchanged) {
  platform::SeedRandom(77);
  // Rounds mix the types on one worksheet, so neighbouring slots differ in which exponent and
  // answer fields they fill.
  for (int round = 0; round < 4; ++round) {
    for (const Type& type : kTypes) {
      Module1::Level = type.level;
      ASSERT_EQ(Add(type.topic), SumResult::Made);
    }
  }
  EXPECT_EQ(Module1::N, 36);
  ExpectSavedAndReopenedUnchanged();
}

}  // namespace
