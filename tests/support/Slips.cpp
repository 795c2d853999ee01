#include "support/Slips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace slips {

namespace {

// The first word of a number as it is said, from its leading group of digits: 8 is "eight",
// 11 000 "eleven (thousand)", 85 "eighty(-five)", 100 "one (hundred)".
QString FirstSaidWord(const QString& digits) {
  static const char* const kSmall[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
  const int lead = digits.size() % 3 == 0 ? 3 : int(digits.size() % 3);
  const int group = digits.left(lead).toInt();
  if (group >= 100) return QString::fromLatin1(kSmall[group / 100]);
  if (group >= 20) return QString::fromLatin1(kTens[group / 10]);
  return QString::fromLatin1(kSmall[group]);
}

bool IsInitialism(const QString& word) {
  if (word.size() < 2 || !word[0].isUpper()) return false;
  return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isUpper() || c.isDigit(); });
}

// Strips what stands around a word: quotes and brackets before it, punctuation after it.
QString Bare(const QString& token) {
  static const QRegularExpression edges(QStringLiteral("^[\"'(\\[]+|[\"'),.;:?!\\]]+$"));
  return QString(token).remove(edges);
}

struct Token {
  QString text;
  int start;
};

std::vector<Token> Tokens(const QString& text) {
  std::vector<Token> tokens;
  static const QRegularExpression word(QStringLiteral("\\S+"));
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    tokens.push_back({m.captured(), int(m.capturedStart())});
  }
  return tokens;
}

bool IsLetters(const QString& word) {
  return !word.isEmpty() &&
         std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

// A single capital letter standing as a word other than "A" and "I": the text names points or
// people by letters, so a capital "A" may be one of them rather than an article.
bool NamesByLetters(const std::vector<Token>& tokens) {
  return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
    const QString w = Bare(t.text);
    return w.size() == 1 && w[0].isUpper() && w != QLatin1String("A") && w != QLatin1String("I");
  });
}

// Nouns after "1" that are plural without an "s", and words in "s" that are not plurals.
bool IsPluralNoun(const QString& word) {
  static const QSet<QString> irregular = {"men", "women", "children", "people", "feet", "teeth"};
  static const QSet<QString> notPlural = {"is",   "was",    "has",    "as",   "us",     "its",
                                          "this", "plus",   "minus",  "less", "gas",    "bus",
                                          "lens", "always", "across", "thus", "towards"};
  if (!IsLetters(word) || !word[0].isLower()) return false;
  if (irregular.contains(word)) return true;
  return word.size() > 2 && word.endsWith(u's') && !word.endsWith(QLatin1String("ss")) &&
         !notPlural.contains(word);
}

QString Around(const QString& text, int at, int length) {
  const int from = std::max(0, at - 20);
  return QStringLiteral("\"") + text.mid(from, at - from + length + 20).simplified() +
         QStringLiteral("\"");
}

class Reader {
 public:
  Reader(const QString& text, const Checks& checks) : text_(text), checks_(checks) {}

  QStringList Read() {
    Ends();
    Blanks();
    Words();
    Commas();
    if (checks_.sentence) SentenceEnd();
    return slips_;
  }

 private:
  void Slip(const char* kind, int at, int length) {
    slips_ << QString::fromLatin1(kind) + QStringLiteral(": ") + Around(text_, at, length);
  }

  // Whether a piece is drawn into the run of blanks from..to (exclusive).
  bool PieceIn(int from, int to) const {
    return std::any_of(checks_.pieces.begin(), checks_.pieces.end(),
                       [&](int p) { return p >= from && p <= to; });
  }

  void Ends() {
    if (text_.isEmpty()) return;
    int lead = 0;
    while (lead < text_.size() && text_[lead] == u' ') ++lead;
    if (lead > 0 && !PieceIn(0, lead)) Slip("leading blank", 0, lead);
    int trail = int(text_.size());
    while (trail > lead && text_[trail - 1] == u' ') --trail;
    if (trail < text_.size() && !PieceIn(trail, int(text_.size())))
      Slip("trailing blank", trail, int(text_.size()) - trail);
  }

