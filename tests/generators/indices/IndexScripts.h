/*
 * Turns rows of three integers into range draws for a scripted random source, and holds ready-made
 * index sums to play through it. A sample ties the draws of one sum to the question and answer
 * they must produce, so a test converts the draws, runs the generator and compares both texts. The
 * rows are tied to the order in which a generator draws, so a change of that order or of a bound
 * means changing the sample too. In the texts ^ marks a power, an index of 1 is written out, and a
 * power that cancels to index 0 leaves just the number.
 */
#pragma once
// Scripted draws of the index sums: every draw of the topic is an InRange call.

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/Random.h"

namespace indices_test {

// {lo, hi, value} per draw, in the order the generator makes them.
inline std::vector<platform::Draw> Draws(const std::vector<std::array<int, 3>>& rows) {
  std::vector<platform::Draw> out;
  for (const auto& r : rows) out.push_back(platform::Draw::Range(r[0], r[1], r[2]));
  return out;
}

}  // namespace indices_test

namespace indices_test {

// One whole sum of a case generator, with the draws that make it (positive indices unless the
// generator ignores the option).
struct Sample {
  // Kept as plain rows, so they have to go through Draws() before a scripted source can use them.
  std::vector<std::array<int, 3>> draws;
  const char* question;
  const char* answer;
};

// The indices add and subtract: 5 + 3 - 7 = 1, and the answer keeps the ^1. The upper bound 7 of
// the last draw is one less than 5 + 3.
inline Sample Case1Sample() {  // M1
  return {{{97, 122, 107}, {0, 20, 14}, {0, 20, 0}, {1, 15, 5}, {1, 15, 3}, {1, 7, 7}},
          "k^5 x k^3 \u00F7 k^7",
          "k^1"};
}
// The third index, 4, is drawn although the question has two terms, so its row must stay in the
// script.
inline Sample Case1OtherSample() {  // P1
  return {{{97, 122, 97}, {0, 20, 0}, {1, 15, 2}, {1, 15, 3}, {1, 15, 4}, {0, 20, 0}},
          "a^2 x a^3",
          "a^5"};
}
// An index is followed by a sign draw of 1 ... 2. Here 1 leaves it positive and 2 makes it
// negative, the reverse of the other samples with sign draws.
inline Sample Case1NegSample() {  // P1
  return {{{97, 122, 97},
           {0, 20, 0},
           {1, 15, 5},
           {1, 2, 1},
           {1, 15, 5},
           {1, 2, 2},
           {1, 15, 7},
           {1, 2, 1},
           {0, 20, 0}},
          "a^5 x a^-5",
          "1"};
}
// The outer power is 3, giving 7 x 3 = 21. The 4 drawn after it does not show in the question.
inline Sample Case2Sample() {
  return {{{97, 122, 120}, {0, 20, 0}, {2, 15, 7}, {2, 5, 3}, {2, 5, 4}, {0, 10, 0}},
          "(x^7)^3",
          "x^21"};
}
// In this sample sign draw 2 means positive and 1 negative, hence p^4 and q^-3. The power 3
// reaches the coefficient too: 5^3 = 125.
inline Sample Case2NegSample() {
  return {{{97, 122, 112},
           {0, 20, 5},
           {2, 9, 4},
           {1, 2, 2},
           {2, 15, 3},
           {1, 2, 1},
           {2, 5, 3},
           {2, 5, 5},
           {0, 10, 3}},
          "(5p^4q^-3)^3",
          "125p^12q^-9"};
}
// The number is 2 x 3^2 x 5 = 90 and the index 4 x 2 + 3 x 3 = 17. As 3^2 is below 10, both outer
// coefficients are drawn from 2 ... 5.
inline Sample Case3Sample() {
  return {{{97, 122, 97},
           {0, 10, 0},
           {2, 9, 4},
           {2, 5, 2},
           {2, 9, 3},
           {2, 5, 3},
           {1, 10, 3},
           {2, 5, 2},
           {2, 5, 5},
           {0, 10, 0}},
          "2(3a^4)^2 x 5(a^3)^3",
          "90a^17"};
}
// The indices cancel, -27 + 27 = 0, so the letter disappears and 3 x 2^3 x 5 = 120 is left.
inline Sample Case3SignedSample() {  // case 3 with negative indices allowed
  return {{{97, 122, 115},
           {0, 10, 0},
           {2, 9, 9},
           {1, 2, 1},
           {2, 5, 3},
           {2, 9, 9},
           {1, 2, 2},
           {2, 5, 3},
           {1, 5, 2},
           {2, 5, 3},
           {2, 5, 5},
           {0, 10, 0}},
          "3(2s^-9)^3 x 5(s^9)^3",
          "120"};
}
// Three brackets multiply to 3 x 2^2 x 2 x 3 = 72, with index 6 + 12 + 6 = 24.
inline Sample Case4Sample() {
  return {{{97, 122, 97},
           {0, 10, 0},
           {2, 9, 3},
           {2, 5, 2},
           {2, 9, 4},
           {2, 5, 3},
           {1, 10, 2},
           {2, 5, 3},
           {2, 5, 2},
           {2, 5, 2},
           {2, 3, 3}},
          "3(2a^3)^2 x 2(a^4)^3 x 3(a^2)^3",
          "72a^24"};
}
// The inner coefficient draw of 1 moves the coefficient to the second bracket, as 2^4 = 16. The
// outer factors make 2 x 16 x 2 x 2 = 128, and the indices 6 - 12 + 6 cancel.
inline Sample Case4NegSample() {
  return {{{97, 122, 99},
           {0, 10, 0},
           {2, 9, 3},
           {1, 2, 2},
           {2, 5, 2},
           {2, 9, 3},
           {1, 2, 1},
           {2, 5, 4},
           {1, 10, 1},
           {2, 3, 2},
           {2, 3, 2},
           {2, 3, 2},
           {2, 5, 3},
           {1, 2, 2},
           {2, 3, 2}},
          "2(c^3)^2 x 2(2c^-3)^4 x 2(c^3)^2",
          "128"};
}
// A drawn index of 0 leaves its letter out of that bracket: h is missing from the first and i from
// the second.
inline Sample Case5Sample() {
  return {{{97, 122, 103},
           {0, 10, 0},
           {2, 9, 3},
           {2, 5, 2},
           {0, 7, 0},
           {0, 7, 4},
           {2, 9, 2},
           {0, 7, 5},
           {0, 7, 0},
           {2, 5, 3},
           {1, 10, 2},
           {2, 5, 3},
           {2, 5, 2}},
          "3(2g^3i^4)^2 x 2(g^2h^5)^3",
          "24g^12h^15i^8"};
}
// The zero indices of the second and third letters are not followed by a sign draw, unlike those
// in Case6NegSample.
inline Sample Case5NegSample() {
  return {{{97, 122, 103},
           {0, 10, 0},
           {2, 9, 3},
           {1, 2, 2},
           {2, 5, 2},
           {0, 7, 0},
           {0, 7, 0},
           {2, 9, 2},
           {1, 2, 1},
           {0, 7, 0},
           {0, 7, 0},
           {2, 5, 3},
           {1, 10, 2},
           {2, 5, 2},
           {2, 5, 3}},
          "2(2g^3)^2 x 3(g^-2)^3",
          "24"};
}
// The numbers 3 and 4 are drawn after all six indices. Zero indices drop their letters, while the
// index 1 is shown as a^1.
inline Sample Case6Sample() {
  return {{{97, 122, 97},
           {0, 10, 0},
           {1, 12, 2},
           {0, 12, 0},
           {0, 12, 5},
           {0, 12, 1},
           {1, 12, 3},
           {0, 12, 0},
           {1, 8, 3},
           {1, 6, 4}},
          "3a^2c^5 x 4a^1b^3",
          "12a^3b^3c^5"};
}
// The number cancels, 2^2 / 4 = 1, and is not written. Dividing by q^-12 adds: 4 + 12 = 16.
inline Sample Case3NegSample() {
  return {{{97, 122, 113},
           {0, 10, 6},
           {2, 9, 2},
           {1, 2, 2},
           {2, 9, 3},
           {1, 2, 2},
           {0, 10, 3},
           {2, 4, 4},
           {2, 4, 2},
           {2, 5, 2},
           {1, 2, 1},
           {1, 9, 4},
           {1, 8, 1}},
          "(2q^2)^2 \u00F7 4(q^3)^-4",
          "q^16"};
}
// Nine indices are drawn, zeros included, and a sign draw follows each of them. The last three
// belong to a third term that does not show in this quotient. The dividend's 12 is the divisor 2
// times the quotient 6, so the division is exact.
inline Sample Case6NegSample() {  // the two-term quotient 12a^3b^-2 ÷ 2a^5b^-4c^1
  return {{{97, 122, 97}, {1, 12, 3}, {1, 2, 2}, {0, 12, 2}, {1, 2, 1}, {0, 12, 0},
           {1, 2, 2},     {0, 12, 5}, {1, 2, 2}, {1, 12, 4}, {1, 2, 1}, {0, 12, 1},
           {1, 2, 2},     {0, 12, 0}, {1, 2, 2}, {0, 12, 0}, {1, 2, 2}, {0, 12, 0},
           {1, 2, 2},     {0, 10, 5}, {1, 5, 2}, {1, 10, 6}},
          "12a^3b^-2 \u00F7 2a^5b^-4c^1",
          "6a^-2b^2c^-1"};
}

}  // namespace indices_test
