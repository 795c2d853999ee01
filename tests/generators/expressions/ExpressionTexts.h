#pragma once
// Reading a made topic-2 sum back as the worksheet shows it, and the text conventions of its
// question and answer.

#include <QString>

namespace expressions_test {

// The question of slot n as the preview shows it: Q1(n) with its raised exponents put back
// after their anchors (as "^" and the digits, in place of the blanks that stand for them) and a
// "*" in place of the two blanks of each drawn "x" sign. Sets *fault when an anchor is not the
// display text in front of its place or the place does not hold the blanks.
QString ShownQuestion(int n, QString* fault);

// The answer of slot n as the answer key shows it: Ans1(n) with APow1/APow2 put back after sd1/sd2.
QString ShownAnswer(int n, QString* fault);

// What is wrong with a spaced question (empty when nothing): a hyphen-minus; a double blank; a
// binary sign without exactly one blank on each side; a sign that opens the text or a bracket
// followed by a blank, or a "+" there; a coefficient 1 written before letters or a bracket.
QString QuestionFault(const QString& q);

// What is wrong with a spaced answer: an en dash, a bracket, a "*", a leading "+", a sign between
// terms without single blanks, a leading minus not glued to its term, a coefficient 1 written.
QString AnswerFault(const QString& a);

}  // namespace expressions_test