  void Blanks() {
    for (int i = 0; i < text_.size();) {
      if (text_[i] != u' ') {
        ++i;
        continue;
      }
      int end = i;
      while (end < text_.size() && text_[end] == u' ') ++end;
      const bool lineStart = i == 0 || text_[i - 1] == u'\n';
      const bool lineEnd = end == text_.size() || text_[end] == u'\n';
      const bool piece = PieceIn(i, end);
      if (!lineStart && !lineEnd && !piece) {
        const QChar before = text_[i - 1];
        const QChar after = text_[end];
        if (end - i >= 2 && !QStringLiteral(".?!:").contains(before))
          Slip("double blank", i, end - i);
        const bool numberAfter = end + 1 < text_.size() && text_[end + 1].isDigit();
        if (after == u',' || (after == u'.' && !numberAfter))
          Slip("blank before punctuation", i, 2);
      }
      i = end;
    }
  }

  void Words() {
    const std::vector<Token> tokens = Tokens(text_);
    const bool letterNames = NamesByLetters(tokens);
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
      const Token& t = tokens[k];
      const QString next = Bare(tokens[k + 1].text);
      // Only words in the same line and sentence are neighbours.
      if (text_.mid(t.start, tokens[k + 1].start - t.start).contains(u'\n')) continue;
      if (IsLetters(t.text) && t.text.compare(next, Qt::CaseInsensitive) == 0)
        Slip("doubled word", t.start, int(t.text.size() + 1 + next.size()));
      Article(t, next, letterNames);
      if (t.text == QLatin1String("1") && IsPluralNoun(next))
        Slip("\"1\" before a plural", t.start, int(2 + next.size()));
    }
  }

  void Article(const Token& t, const QString& next, bool letterNames) {
    const bool a = t.text == QLatin1String("a") || t.text == QLatin1String("A");
    const bool an = t.text == QLatin1String("an") || t.text == QLatin1String("An");
    if (!a && !an) return;
    // Mid-sentence an article is "a"; a capital "A" there names a point or a person, and so
    // may one that starts a sentence in a text that names others by letters ("A receives").
    if (t.text == QLatin1String("A") && (letterNames || !SentenceStart(t.start))) return;
    if (next.size() < 2 && !(next.size() == 1 && next[0].isDigit())) return;
    if (!next[0].isLetterOrNumber()) return;
    const bool vowel = StartsWithVowelSound(next);
    if (a && vowel) Slip("\"a\" before a vowel sound", t.start, int(2 + next.size()));
    if (an && !vowel) Slip("\"an\" before a consonant sound", t.start, int(3 + next.size()));
  }

  // A comma between a subject and its verb: "A prism of length 12 cm, has", "How many books at
  // $4 each, can it buy?". A comma before a verb is right where it closes an inserted phrase
  // ("The base of a pyramid, vertex V, is") or an opening phrase before an inverted verb ("If it
  // rains, will he come?"); the phrase that ends at the comma tells which by its first word.
  void Commas() {
    // Finite verbs that follow a subject; a few words, since a subject's verb is nearly always
    // one of them in questions of this kind.
    static const QSet<QString> verbs = {"is",  "are",   "was",  "were",  "has",   "have",    "had",
                                        "can", "could", "will", "would", "costs", "contains"};
    // Words that open a phrase set off between two commas, besides a participle in "-ing" ("Six
    // men, working 5 hours a day, can").
    static const QSet<QString> inserted = {
        "each",   "vertex",   "which",   "who",     "whose", "where", "when", "if",      "unless",
        "though", "although", "because", "since",   "once",  "while", "with", "without", "not",
        "both",   "all",      "say",     "as",      "in",    "on",    "at",   "of",      "for",
        "from",   "by",       "plus",    "however", "then",  "also"};
    // Words that open a phrase before the main clause of a sentence.
    static const QSet<QString> opening = {
        "if",     "when",    "whenever", "given",     "since",  "after", "before",  "although",
        "though", "because", "unless",   "while",     "once",   "as",    "from",    "in",
        "on",     "at",      "for",      "to",        "by",     "with",  "without", "using",
        "during", "now",     "then",     "otherwise", "however"};
    static const QRegularExpression commaWord(QStringLiteral(",\\s+(\\w+)"));
    for (auto it = commaWord.globalMatch(text_); it.hasNext();) {
      const auto m = it.next();
      if (!verbs.contains(m.captured(1).toLower())) continue;
      const int comma = int(m.capturedStart());
      bool afterComma = false;
      const QString first = FirstWord(PhraseBefore(comma, afterComma)).toLower();
      const bool participle = first.size() >= 5 && first.endsWith(QLatin1String("ing"));
      if (afterComma ? inserted.contains(first) || participle : opening.contains(first)) continue;
      Slip("comma before verb", comma, int(m.capturedLength()));
    }
  }

  // The phrase that ends at the comma at `comma`: from the comma, sentence end or line start
  // before it; `afterComma` tells whether a comma opens it.
  QString PhraseBefore(int comma, bool& afterComma) const {
    int i = comma;
    while (i > 0) {
      const QChar c = text_[i - 1];
      const bool blankAfter = i < text_.size() && text_[i].isSpace();
      if (c == u'\n' || (blankAfter && QStringLiteral(".?!;:").contains(c))) break;
      if (c == u',' && blankAfter) {
        afterComma = true;
        break;
      }
      --i;
    }
    return text_.mid(i, comma - i);
  }

  static QString FirstWord(const QString& phrase) {
    const std::vector<Token> tokens = Tokens(phrase);
    return tokens.empty() ? QString() : Bare(tokens.front().text);
  }

  bool SentenceStart(int at) const {
    int i = at;
    while (i > 0 && text_[i - 1] == u' ') --i;
    return i == 0 || QStringLiteral(".?!\n").contains(text_[i - 1]);
  }

  void SentenceEnd() {
    // A closing bracket may follow the mark: "[1 litre = 1000 cm^3.]".
    QString trimmed = text_.trimmed();
    if (trimmed.endsWith(u']') || trimmed.endsWith(u')')) trimmed.chop(1);
    if (trimmed.isEmpty() || !(trimmed.endsWith(u'.') || trimmed.endsWith(u'?')))
      Slip("no closing \".\" or \"?\"", int(trimmed.size()) - 1, 1);
  }

  const QString& text_;
  const Checks& checks_;
  QStringList slips_;
};

}  // namespace

