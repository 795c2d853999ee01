/*
 * Holds the table that drives the tests of the word-problem members, pairing each member's name
 * with its function and the figures expected of it. A parameterised test takes the names from
 * Members() as its parameters, and MemberNamed() turns a name back into its row inside the test
 * body. The row's function then writes a question and an answer into the current worksheet slot,
 * where the test reads them. The table is built once and is read-only, so tests share no changing
 * state through it.
 */
#pragma once
// The fixture of the tests of topics 30 and 31: a cleared worksheet with the point as decimal
// separator (or the comma, on request); every member with its topic, type of sum and number of
// phrasings; and scripted draws written as the members make them.

#include <array>
#include <vector>

#include "generators/support/WordProblemTest.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "platform/Numbers.h"

namespace triangles_test {

struct Member {
  // Serves as the lookup key, the member name handed to CheckAnswer and the suffix of the
  // parameterised test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  // Takes and returns nothing: the caller sets Module1::N first, for example to 3, and afterwards
  // reads Module1::Q[3] and Module1::Ans1[3].
  void (*make)();
  int topic;
  // 1 for the Easy members, 2 for Average, 3 for Challenge and Cha.
  int level;
  // The exact number of distinct question texts once numbers are blanked out, not a minimum.
  // Letters are kept, so "tan B" and "tan C" in otherwise equal sentences count as two. Adding or
  // dropping a wording in a member means changing this figure too.
  int phrasings;
};

inline const std::vector<Member>& Members() {
  using namespace generators;
  // Being local to the function, the table is built on the first call, so it is ready even if test
  // registration asks for it early. A row added here joins the invariants suite with no other
  // registration.
  static const std::vector<Member> members = {
      {"L930Easy1", L930Easy1, 30, 1, 3},
      {"L930Easy2", L930Easy2, 30, 1, 3},
      {"L930Average1", L930Average1, 30, 2, 4},
      {"L930Average2", L930Average2, 30, 2, 3},
      {"L930Average3", L930Average3, 30, 2, 3},
      {"L930Average4", L930Average4, 30, 2, 4},
      {"L930Average5", L930Average5, 30, 2, 3},
      {"L930Average6", L930Average6, 30, 2, 3},
      {"L930Average7", L930Average7, 30, 2, 3},
      {"L930Average8", L930Average8, 30, 2, 3},
      {"L930Challenge1", L930Challenge1, 30, 3, 4},
      {"L930Challenge2", L930Challenge2, 30, 3, 3},
      {"L930Challenge3", L930Challenge3, 30, 3, 3},
      {"L930Challenge4", L930Challenge4, 30, 3, 2},
      {"L930Challenge5", L930Challenge5, 30, 3, 3},
      {"L931TanEasy1", L931TanEasy1, 31, 1, 6},
      {"L931TanEasy2", L931TanEasy2, 31, 1, 6},
      {"L931SinEasy1", L931SinEasy1, 31, 1, 6},
      {"L931SinEasy2", L931SinEasy2, 31, 1, 3},
      {"L931CosEasy1", L931CosEasy1, 31, 1, 6},
      {"L931CosEasy2", L931CosEasy2, 31, 1, 3},
      {"L931TanAverage1", L931TanAverage1, 31, 2, 3},
      {"L931TanAverage2", L931TanAverage2, 31, 2, 3},
      {"L931TanAverage3", L931TanAverage3, 31, 2, 2},
      {"L931TanAverage4", L931TanAverage4, 31, 2, 2},
      {"L931TanAverage5", L931TanAverage5, 31, 2, 2},
      {"L931TanAverage6", L931TanAverage6, 31, 2, 2},
      {"L931SinAverage1", L931SinAverage1, 31, 2, 3},
      {"L931SinAverage2", L931SinAverage2, 31, 2, 3},
      {"L931SinAverage3", L931SinAverage3, 31, 2, 2},
      {"L931SinAverage4", L931SinAverage4, 31, 2, 2},
      {"L931SinAverage5", L931SinAverage5, 31, 2, 2},
      {"L931SinAverage6", L931SinAverage6, 31, 2, 2},
      {"L931CosAverage1", L931CosAverage1, 31, 2, 3},
      {"L931CosAverage2", L931CosAverage2, 31, 2, 3},
      {"L931CosAverage3", L931CosAverage3, 31, 2, 2},
      {"L931CosAverage4", L931CosAverage4, 31, 2, 2},
      {"L931CosAverage5", L931CosAverage5, 31, 2, 2},
      {"L931CosAverage6", L931CosAverage6, 31, 2, 2},
      {"L931TanChallenge1", L931TanChallenge1, 31, 3, 2},
      {"L931TanChallenge2", L931TanChallenge2, 31, 3, 2},
      {"L931TanChallenge3", L931TanChallenge3, 31, 3, 2},
      {"L931TanChallenge4", L931TanChallenge4, 31, 3, 2},
      {"L931TanChallenge5", L931TanChallenge5, 31, 3, 2},
      {"L931TanChallenge6", L931TanChallenge6, 31, 3, 2},
      {"L931TanChallenge7", L931TanChallenge7, 31, 3, 2},
      {"L931TanChallenge8", L931TanChallenge8, 31, 3, 2},
      {"L931TanChallenge9", L931TanChallenge9, 31, 3, 2},
      {"L931TanChallenge10", L931TanChallenge10, 31, 3, 2},
      {"L931SinChallenge1", L931SinChallenge1, 31, 3, 2},
      {"L931SinChallenge2", L931SinChallenge2, 31, 3, 2},
      {"L931SinChallenge3", L931SinChallenge3, 31, 3, 2},
      {"L931SinChallenge4", L931SinChallenge4, 31, 3, 2},
      {"L931SinChallenge5", L931SinChallenge5, 31, 3, 2},
      {"L931SinChallenge6", L931SinChallenge6, 31, 3, 2},
      {"L931SinChallenge7", L931SinChallenge7, 31, 3, 2},
      {"L931SinChallenge8", L931SinChallenge8, 31, 3, 2},
      {"L931CosChallenge1", L931CosChallenge1, 31, 3, 2},
      {"L931CosChallenge2", L931CosChallenge2, 31, 3, 2},
      {"L931CosChallenge3", L931CosChallenge3, 31, 3, 2},
      {"L931CosChallenge4", L931CosChallenge4, 31, 3, 2},
      {"L931Coschallenge5", L931Coschallenge5, 31, 3, 2},
      {"L931CosChallenge6", L931CosChallenge6, 31, 3, 2},
      {"L931TrigoCha1", L931TrigoCha1, 31, 3, 2},
      {"L931TrigoCha2", L931TrigoCha2, 31, 3, 2},
  };
  return members;
}

// Compares text exactly, including case: "L931Coschallenge5" is found, while "L931CosChallenge5"
// throws. The returned reference points into the static table and stays valid for the rest of the
// test.
inline const Member& MemberNamed(const std::string& name) {
  for (const Member& m : Members())
    if (name == m.name) return m;
  // An unknown name stops the test with the name in the message, since there is no row to return a
  // reference to.
  throw std::logic_error("no member " + name);
}

using TrianglesTest = WordProblemTest;

}  // namespace triangles_test
