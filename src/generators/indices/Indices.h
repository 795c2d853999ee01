#pragma once
// Topic 8, "Indices": the driver and its case generators.
//
// Module1::Level is the type of sum: 1 "Addition and Subtraction", 2 "Multiplication",
// 3 "Miscellaneous". Module1::NveIndices == 1 ("With Negative Indices") lets indices be negative;
// any other value keeps every index positive.
//
// A case generator writes the question Module1::Q(N) and its simplified answer Module1::Ans1(N),
// both as index texts (IndexTexts.h), and nothing else; the driver copies the accepted question
// into Module1::Q1(N), the text the preview draws.

namespace generators {

// Makes one sum at slot Module1::N, again while its question repeats an earlier sum's. Leaves the
// slot untouched for a Level other than 1, 2 or 3.
void GetSums8();

void L8Case1Sums();     // products and quotients of powers of one or two letters
void L8Case2Sums();     // a power of a bracketed term in one to three letters
void L8Case3Sums();     // products and quotients of bracketed powers of one or two letters
void L8Case4Sums();     // three bracketed powers of one letter
void L8Case5Sums();     // two bracketed powers of terms in up to three letters
void L8Case6Sums();     // products and quotients of terms in three letters, positive indices
void L8Case3NegSums();  // as case 3 with negative inner and outer indices
void L8Case6NegSums();  // as case 6 with negative indices

}  // namespace generators
