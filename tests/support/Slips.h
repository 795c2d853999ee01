#pragma once
// A reader's check of an English text that a teacher sees: a question or answer on a worksheet,
// a window's label, a menu item, a message. It finds the slips a proof-reader marks without a
// dictionary: a doubled word, a blank before "," or ".", two blanks inside a sentence, a blank
// at either end, "a" where the next word (or number, as it is said) begins with a vowel sound and
// "an" where it does not, "1" before a plural noun, a comma between a subject and its verb ("A
// prism of length 12 cm, has"), a phrase opened by a comma and never closed before the verb, a
// question or sentence that does not end with "." or "?"; and what a copy-editor marks in a
// sentence: a verb that does not agree with its subject, a missing verb, mismatched tenses in a
// conditional, a question asked in the wrong word order, words that say other than is meant, and
// an "its" that may mean either of two things just named.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace slips {

struct Checks {
  // The text is a whole question or sentence: it must end with "." or "?".
  bool sentence = false;
  // Places (0-based) where a window draws a raised or stacked piece into the text: the run of
  // blanks that holds such a place is the piece's room, not a slip.
  std::vector<int> pieces;
};

// The slips of the text, each named with its kind and the words around it; empty when there is
// none. In a text of several lines, blanks that indent a line or end one before the next are
// layout, not slips.
QStringList Slips(const QString& text, const Checks& checks = {});

// The texts a window and its controls show: labels, buttons, check boxes and the items of menus
// and combo boxes, with the "&" of a keyboard shortcut removed and a right-aligned label's
// trailing blanks (its spacing before the control beside it) left out; hidden controls included,
// since they show at other times.
QStringList ShownTexts(const QWidget& window);

// Whether a word, or a number written in digits, is said with a vowel sound first ("an hour",
// "an LCD", "an 8", "an 11"; "a unit", "a one", "a 100").
bool StartsWithVowelSound(const QString& word);

}  // namespace slips
