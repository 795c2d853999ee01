/*
 * Builds the wording of the four instruction tabs as lists of lines, one builder per tab, each
 * filling a fresh list so that no state is shared between calls. The tab number picks the builder,
 * and the result is handed out either as the list or joined into a single string. Layout is
 * carried by the entries themselves: leading blanks indent and empty entries space out, so adding
 * or removing an entry moves everything below it.
 */
#include "help/HelpInstructions.h"

#ifndef RIRIDEZODAVAVI_WEB_ADDRESS
// Used only when the build has not defined the macro. A definition from the build must be a quoted
// string literal, because QStringLiteral in Support() needs one at compile time.
#define RIRIDEZODAVAVI_WEB_ADDRESS "https://example.org/riridezodavavi"
#endif

namespace help {

namespace {

QString Blanks(int n) { return QString(n, u' '); }

// Adds n empty lines.
void Empty(QStringList& lines, int n) {
  // An empty QString still counts as an entry, so it becomes a blank line when joined. With n at 0
  // or below nothing is added.
  for (int i = 0; i < n; ++i) lines << QString();
}

QStringList GettingStarted() {
  QStringList t;
  t << "1.  Fill in the particulars: Name of School";
  // The text before "Name of School" is 29 characters long but 39 blanks stand here, so the
  // columns can line up only in a proportional font with a narrow blank; in a fixed-pitch font
  // this line would start 10 columns too far right.
  t << Blanks(39) + "Title of Worksheet or Test paper";
  t << Blanks(39) + "Instructions for the students";
  Empty(t, 1);
  t << "2.  Edit the spaces for the Name, Class and Date, if necessary.";
  Empty(t, 2);
  t << "NOTE: ";
  Empty(t, 1);
  // Adjacent literals fuse into one entry, so the paragraph has no line break of its own. The
  // blank that ends the first piece keeps "space" and "blank." apart.
  t << "To exclude any of the above items from the Worksheet or Test paper, just leave the space "
       "blank.";
  Empty(t, 1);
  // Unlike the paragraphs around it, this sentence is three entries, which fixes its line breaks.
  t << "When the \"Provide Answer Spaces\" checkbox is unchecked,";
  t << "the worksheet will be printed in 2 columns if possible, without ";
  t << "the spaces for answers and working.";
  Empty(t, 1);
  t << "When the \"Include Working Spaces\" checkbox is unchecked, no working space will be "
       "included in the worksheet. This action does not affect the working space stored in "
       "memory. Checking the checkbox again brings back all the working spaces provided.";
  Empty(t, 1);
  t << "You can copy and paste problem sums to a text document: Click Edit -> Replace, then click "
       "the Copy To Clipboard button.";
  Empty(t, 1);
  t << "IMPORTANT:";
  Empty(t, 1);
  t << "Files created by an earlier version of Riridezodavavi can be opened, edited and saved "
       "using this version but will not be accessible by the earlier version after that. To "
       "avoid this problem, use \"Save As...\" and use a different filename.";
  Empty(t, 1);
  t << "Riridezodavavi uses the decimal separator in the computer system. If the decimal "
       "separator is changed while Riridezodavavi is running, you need to restart "
       "Riridezodavavi to avoid problems.";
  return t;
}

// The 16 empty lines after the first leave room for the selection copy and the pane.
QStringList GeneratingAWorksheet() {
  QStringList t;
  t << "1.  Click the PopUp Menu to select a topic.";
  // Step 1 is entry 0 and the gap takes entries 1 to 16, which puts step 2 at entry 17.
  Empty(t, 16);
  t << "2.  Click a Radio Button to select the type of sums required.";
  Empty(t, 1);
  t << "3.  Click on any Checkboxes or PopUp Menus that are available to make further "
       "selections.";
  Empty(t, 1);
  t << "4.  Select the Working Space and enter the marks for the sum if necessary.";
  Empty(t, 1);
  t << "5.  Enter the number of sums to be generated on one click. (Maximum 200)";
  t << Blanks(5) + "Click on the 'Add New Sum(s)' button to generate the sum(s).";
  Empty(t, 1);
  t << "6.  To avoid displaying or printing the answer space or working space, uncheck the "
       "corresponding checkbox.";
  t << Blanks(5) +
           "(To provide the answer space or working space, check the corresponding checkbox "
           "again.)";
  Empty(t, 1);
  t << "7.  Enter the maximum marks if students need not answer all the sums.";
  return t;
}

// The runs of 7 empty lines leave room for the mock edit panel.
QStringList EditingAndPrinting() {
  QStringList t;
  t << "The particulars such as name of school, title of worksheet, instructions to students and "
       "the spaces for name, class and date can be edited at any time. The results of any "
       "editing will be reflected immediately on screen.";
  Empty(t, 2);
  t << "A. To edit the working space and marks allocated to any other sum, do the following:";
  Empty(t, 1);
  t << Blanks(4) + "1.  Key in its number into the space provided:";
  t << Blanks(9) + "(The existing working space and marks, if any, will then appear.)";
  // This gap is entries 7 to 13 and the next one 15 to 21, counting from 0. An entry added above
  // shifts both.
  Empty(t, 7);
  t << Blanks(4) +
           "2.  Key in the new values for the number of lines of working space and marks to be "
           "allocated.";
  Empty(t, 7);
  t << Blanks(4) +
           "3.  Click the 'Confirm Edit' button. The sum will be updated with the new values.";
  Empty(t, 3);
  t << "B. Click the 'Print Worksheet' button to print the worksheet.";
  t << Blanks(4) + "(Uncheck the \"Print Answer Key\" checkbox to exclude the answer key.)";
  Empty(t, 2);
  // Broken by hand into two entries so the continuation can be indented; rewording may call for a
  // new break.
  t << "C. To replace any existing sum or to copy problem sums to a text document, select the "
       "topic, type of sum, ";
  t << Blanks(5) +
           "etc. from the main screen, then click Edit -> Replace and follow the instructions "
           "on screen.";
  return t;
}

// The system requirements and the way to uninstall are those of this program on this system
// (it is built from its source on Linux and runs from the folder it was built in).
QStringList Support() {
  QStringList t;
  t << "For more information, click the 'Info' button on the main window or refer to the User's "
       "Manual.";
  Empty(t, 2);
  t << "System Requirements:";
  Empty(t, 1);
  t << "A PC running Linux";
  t << "Debian 12 or later, with Qt 6";
  Empty(t, 2);
  t << "To uninstall the program:";
  Empty(t, 1);
  t << "Delete the folder that holds the program riridezodavavi.";
  Empty(t, 3);
  t << "If you have any other questions, need support, or wish to report a bug, please contact "
       "us:";
  Empty(t, 1);
  t << "Email: support@example.org";
  Empty(t, 4);
  t << "The Riridezodavavi Team";
  t << "Worldwide";
  t << QStringLiteral("Web site: ") + QStringLiteral(RIRIDEZODAVAVI_WEB_ADDRESS);
  return t;
}

}  // namespace

// Tabs count from 1; 0 or any other number outside 1 to 4 gives an empty list.
QStringList InstructionLines(int tab) {
  switch (tab) {
    case 1:
      return GettingStarted();
    case 2:
      return GeneratingAWorksheet();
    case 3:
      return EditingAndPrinting();
    case 4:
      return Support();
    default:
      return {};
  }
}

// Breaks go only between entries, so "a", "", "b" gives "a\n\nb" with none at the end. An unknown
// tab gives an empty string.
QString InstructionText(int tab) { return InstructionLines(tab).join(u'\n'); }

}  // namespace help
