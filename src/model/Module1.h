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

// The one table of per-sum arrays. Columns: kind, name, stored in documents.
// Slot clearing, slot copying and the document's records all walk this table, so no operation
// can forget an array. The document order is not this order: see Document.cpp.
// QHFactor is deliberately absent: it is the preview's layout state, not part of a sum.
#define MODULE1_PER_SUM_ARRAYS(S, I, D)                                                    \
  S(Af1, 1) S(Af2, 1) S(Ans1, 1) S(Ans2, 1) S(APow1, 1) S(APow2, 1) S(As1, 0) S(As2, 0)   \
  S(Bf1, 1) S(Bf2, 1) S(Bs, 0) S(Bs1, 0) S(Bs2, 0) S(Cf1, 1) S(Cf2, 1) S(Cs, 0) S(Cs1, 0) \
  S(Cs2, 0) S(Cs3, 0) S(Csa, 0) S(dp1str, 1) S(dp2str, 1) S(MarksIndi, 1) S(Q, 1)         \
  S(Q1, 1) S(QPow1, 1) S(QPow2, 1) S(sd1, 1) S(sd2, 1) S(sdist1, 1) S(sdist2, 1) S(tq1, 1) \
  S(tq2, 1) S(tq3, 0) S(V1, 1) S(xsign1, 1) S(xsign2, 1) S(xsign3, 0)                     \
  I(Ai, 0) I(Bi, 0) I(Ca, 0) I(Ci, 0) I(dist1, 1) I(dist2, 1) I(dist3, 0) I(dp1, 1)       \
  I(dp2, 0) I(dp3, 0) I(Fourth, 0) I(QHeight1, 1) I(QHeight2, 1) I(Qp1Dist, 1)            \
  I(Qp1dp, 0) I(Qp2Dist, 1) I(Qp2dp, 0) I(Topic, 1)                                       \
  D(A1d, 0) D(A2d, 0) D(Ans1d, 0) D(Ans2d, 0) D(B1, 0) D(B2, 0) D(C1, 0) D(C2, 0)         \
  D(Marks, 1)

// The two-dimensional arrays: kind, name, rows, stored in documents.
#define MODULE1_PER_SUM_ROWS(S2, I2)                                                       \
  S2(AnsIndx, 2, 1) S2(Asp, 3, 1) S2(QIndx, 2, 1) I2(Qdp, 1, 1)

#define MODULE1_DECLARE_S(name, stored) inline StrArray name{};
#define MODULE1_DECLARE_I(name, stored) inline IntArray name{};
#define MODULE1_DECLARE_D(name, stored) inline DblArray name{};
MODULE1_PER_SUM_ARRAYS(MODULE1_DECLARE_S, MODULE1_DECLARE_I, MODULE1_DECLARE_D)
#undef MODULE1_DECLARE_S
#undef MODULE1_DECLARE_I
#undef MODULE1_DECLARE_D
#define MODULE1_DECLARE_S2(name, rows, stored) inline Rows2D<QString, rows> name{};
#define MODULE1_DECLARE_I2(name, rows, stored) inline Rows2D<int, rows> name{};
MODULE1_PER_SUM_ROWS(MODULE1_DECLARE_S2, MODULE1_DECLARE_I2)
#undef MODULE1_DECLARE_S2
#undef MODULE1_DECLARE_I2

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