bool StartsWithVowelSound(const QString& word) {
  if (word.isEmpty()) return false;
  if (word[0].isDigit()) {
    int digits = 0;
    while (digits < word.size() && word[digits].isDigit()) ++digits;
    return StartsWithVowelSound(FirstSaidWord(word.left(digits)));
  }
  if (IsInitialism(word)) return QStringLiteral("AEFHILMNORSX").contains(word[0]);
  const QString w = word.toLower();
  static const char* const kSilentH[] = {"hour", "honest", "honour", "heir"};
  for (const char* h : kSilentH)
    if (w.startsWith(QLatin1String(h))) return true;
  // "one", "once", and the "u" and "eu" said as "you".
  static const QRegularExpression consonantSound(
      QStringLiteral("^(one\\b|one-|once|uni|use|usu|uti|ure|eu)"));
  if (consonantSound.match(w).hasMatch()) return false;
  return QStringLiteral("aeiou").contains(w[0]);
}

QStringList ShownTexts(const QWidget& window) {
  QStringList texts;
  const auto add = [&texts](QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    if (!text.isEmpty()) texts << text;
  };
  for (const QLabel* l : window.findChildren<QLabel*>()) {
    // A right-aligned label's last blank keeps it apart from the control at its right.
    QString text = l->text();
    if (l->alignment() & Qt::AlignRight)
      while (text.endsWith(u' ')) text.chop(1);
    add(text);
  }
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) add(b->text());
  for (const QComboBox* c : window.findChildren<QComboBox*>())
    for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
  for (const QMenu* m : window.findChildren<QMenu*>()) {
    add(m->title());
    for (const QAction* a : m->actions())
      if (!a->isSeparator()) add(a->text());
  }
  return texts;
}

QStringList Slips(const QString& text, const Checks& checks) { return Reader(text, checks).Read(); }

}  // namespace slips
