#pragma once
// The instruction texts of the help window's four tabs, one line per entry. Their empty lines
// leave room for the mock-up controls placed over them.

#include <QString>
#include <QStringList>

namespace help {

// The lines of tab 1 ... 4 ("Getting Started", "Generating a Worksheet", "Editing and Printing",
// "Support"); no lines for another number.
QStringList InstructionLines(int tab);

// The lines joined into the text the tab's label shows.
QString InstructionText(int tab);

}  // namespace help
