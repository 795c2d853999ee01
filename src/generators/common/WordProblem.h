#pragma once
// What every word-problem topic (19 to 31) shares: the row height of a question as the preview
// will wrap it, and the driver around its members.

#include <QString>
#include <functional>
#include <span>

namespace generators {

// The height the preview gives a word problem: the question in Times 12, wrapped at the canvas
// width less 106, each "^2" and "^3" measured as two blanks (they are drawn raised), plus 16.
int MeasureQuestionHeight(const QString& question, int canvasWidth);

// The usual word-problem driver: at slot Module1::N, runs makeOne() (which writes Q(N) and Ans1(N),
// choosing its member afresh) until the question repeats no earlier sum, measuring QHeight1(N)
// after each attempt with the canvas width of Options(). Reports through DrawNewSum.
bool MakeWordProblem(const std::function<void()>& makeOne);

// A member of a word-problem topic: it writes one problem of its kind at slot Module1::N.
using WordMember = void (*)();

// The members of type `level` (1, 2, ...) of a topic that lists its types in order; empty for a
// type the topic does not have.
std::span<const WordMember> MembersOfType(std::span<const std::span<const WordMember>> types,
                                          int level);

// The driver of the word-problem topics: for an empty list of members (a type or menu row the
// topic does not have) or a slot out of range it makes nothing, reports NotMade and leaves the slot
// as it is. Otherwise every attempt draws its member afresh, InRange(1, count), from one
// random-number object for the whole press, so a repeat may give way to another member of the same
// type. count() is asked on every attempt (a menu may narrow the draw to the first members); all
// the members by default.
void DriveWordProblem(std::span<const WordMember> members, const std::function<int()>& count = {});

}  // namespace generators
