/*
 * Rebuilds one readable line from the pieces a sum is stored in, and checks the spelling of such
 * lines. ShownQuestion and ShownAnswer take slot n of the Module1 arrays, collect an Insert for
 * each exponent or sign, and let PutBack swap the blanks for the marks. Both need *fault to be
 * empty on entry, because a text already there makes them return the display text unchanged.
 * QuestionFault and AnswerFault look only at the string they are given and return the first broken
 * convention they find, or an empty string.
 */
#include "ExpressionTexts.h"

#include <algorithm>
#include <vector>

#include "model/Module1.h"

namespace expressions_test {

namespace {

// A coefficient 1 written before letters or a bracket ("1x", "-1(", "11x" is fine).
bool HasWrittenOne(const QString& t) {
  // Stopping one short of the end lets a final 1 pass, since nothing follows it. In "11x" the
  // first 1 is followed by a digit and the second has a digit before it, so neither counts.
  for (int i = 0; i + 1 < t.size(); ++i) {
    const bool alone = t[i] == '1' && (i == 0 || !t[i - 1].isDigit());
    const QChar next = t[i + 1];
    if (alone && ((next >= 'a' && next <= 'z') || next == '(' || next == '[' || next == '{'))
      return true;
  }
  return false;
}

struct Insert {
  int at;        // character index in the display text
  int blanks;    // blanks that stand for the mark there
  QString mark;  // what goes back in their place
};

// Puts the marks back, from the last place to the first so earlier places stay valid.
QString PutBack(QString text, std::vector<Insert> inserts, QString* fault) {
  // The order matters because "*" replaces two blanks and shortens the text by one, which would
  // shift the places after it. An exponent keeps the length: power "2" trades two blanks for "^2".
  std::sort(inserts.begin(), inserts.end(),
            [](const Insert& a, const Insert& b) { return a.at > b.at; });
  for (const Insert& in : inserts) {
    // mid returns fewer characters when the place runs past the end of the text, so that case
    // fails here too.
    if (text.mid(in.at, in.blanks) != QString(in.blanks, ' ')) {
      *fault = "no blanks where \"" + in.mark + "\" belongs";
      return text;
    }
    text = text.left(in.at) + in.mark + text.mid(in.at + in.blanks);
  }
  return text;
}

bool Anchors(const QString& text, const QString& anchor, QString* fault) {
  if (!text.startsWith(anchor)) {
    *fault = "anchor \"" + anchor + "\" is not the display text in front of its place";
    return false;
  }
  return true;
}

void AddExponent(std::vector<Insert>& inserts, const QString& text, const QString& anchor,
                 const QString& power, QString* fault) {
  // Without a power there is nothing to insert, but an anchor left behind is a fault. It is
  // recorded only if no earlier fault would be overwritten.
  if (power.isEmpty()) {
    if (!anchor.isEmpty() && fault->isEmpty()) *fault = "an anchor without its exponent";
    return;
  }
  if (Anchors(text, anchor, fault))
    inserts.push_back({int(anchor.size()), int(power.size()) + 1, "^" + power});
}

}  // namespace

QString ShownQuestion(int n, QString* fault) {
  const QString q1 = Module1::Q1[n];
  std::vector<Insert> inserts;
  AddExponent(inserts, q1, Module1::sdist1[n], Module1::QPow1[n], fault);
  AddExponent(inserts, q1, Module1::sdist2[n], Module1::QPow2[n], fault);
  const QString* signs[] = {&Module1::xsign1[n], &Module1::xsign2[n], &Module1::xsign3[n]};
  const QString* anchors[] = {&Module1::tq1[n], &Module1::tq2[n], &Module1::tq3[n]};
  for (int k = 0; k < 3; ++k) {
    if (signs[k]->isEmpty()) continue;
    if (*signs[k] != "x") *fault = "a sign other than x";
    if (Anchors(q1, *anchors[k], fault)) inserts.push_back({int(anchors[k]->size()), 2, "*"});
  }
  if (!fault->isEmpty()) return q1;
  return PutBack(q1, inserts, fault);
}

QString ShownAnswer(int n, QString* fault) {
  const QString a = Module1::Ans1[n];
  std::vector<Insert> inserts;
  AddExponent(inserts, a, Module1::sd1[n], Module1::APow1[n], fault);
  AddExponent(inserts, a, Module1::sd2[n], Module1::APow2[n], fault);
  if (!fault->isEmpty()) return a;
  return PutBack(a, inserts, fault);
}

QString QuestionFault(const QString& q) {
  if (q.contains('-')) return "hyphen-minus";
  if (q.contains("  ")) return "double blank";
  if (q.startsWith(' ') || q.endsWith(' ')) return "blank at an end";
  if (HasWrittenOne(q)) return "a coefficient 1 written";
  const QChar dash(0x2013);
  for (int i = 0; i < q.size(); ++i) {
    const QChar c = q[i];
    const bool sign = c == '+' || c == dash;
    const bool op = c == '*' || c == QChar(0x00F7);
    if (!sign && !op) continue;
    const bool opening = i == 0 || q[i - 1] == '(' || q[i - 1] == '[' || q[i - 1] == '{';
    if (opening) {
      if (!sign || c == '+') return "an operator opens the text or a bracket";
      if (i + 1 >= q.size() || q[i + 1] == ' ') return "a leading minus with a blank after it";
      continue;
    }
    // Double blanks were refused above, so a blank on each side means exactly one. The opening
    // branch has already taken i == 0, which keeps q[i - 1] in range.
    if (q[i - 1] != ' ' || i + 1 >= q.size() || q[i + 1] != ' ')
      return "a sign without a blank on each side";
  }
  return "";
}

QString AnswerFault(const QString& a) {
  if (a.isEmpty()) return "empty answer";
  if (a.contains(QChar(0x2013))) return "en dash";
  for (QChar c : QString("()[]{}*"))
    if (a.contains(c)) return "bracket or *";
  if (a.contains("  ")) return "double blank";
  if (a.startsWith('+') || a.startsWith(' ') || a.endsWith(' ')) return "leading + or blank";
  if (HasWrittenOne(a)) return "a coefficient 1 written";
  for (int i = 0; i < a.size(); ++i) {
    if (a[i] != '+' && a[i] != '-') continue;
    // Only a minus can stand here, as a leading + was refused above. The size test keeps a[1] in
    // range for a lone "-".
    if (i == 0) {
      if (a.size() < 2 || a[1] == ' ') return "leading minus not glued";
      continue;
    }
    if (a[i - 1] != ' ' || i + 1 >= a.size() || a[i + 1] != ' ') return "sign without blanks";
  }
  return "";
}

}  // namespace expressions_test
