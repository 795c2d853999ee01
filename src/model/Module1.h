#pragma once
// The worksheet: every per-sum array and every module-wide value the windows, generators and
// renderers share. Sum i is element i of every per-sum array; element 0 is the undo slot and
// element N+1 the pending slot (see ModelOps.h).

#include <QString>
#include <array>

namespace Module1 {

inline constexpr int kSlots = 202;   // indices 0 ... 201
inline constexpr int kMaxSums = 200;

using StrArray = std::array<QString, kSlots>;
using IntArray = std::array<int, kSlots>;
using DblArray = std::array<double, kSlots>;
template <class T, int Rows>
using Rows2D = std::array<std::array<T, kSlots>, Rows + 1>;  // row 0 never used

// The one table of per-sum arrays: every array a sum is made of, once. Each entry gives its
// element kind (S text, I Int32, D Double), its name, its rows (0 for a one-dimensional array;
// a two-dimensional one is indexed [row][slot] with rows 1 ... rows, row 0 never used), whether
// documents store it, and whether clearing a slot empties it (a cleared slot keeps its marks,
// which then become the pending marks of the next sum).
// Copying a slot, clearing a slot and the document's records all walk this table, so no
// operation can forget an array. The entries are in the document's record order, which is the
// alphabetical order of the names with letter case ignored; T marks where the record carries
// the worksheet's marks total, which is a worksheet value and no array.
// QHFactor is deliberately absent: it is the preview's layout state, not part of a sum.
// clang-format off
#define MODULE1_SUM_FIELDS(S, I, D, T)                                                                        \
  /* kind(name, rows, stored, cleared)  what the field holds (the topics that write it) */                    \
  D(A1d,       0, 0, 1) /* x coefficient of the first equation (5, 6, 9); 8: measured width */                \
  D(A2d,       0, 0, 1) /* further equation coefficient (5, 9; topic 6: x of the second equation) */          \
  S(Af1,       0, 1, 1) /* numerator of the first drawn fraction (5, 9, 10) */                                \
  S(Af2,       0, 1, 1) /* its denominator (5, 9, 10) */                                                      \
  I(Ai,        0, 0, 1) /* topic 7: coefficient a, compared by its repeat test */                             \
  S(Ans1,      0, 1, 1) /* first answer text as the key prints it (every topic) */                            \
  D(Ans1d,     0, 0, 1) /* numeric answer: x, first root, solution (5, 6, 7, 9) */                            \
  S(Ans2,      0, 1, 1) /* second answer: second root, y of a pair, more (2, 3, 4, 6, 7, 10) */               \
  D(Ans2d,     0, 0, 1) /* second numeric answer (6, 7) */                                                    \
  S(AnsIndx,   2, 1, 1) /* topic 3: raised indices of the expanded answer */                                  \
  S(APow1,     0, 1, 1) /* raised exponent of the answer (2; 14: its power of ten) */                         \
  S(APow2,     0, 1, 1) /* second raised exponent of the answer (2) */                                        \
  S(As1,       0, 0, 1) /* coefficient text the equation is built from (5, 9); a numerator (10) */            \
  S(As2,       0, 0, 1) /* coefficient text (5, 9); a denominator (10) */                                     \
  S(Asp,       3, 1, 1) /* topic 3: pieces of the expanded answer (rows 1, 2 place AnsIndx; row 3 working) */ \
  D(B1,        0, 0, 1) /* further equation coefficient (5, 9; topic 6: y of the first equation) */           \
  D(B2,        0, 0, 1) /* further equation coefficient (5, 9; topic 6: y of the second equation) */          \
  S(Bf1,       0, 1, 1) /* numerator of the second drawn fraction (5, 9) */                                   \
  S(Bf2,       0, 1, 1) /* its denominator (5, 9) */                                                          \
  I(Bi,        0, 0, 1) /* topic 7: coefficient b, compared by its repeat test */                             \
  S(Bs,        0, 0, 1) /* text piece of a fraction form (5, 9) */                                            \
  S(Bs1,       0, 0, 1) /* coefficient text (5, 9) */                                                         \
  S(Bs2,       0, 0, 1) /* coefficient text (5, 9) */                                                         \
  D(C1,        0, 0, 1) /* right-hand value of the equation (5, 9) */                                         \
  D(C2,        0, 0, 1) /* right-hand value of the second form (5, 9) */                                      \
  I(Ca,        0, 0, 1) /* integer intermediate of a fraction form (5, 9) */                                  \
  S(Cf1,       0, 1, 1) /* numerator of the third drawn fraction (5, 9, 10) */                                \
  S(Cf2,       0, 1, 1) /* its denominator (5, 9, 10) */                                                      \
  I(Ci,        0, 0, 1) /* 7: coefficient c, compared by its repeat test; 5, 9: working value */              \
  S(Cs,        0, 0, 1) /* text piece of a fraction form (5, 9) */                                            \
  S(Cs1,       0, 0, 1) /* coefficient text (5, 9); a numerator (10) */                                       \
  S(Cs2,       0, 0, 1) /* coefficient text (5, 9); a denominator (10) */                                     \
  S(Cs3,       0, 0, 1) /* coefficient text (5, 9) */                                                         \
  S(Csa,       0, 0, 1) /* text piece of a fraction form (5, 9) */                                            \
  I(dist1,     0, 1, 1) /* x offset: 2 first x sign; 5, 9, 10 a fraction; 7 the raised 2 */                   \
  I(dist2,     0, 1, 1) /* x offset of a further drawn piece (2, 5, 9, 10) */                                 \
  I(dist3,     0, 0, 1) /* x offset of a third piece, a working value (2) */                                  \
  I(dp1,       0, 1, 1) /* x offset of the raised 2 of a factor question (4; 2) */                            \
  S(dp1str,    0, 1, 1) /* anchor text the printout measures (7: before the raised 2; 5, 9) */                \
  I(dp2,       0, 0, 1) /* working offset (5, 9) */                                                           \
  S(dp2str,    0, 1, 1) /* second anchor text the printout measures (5, 9) */                                 \
  I(dp3,       0, 0, 1) /* working offset (5, 9) */                                                           \
  I(Fourth,    0, 0, 1) /* working value of the equation forms (5, 9) */                                      \
  D(Marks,     0, 1, 0) /* the sum's marks, 0 for none; pending slot: the next sum's marks */                 \
  S(MarksIndi, 0, 1, 0) /* the marks as the answer line shows them, "[" + marks + "]" */                      \
  S(Q,         0, 1, 1) /* main question (3-5, 7, 9, 10; 19-31 the word problem; with Q1: 6, 13, 14) */       \
  S(Q1,        0, 1, 1) /* second question (1, 2, 8, 11, 12, 15-18, 6, 13, 14; repeat key of 5, 9, 10) */     \
  I(Qdp,       1, 1, 1) /* topic 3: x offset of the raised index QIndx row 1 */                               \
  I(QHeight1,  0, 1, 1) /* row height: 22 (34 for 6) set by Add for 1-18; 19-31 measure it */                 \
  I(QHeight2,  0, 1, 1) /* working space below the sum: lines x 24 */                                         \
  S(QIndx,     2, 1, 1) /* topic 3: raised indices of the question (row 1 drawn) */                           \
  I(Qp1Dist,   0, 1, 1) /* x offset of QPow1 from the start of the expression (1, 2) */                       \
  I(Qp1dp,     0, 0, 1) /* working offset (2) */                                                              \
  I(Qp2Dist,   0, 1, 1) /* x offset of QPow2 (1, 2) */                                                        \
  I(Qp2dp,     0, 0, 1) /* working offset (2) */                                                              \
  S(QPow1,     0, 1, 1) /* raised exponent of the question (1, 2; 14: the power of ten) */                    \
  S(QPow2,     0, 1, 1) /* second raised exponent of the question (1, 2, 14) */                               \
  S(sd1,       0, 1, 1) /* auxiliary question text: 9 sign, 11/16/17 instruction, 14 closing; 2 */            \
  S(sd2,       0, 1, 1) /* auxiliary answer text: 9 the answer's sign, 5 sign pieces; 2 */                    \
  S(sdist1,    0, 1, 1) /* text before the first raised exponent (1, 2) or raised 2 (4) */                    \
  S(sdist2,    0, 1, 1) /* question text before the second raised exponent (1, 2) */                          \
  I(Topic,     0, 1, 1) /* the sum's topic 1-31, its layout code; 0 for no sum (set by Add) */                \
  T() /* the worksheet's marks total stands here in a document record */                                      \
  S(tq1,       0, 1, 1) /* 2: text before the first x sign; 10: the answer's sign or whole part */            \
  S(tq2,       0, 1, 1) /* 2: text before the second x sign */                                                \
  S(tq3,       0, 0, 1) /* 2: text before a third x sign, a working value */                                  \
  S(V1,        0, 1, 1) /* drawing switch: "x" for 3, 4, 6, 7; "1" for drawn fractions of 5, 9 */             \
  S(xsign1,    0, 1, 1) /* 2: the first multiplication sign drawn in the question */                          \
  S(xsign2,    0, 1, 1) /* 2: the second multiplication sign */                                               \
  S(xsign3,    0, 0, 1) /* 2: a third multiplication sign, a working value */
// clang-format on

// A per-sum array: one element per slot, or rows of them.
template <class T, int Rows>
struct SumArrayOf {
  using type = Rows2D<T, Rows>;
};
template <class T>
struct SumArrayOf<T, 0> {
  using type = std::array<T, kSlots>;
};

#define MODULE1_DECLARE_S(name, rows, stored, cleared) \
  inline SumArrayOf<QString, rows>::type name{};
#define MODULE1_DECLARE_I(name, rows, stored, cleared) inline SumArrayOf<int, rows>::type name{};
#define MODULE1_DECLARE_D(name, rows, stored, cleared) \
  inline SumArrayOf<double, rows>::type name{};
#define MODULE1_DECLARE_T()
MODULE1_SUM_FIELDS(MODULE1_DECLARE_S, MODULE1_DECLARE_I, MODULE1_DECLARE_D, MODULE1_DECLARE_T)
#undef MODULE1_DECLARE_S
#undef MODULE1_DECLARE_I
#undef MODULE1_DECLARE_D
#undef MODULE1_DECLARE_T

// Row factor of the last preview layout (1: the sum's height sets its row; 0: its partner's).
inline IntArray QHFactor{};

// --- The worksheet and its document ---
inline int N = 0;
inline QString School, WSTitle, Instructions, NameSp, ClassSp, DateSp;
inline double MxMarks = 0.0;
inline double TotalMarks = 0.0;
inline QString Document;    // the worksheet's file, empty for none
inline QString Document2;   // the file the reader reads next, empty for none
inline bool TextHasChanged = false;
inline int VerNo = 0;
inline int WSNumber = 0;
inline int NrToSend = 0, NrToReceive = 0, NumToClean = 0;
inline int Flag2 = 0;    // action pending behind the save-changes dialog (1 new, 2 open, 3 quit, 4 open handed-over)
inline int Switch = 0;   // 1: a close has been confirmed
inline QString PageSetup;  // page setup kept for printing, as text

// --- Sum selection and number format ---
inline int Level = 0;           // type of sum, 0 after a topic change
inline QString DecPt = ".";     // the system decimal separator
inline QString TSep = " ";      // thousands separator chosen by the user
inline QString TSepDec;         // separator between groups of decimals, empty for none
inline QString CurrSymbol;      // currency symbol
inline int NveIndices = 0;      // 1: negative indices allowed

// --- Worksheet commands and undo ---
inline int NrOfQuestions = 0;   // sums per press
inline int PreviousNoQ = 0;     // sums per press at the last add
inline int KeepStartNr = 0;     // first sum of the last add
inline int UndMenuActive = 0;   // 1 replace, 2 delete, 3 add, 0 nothing to undo
inline int WkSpace = 0;         // working-space lines for new sums, 0 ... 15
inline int DisplaySp = 0;       // 1: working spaces are included in the layout
inline int QNo = 0;             // question number of the edit panel
inline int Nbr = 0;             // number of the sum chosen in the replace window

// --- Preview layout state ---
inline int yDocFirstLine = 0;
inline int yDocLastLine = 0;
inline int vScroll = 0;
inline int UdDisplay = 0, UdDisplay2 = 0;
inline int ColNum = 0;
inline int ColPosition = 0;
inline double AveHeight = 0.0;
inline double Adjusted2 = 0.0;
inline int Count = 0;           // running sum number of the printout

// --- Generator scratch ---
inline int A = 0, B = 0, C = 0;
inline int A1 = 0;
inline QString A2;              // a text scratch the preview's measuring also uses
inline int Aa1 = 0, Ab1 = 0;
inline int Flag = 0;            // 1: the sum just drawn repeats an earlier one
inline int Flag3 = 0;
inline int w = 0;               // code of the form of the sum just generated
inline int X = 0;

}  // namespace Module1
