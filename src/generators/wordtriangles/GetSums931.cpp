#include <span>

#include "generators/SumOptions.h"
#include "generators/common/WordProblem.h"
#include "generators/wordtriangles/WordTriangles.h"
#include "model/Module1.h"

namespace generators {

namespace {

using Member = void (*)();

// The members of each type of sum and ratio row, in the order of the driver's draw (the draw v
// calls entry v). A "Miscellaneous" row holds the three ratio rows of its level, not grouped by
// ratio throughout; the challenging one also holds the two problems that need two ratios.
constexpr Member kEasyMisc[] = {L931TanEasy1, L931TanEasy2, L931SinEasy1,
                                L931SinEasy2, L931CosEasy1, L931CosEasy2};
constexpr Member kEasyTan[] = {L931TanEasy1, L931TanEasy2};
constexpr Member kEasySin[] = {L931SinEasy1, L931SinEasy2};
constexpr Member kEasyCos[] = {L931CosEasy1, L931CosEasy2};

constexpr Member kAverageMisc[] = {
    L931TanAverage1, L931TanAverage2, L931SinAverage1, L931SinAverage2, L931CosAverage1,
    L931CosAverage2, L931TanAverage3, L931TanAverage4, L931TanAverage5, L931TanAverage6,
    L931SinAverage3, L931SinAverage4, L931SinAverage5, L931SinAverage6, L931CosAverage3,
    L931CosAverage4, L931CosAverage5, L931CosAverage6};
constexpr Member kAverageTan[] = {L931TanAverage1, L931TanAverage2, L931TanAverage3,
                                  L931TanAverage4, L931TanAverage5, L931TanAverage6};
constexpr Member kAverageSin[] = {L931SinAverage1, L931SinAverage2, L931SinAverage3,
                                  L931SinAverage4, L931SinAverage5, L931SinAverage6};
constexpr Member kAverageCos[] = {L931CosAverage1, L931CosAverage2, L931CosAverage3,
                                  L931CosAverage4, L931CosAverage5, L931CosAverage6};

constexpr Member kChallengeMisc[] = {
    L931TanChallenge1, L931TanChallenge2, L931TanChallenge3, L931TanChallenge4, L931TanChallenge5,
    L931TanChallenge6, L931TanChallenge7, L931TanChallenge8, L931SinChallenge1, L931SinChallenge2,
    L931SinChallenge3, L931SinChallenge4, L931SinChallenge5, L931SinChallenge6, L931SinChallenge7,
    L931SinChallenge8, L931CosChallenge1, L931CosChallenge2, L931CosChallenge3, L931CosChallenge4,
    L931Coschallenge5, L931CosChallenge6, L931TrigoCha1,     L931TrigoCha2,     L931TanChallenge9,
    L931TanChallenge10};
constexpr Member kChallengeTan[] = {
    L931TanChallenge1, L931TanChallenge2, L931TanChallenge3, L931TanChallenge4, L931TanChallenge5,
    L931TanChallenge6, L931TanChallenge7, L931TanChallenge8, L931TanChallenge9, L931TanChallenge10};
constexpr Member kChallengeSin[] = {L931SinChallenge1, L931SinChallenge2, L931SinChallenge3,
                                    L931SinChallenge4, L931SinChallenge5, L931SinChallenge6,
                                    L931SinChallenge7, L931SinChallenge8};
constexpr Member kChallengeCos[] = {L931CosChallenge1, L931CosChallenge2, L931CosChallenge3,
                                    L931CosChallenge4, L931Coschallenge5, L931CosChallenge6};

// Rows by type of sum (1 ... 3) and ratio row (0 ... 3).
constexpr std::span<const Member> kCells[3][4] = {
    {kEasyMisc, kEasyTan, kEasySin, kEasyCos},
    {kAverageMisc, kAverageTan, kAverageSin, kAverageCos},
    {kChallengeMisc, kChallengeTan, kChallengeSin, kChallengeCos},
};

}  // namespace

void GetSums931() {
  const int level = Module1::Level;
  const int row = Options().TrigoPopup;
  // The type buttons only ever set 1 ... 3 and the ratio menu has four rows; anything else makes
  // no sum and leaves the slot as it is.
  const bool known = level >= 1 && level <= 3 && row >= 0 && row <= 3;
  DriveWordProblem(known ? kCells[level - 1][row] : std::span<const Member>());
}

}  // namespace generators
