// The English of the small windows, the menus and the messages, read as a proof-reader reads
// it; and the reader itself, on a table of slips and of texts that only look like slips.

#include <QFontMetricsF>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "app/InfoBox.h"
#include "support/Slips.h"

namespace {

using WindowWordingTest = AppTest;

// Used for failure messages only: it puts a whole list of slips on one line, so a failing row
// shows everything the reader found.
QString Joined(const QStringList& slips) { return slips.join(QStringLiteral("; ")); }

// Each row is read by slips::Slips on its own. A row with an empty kind must give no slip at all;
// a row with a kind must give exactly one slip, so a text that sets off a second rule fails even
// when the expected slip is among those found. A new row should therefore contain one slip and
// nothing else doubtful.
TEST(SlipsReader, FindsEachKindOfSlipAndPassesWhatOnlyLooksLikeOne) {
  struct Row {
    const char* text;
    // It is matched as a prefix, so the reader may add details after these words without breaking
    // the table, but it may not change how the message begins.
    const char* kind;  // the start of the one slip expected, or "" for none
    // Asks for the check on the closing mark. It is off by default because many rows are
    // fragments, such as "1 books" or "with a 11% discount", which end without a full stop and
    // would otherwise give a second slip.
    bool sentence = false;
  };
  // Slips are set against near twins that must pass, which keeps a rule from growing too wide.
  // Numbers are judged by their sound: "an 11-gon" and "an 18% discount" pass, yet so do "a
  // 110-gon" and "a 1,800 m climb", so looking at the first digits is not enough. Two blanks pass
  // after a full stop but not inside a sentence. "If the price is increased, he would get" is a
  // slip, while "were increased, he would get" is not.
  const Row rows[] = {
      {"Find the the number of apples.", "doubled word"},
      {"Find the number of of men.", "doubled word"},
      {"Three people, A , B and C share $400.", "blank before punctuation"},
      {"It costs $4 .", "blank before punctuation"},
      {"A receives  $200 and B receives $400.", "double blank"},
      {"Find its area.  Give the answer in cm^2.", ""},
      {"8.  Indices - Includes addition.", ""},
      {" To change this option, click another Check Box.", "leading blank"},
      {"Find the angle between the rope and the water. ", "trailing blank"},
      {"Find the angle between a 8 m ladder and the wall.", "\"a\" before a vowel sound"},
      {"Find the sum of the interior angles of a 85-gon.", "\"a\" before a vowel sound"},
      {"with a 11% discount", "\"a\" before a vowel sound"},
      {"with a 18% discount", "\"a\" before a vowel sound"},
      {"the angles of a octagon", "\"a\" before a vowel sound"},
      {"The list price of a LCD TV set", "\"a\" before a vowel sound"},
      {"This doesn't look like an Riridezodavavi document.", "\"an\" before a consonant sound"},
      {"the angles of an 100-gon", "\"an\" before a consonant sound"},
      {"an 8 m ladder, an 11-gon, an 18% discount, an 84-litre tank, an 800 m track", ""},
      {"a 1 m rod, a 7-gon, a 100 m track, a 110-gon, a 1,800 m climb", ""},
      {"an octagon, an hour, an LCD TV, a unit, a one-way street, a uniform width", ""},
      {"complete the job in 1 days", "\"1\" before a plural"},
      {"1 books", "\"1\" before a plural"},
      {"in 1 day, 1.5 days, 21 days, with $1 coins", ""},
      {"1 man and 1 worker", ""},
      {"ABCD is a trapezium in which angle A is a right angle.", ""},
      {"A and B share $300.  A receives $100.", ""},
      {"Find its length", "no closing", true},
      {"Find its length.", "", true},
      {"How many litres can it hold? [1 litre = 1000 cm^3.]", "", true},
      {"What is the number?", "", true},
      {"A solid prism of length 12 cm, has a volume of 600 cm^3.", "comma before verb"},
      {"The base radius of a solid cone of height 9 cm, is 4 cm.", "comma before verb"},
      {"A rectangular tank 5 cm long, 4 cm wide and 3 cm high, contains water.",
       "comma before verb"},
      {"The volume of a cuboid of length 8 cm, breadth 5 cm and height 4 cm, is 160 cm^3.",
       "comma before verb"},
      {"From a point on the ground, the angle of elevation of a tower 30 m high, is 16.7°.",
       "comma before verb"},
      {"It buys 5 books at $2 each. How many books at $4 each, can it buy?", "comma before verb"},
      {"A carpet of length 4 m and breadth 3 m, costs $240.", "comma before verb"},
      {"A closed cylinder with a surface area of 1,200 cm^2, has a height of 10 cm.",
       "comma before verb"},
      {"From a point on the ground, the angle of elevation of a tower 30 m high is 16.7°.", ""},
      {"A closed cylinder with a surface area of 1,200 cm^2 has a height of 10 cm.", ""},
      {"The base of a solid pyramid, vertex V, is a rectangle.", ""},
      {"How many tiles, each 20 cm by 20 cm square, are required to cover it?", ""},
      {"The maximum number of discs, each of radius 3 cm, is cut from a sheet.", ""},
      {"Six men, working 5 hours a day, can complete a job in 12 days.", ""},
      {"(Question, space and marks, if any, will then appear.)", ""},
      {"If he works 8 hours a day, will he finish the job in 5 days?", ""},
      // A copy-editor's marks: agreement, a missing verb, tenses, word order and wrong words.
      {"Three types of coffee, priced at $6 per kg, $8 per kg and $9 per kg are mixed together.",
       "unpaired comma"},
      {"Three types of coffee, priced at $6 per kg, $8 per kg and $9 per kg, are mixed together.",
       ""},
      {"The discs, each of radius 3 cm are cut from a sheet.", "unpaired comma"},
      {"A mast is supported by 4 wires attached to the ground, each at a point 5 m from its base.",
       ""},
      {"The ladder rests on a wall, making an angle of 60° with it, and its foot is 2 m away.", ""},
      {"In a trapezium ABCD, each of the parallel sides is 4 cm.", ""},
      {"A worksheet can be opened, edited and saved and is kept as it was.", ""},
      {"Its two parallel sides XY = 9 cm and WZ = 5 cm.", "missing verb"},
      {"In a trapezium ABCD, the parallel sides AD = 3 cm and BC = 6 cm.", "missing verb"},
      {"Given that the 2 parallel sides AD = 3 cm and BC = 6 cm, find AB.", "missing verb"},
      {"Its cross-section is a trapezium PQRS with parallel sides PQ = 5 cm and RS = 3 cm.", ""},
      {"In a trapezium ABCD, the parallel sides are AD = 3 cm and BC = 6 cm.", ""},
      {"If the price per article is increased by $1, he would get 2 articles less.",
       "conditional mismatch"},
      {"He finds that if he decreases the speed by 5 km/h, he would take 1 hour longer.",
       "conditional mismatch"},
      {"If the price per article were increased by $1, he would get 2 articles less.", ""},
      {"He finds that if he increases the speed by 5 km/h, he could save 1 hour.", ""},
      {"The maximum number of discs, each of radius 3 cm, are cut from a sheet.", "verb agreement"},
      {"From a sheet 32 cm by 19 cm, the maximum number of 6-cm diameter discs are cut.",
       "verb agreement"},
      {"Find the number of discs that are cut from the sheet.", ""},
      {"What is the height and surface area of a solid cylinder of volume 770 cm^3?",
       "verb agreement"},
      {"What is the sum of 3 and 4?", ""},
      {"Find (i) its height, (ii) surface area.", "missing word"},
      {"Find (i) its height, (ii) its surface area, (iii) the volume.", ""},
      {"A rhombus has one diagonal 6 cm long and another diagonal 8 cm long.", "wrong word"},
      {"The diameter of one wire circle is 4 cm and the radius of another is 3 cm.", ""},
      {"Find the total surface area of a pyramid with a square base of side 18 cm and each of its "
       "sides is a triangle with a slant height of 15.81 cm.",
       "broken construction"},
      {"The height of a pyramid with a square base of side 6 cm is 4 cm and each of its sides is a "
       "triangle with a slant height of 5 cm.",
       ""},
      {"If the interest was $40, find (i) how much was the loan, (ii) the interest rate.",
       "word order"},
      {"Find (i) how much the loan was, (ii) for how long the money was deposited.", ""},
      {"Find the area of a path 2 m wide, around the four sides of a rectangular field.",
       "stray comma"},
      {"Find the circumference of a circle formed by joining two wire circles of radii of 3 cm and "
       "4 cm.",
       "doubled word"},
      {"Two concentric circles have radii of 3 cm and 4 cm.", ""},
      {"A sum of money amounts to $520 after adding the interest $20.", "missing word"},
      {"Find the perimeter and area of a cardboard in the form of a semi-circle.", "missing word"},
      {"Find the area of cardboard wasted.", ""},
      {"Find the size of angle B and angle C.", "number of noun"},
      {"If the discount of an item is $12, find its marked price.", "wrong preposition"},
      {"What area can he turf for 42 hours?", "wrong preposition"},
      {"A number is added to another number 7 times itself.", "wrong word"},
      {"Express the difference in price as a per cent of the price by instalments.", "wrong word"},
      {"PQRS is a square of length 16 cm. Find the length of PR.", "wrong word"},
      {"The length of the diagonal of a square is 8 cm. Find the length of the square.",
       "wrong word"},
      {"Find the length of a side of a square which has a diagonal of 8 cm.", ""},
      {"Given that the slant height of triangle VAB is 5 cm, find its area.", "wrong word"},
      {"A mast is supported by 4 wires attached to the ground, each at points 5 m from its base.",
       "wrong word"},
      {"The base of an isosceles triangle is 8 cm and its sides are each 5 cm.", "wrong sense"},
      {"The base of an isosceles triangle is 8 cm and its equal sides are each 5 cm.", ""},
      {"The price of petrol is increased from $2 to $3. Find the ratio in the price increase.",
       "garbled phrase"},
      {"The price of an article is reduced from $150 to $120. What is the decrease in ratio?",
       "garbled phrase"},
      {"Find the ratio in which the price is increased. In what ratio is the price decreased?", ""},
      {"A concrete path 2 m wide is built around a rectangular field 20 m long and 12.5 m wide. "
       "Find its area.",
       "unclear reference"},
      {"A concrete path 2 m wide is built around a field. Find the area of the path.", ""},
  };
  // The rows are independent of each other: no result is carried from one to the next, so their
  // order is free and a row can be added anywhere.
  for (const Row& r : rows) {
    // Made afresh for each row, so that a row asking for the closing mark does not pass that
    // demand on to the rows after it.
    slips::Checks checks;
    checks.sentence = r.sentence;
    // The texts are plain char arrays and some hold characters outside ASCII, such as the degree
    // sign in "16.7°", which takes two bytes in UTF-8. Decoding them as UTF-8 gives the reader one
    // character there.
    const QStringList found = slips::Slips(QString::fromUtf8(r.text), checks);
    // An empty kind is a string whose first character is the terminating zero; this is the row
    // that expects silence.
    if (*r.kind == 0) {
      EXPECT_TRUE(found.isEmpty()) << r.text << ": " << Joined(found).toStdString();
    } else {
      // This has to be an ASSERT, since found[0] is read next and an empty list has no such
      // element. A failure here leaves the test, so the rows below it are not tried in that run.
      ASSERT_EQ(found.size(), 1) << r.text << ": " << Joined(found).toStdString();
      EXPECT_TRUE(found[0].startsWith(QString::fromUtf8(r.kind))) << found[0].toStdString();
    }
  }
}

// The same text is read twice: without pieces its three blanks are a slip, and with a piece placed
// there they are not. The first reading proves that the second passes because of the piece and not
// because the blanks go unnoticed.
TEST(SlipsReader, ARunOfBlanksThatHoldsADrawnPieceIsItsRoom) {
  const QString text = "Limited to sums in which the coefficient of x   is 1.";
  EXPECT_FALSE(slips::Slips(text).isEmpty());
  slips::Checks raised;
  // A piece is given as the index of the first blank of its gap: the index of the "x" plus one.
  // PlaceUnder returns positions counted in the same way, so its results can be handed over
  // unchanged.
  raised.pieces = {int(text.indexOf("x   ")) + 1};
  EXPECT_TRUE(slips::Slips(text, raised).isEmpty())
      << Joined(slips::Slips(text, raised)).toStdString();
  // Lines of a text are indented, and may end, with blanks.
  EXPECT_TRUE(slips::Slips("1.  Integers - removal of \n     brackets.").isEmpty());
}

// Where a raised square of the information window stands in the line under it: the number of
// characters of the line's first row whose width, in the line's font, reaches the square's left.
int PlaceUnder(const QLabel* line, const QLabel* square) {
  // A label may hold several rows divided by line breaks; widths are measured on the first row
  // alone, because text after a break starts again at the left edge.
  const QString row = line->text().section('\n', 0, 0);
  const QFontMetricsF m(line->font());
  // The x() of a label is relative to its parent, so this difference is the square's offset within
  // the line as long as both labels have the same parent.
  const double left = square->x() - line->x();
  // Takes in one more character while the row up to and including it still ends at or before the
  // square, with one pixel of tolerance for rounding. With characters 7 wide and a square at 70,
  // ten characters end at 70 and fit, the eleventh would end at 77, and the result is 10. If the
  // row is shorter than that, the loop stops at its length.
  int i = 0;
  while (i < row.size() && m.horizontalAdvance(row.left(i + 1)) <= left + 1) ++i;
  // The count is also the index of the character that starts where the square stands, so the
  // character before the square is at i - 1.
  return i;
}

// First each square is matched to the line beneath it and its position noted, then the lines are
// read with those positions as permitted gaps. The order matters: a line read before its squares
// were placed would be reported for its run of blanks.
TEST_F(WindowWordingTest, InformationWindowReadsWithoutSlipsAndItsSquaresStandInTheirGaps) {
  InfoBox* info = InfoBox::instance();
  QList<QLabel*> squares, lines;
  // The squares are told apart by their text alone: a label that reads exactly "2" is a square and
  // any other label is a line to be read.
  for (QLabel* l : info->findChildren<QLabel*>()) (l->text() == "2" ? squares : lines) << l;
  // Without this count, a window that had lost its squares would skip the loop over them and leave
  // their placing untested.
  ASSERT_EQ(squares.size(), 4);
  // Keyed by line, with a list of positions, because one line can have more than one square above
  // it.
  QMap<QLabel*, std::vector<int>> pieces;
  for (QLabel* square : squares) {
    // A line lies under a square when its rectangle holds the square's centre. The centre is used
    // because the square may stick out above the line.
    QLabel* under = nullptr;
    for (QLabel* l : lines)
      if (l->geometry().contains(square->geometry().center())) under = l;
    // Stops the test here, since both PlaceUnder and the check of the text below read through this
    // pointer.
    ASSERT_NE(under, nullptr) << square->objectName().toStdString();
    const int at = PlaceUnder(under, square);
    // Right after an "x" and before the blanks that make its room.
    EXPECT_EQ(under->text().mid(at - 1, 2), "x ")
        << square->objectName().toStdString() << " stands at " << at << " in "
        << under->text().toStdString();
    pieces[under].push_back(at);
  }
  for (QLabel* l : lines) {
    slips::Checks checks;
    // A line without squares is not in the map, and value() then gives an empty list without
    // adding an entry, so such a line gets no allowance for runs of blanks.
    checks.pieces = pieces.value(l);
    EXPECT_EQ(slips::Slips(l->text(), checks), QStringList()) << l->text().toStdString();
  }
  info->close();
}

// The texts of the menus, the two small windows and the messages are gathered in one list first
// and read afterwards, so each window can be closed as soon as its texts are taken.
TEST_F(WindowWordingTest, MenusSmallWindowsAndMessagesReadWithoutSlips) {
  QStringList texts = slips::ShownTexts(*bar);
  texts << slips::ShownTexts(*AboutBox::instance());
  AboutBox::instance()->close();
  QuitDialogBox* quit = QuitDialogBox::instance();
  texts << slips::ShownTexts(*quit);
  quit->close();
  // These two texts are fetched from the functions that supply them, so no message has to be
  // brought up on the screen.
  texts << Module1::NotADocumentMessage() << Module1::NewerVersionMessage();
  // Read with the default checks: menu items and button texts are not sentences and need no
  // closing mark.
  for (const QString& text : texts)
    EXPECT_EQ(slips::Slips(text), QStringList()) << text.toStdString();
  // contains() compares whole strings, so the item must match to the last dot. It also shows that
  // the menu texts were really collected, as the loop above would pass on an empty list.
  EXPECT_TRUE(texts.contains("Riridezodavavi Help...")) << "the Help item names the program";
}

}  // namespace
