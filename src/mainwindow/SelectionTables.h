#pragma once
// The data of the sum-selection panel: the topic menu's rows, each topic's type buttons with
// their captions and the option that belongs to the topic, and the rows of the option menus.
// The main window builds its panel from them, and the help window its working copy.

#include <QString>
#include <QStringList>
#include <array>

namespace selection {

// The option control a topic shows as a whole, beside its type buttons.
enum class TopicOption {
  None,
  LevelMenu,       // "Average" / "Easy"
  CheckBoxes,      // the five coefficient types of Simple Equations
  Indices,         // positive or negative indices
  FractionsLevel,  // "Advanced", "Average", "Easy", "Basic"
  NumberFormat,    // digit-group separator and format
  Currency,        // currency symbol
  Ratio            // trigonometric ratio
};

struct TopicRow {
  std::array<bool, 5> shown;            // RadioButton1 ... 5
  std::array<const char*, 5> captions;  // StaticText1 ... 4, StaticText32; nullptr: none given
  TopicOption option;
};

// "Click To Select A Topic" (row 0), then the 31 topics: the row is the topic number.
const QStringList& TopicMenuRows();

// Row t is topic t, 0 ... 31 (row 0, no topic, shows nothing). The Fractions captions depend on
// the level menu (FractionsCaptions), so topic 11's row gives none.
const TopicRow& TopicRowOf(int topic);

// The captions of type buttons 2 to 4 of the Fractions topic for a row of its level menu: the
// arithmetic of rows 0 to 2, the conversions of "Basic" (and of no row).
std::array<QString, 3> FractionsCaptions(int levelRow);

const QStringList& FractionsLevelRows();   // "Advanced", "Average", "Easy", "Basic"
const QStringList& LevelRows();            // "Average", "Easy"
const QStringList& RatioRows();            // "Miscellaneous", "Tangent Ratio", ...
const QStringList& FractionsOptionRows();  // "With Simple Fractions", "Without Fractions"

}  // namespace selection
