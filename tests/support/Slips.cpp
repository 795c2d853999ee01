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
    UnpairedCommas();
    for (const Sentence& sentence : Sentences()) Grammar(sentence);
    UnclearReferences();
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

  // A comma and the word after it, the word captured.
  static const QRegularExpression& CommaWord() {
    static const QRegularExpression commaWord(QStringLiteral(",\\s+(\\w+)"));
    return commaWord;
  }

  // A comma between a subject and its verb: "A prism of length 12 cm, has", "How many books at
  // $4 each, can it buy?". A comma before a verb is right where it closes an inserted phrase
  // ("The base of a pyramid, vertex V, is") or an opening phrase before an inverted verb ("If it
  // rains, will he come?"); the phrase that ends at the comma tells which by its first word.
  void Commas() {
    for (auto it = CommaWord().globalMatch(text_); it.hasNext();) {
      const auto m = it.next();
      if (!IsFiniteVerb(m.captured(1))) continue;
      const int comma = int(m.capturedStart());
      bool afterComma = false;
      const QString first = FirstWord(PhraseBefore(comma, afterComma));
      if (afterComma ? InsertedPhraseEndsAt(comma) : OpensSentence(first)) continue;
      Slip("comma before verb", comma, int(m.capturedLength()));
    }
  }

  // Finite verbs that follow a subject; a few words, since a subject's verb is nearly always one
  // of them in questions of this kind.
  static bool IsFiniteVerb(const QString& word) {
    static const QSet<QString> verbs = {"is",  "are",   "was",  "were",  "has",   "have",    "had",
                                        "can", "could", "will", "would", "costs", "contains"};
    return verbs.contains(word.toLower());
  }

  // Words that open a phrase before the main clause of a sentence.
  static bool OpensSentence(const QString& word) {
    static const QSet<QString> opening = {
        "if",     "when",    "whenever", "given",     "since",  "after", "before",  "although",
        "though", "because", "unless",   "while",     "once",   "as",    "from",    "in",
        "on",     "at",      "for",      "to",        "by",     "with",  "without", "using",
        "during", "now",     "then",     "otherwise", "however"};
    return opening.contains(word.toLower());
  }

  // Words that open a phrase set off between two commas, besides a participle ("Six men,
  // working 5 hours a day, can"; "coffee, priced at $6 per kg, is").
  static bool OpensInsertedPhrase(const QString& word) {
    static const QSet<QString> inserted = {
        "each",   "vertex",   "which",   "who",     "whose", "where", "when", "if",      "unless",
        "though", "although", "because", "since",   "once",  "while", "with", "without", "not",
        "both",   "all",      "say",     "as",      "in",    "on",    "at",   "of",      "for",
        "from",   "by",       "plus",    "however", "then",  "also"};
    const QString w = word.toLower();
    return inserted.contains(w) || IsParticiple(w);
  }

  // A word in "-ing" or "-ed" long enough not to be a short word that only ends so ("red",
  // "bring"); "speed" and "hundred" are the nouns in "-ed" that these texts use.
  static bool IsParticiple(const QString& word) {
    const QString w = word.toLower();
    if (w == QLatin1String("speed") || w == QLatin1String("hundred")) return false;
    return w.size() >= 5 && (w.endsWith(QLatin1String("ing")) || w.endsWith(QLatin1String("ed")));
  }

  // Whether the comma at `comma` closes a phrase set off between two commas. The phrase may hold
  // a list of its own ("coffee, priced at $6 per kg, $8 per kg and $9 per kg, is"), so the
  // phrases before it in its sentence are read back to the one that opens it.
  bool InsertedPhraseEndsAt(int comma) const {
    for (int at = comma;;) {
      bool afterComma = false;
      const QString phrase = PhraseBefore(at, afterComma);
      if (!afterComma) return false;
      if (OpensInsertedPhrase(FirstWord(phrase))) return true;
      at -= int(phrase.size()) + 1;
    }
  }

  // A phrase set off by a comma after its subject that is never closed before the sentence's
  // verb: "Three types of coffee, priced at $6 per kg, $8 per kg and $9 per kg are mixed". Only
  // phrases without a verb of their own are read (a participle, "each"), so that the verb found
  // is the sentence's; a comma before the verb, or before an "and" that goes on after the phrase,
  // closes it.
  void UnpairedCommas() {
    static const QRegularExpression closed(QStringLiteral(",\\s*$|,\\s+(and|or|but)\\b"));
    for (auto it = CommaWord().globalMatch(text_); it.hasNext();) {
      const auto m = it.next();
      const QString first = m.captured(1);
      if (first.compare(QLatin1String("each"), Qt::CaseInsensitive) != 0 && !IsParticiple(first))
        continue;
      const int comma = int(m.capturedStart());
      bool afterComma = false;
      // The phrase before the comma is the subject alone: no set-off phrase, no opening phrase
      // and no verb ("It can be opened, edited and saved" lists verbs).
      const QString subject = PhraseBefore(comma, afterComma);
      const QString subjectWord = FirstWord(subject);
      const int verbBefore = NextVerb(comma - int(subject.size()));
      if (afterComma || subjectWord.isEmpty() || OpensSentence(subjectWord) ||
          (verbBefore >= 0 && verbBefore < comma))
        continue;
      const int verb = NextVerb(comma);
      if (verb >= 0 && !closed.match(text_.mid(comma + 1, verb - comma - 1)).hasMatch())
        Slip("unpaired comma", comma, int(m.capturedLength()));
    }
  }

  // Where the next finite verb after `from` in the same sentence starts, or -1.
  int NextVerb(int from) const {
    static const QRegularExpression word(QStringLiteral("\\w+|[.?!](?=\\s|$)"));
    for (auto it = word.globalMatch(text_, from); it.hasNext();) {
      const auto m = it.next();
      if (!m.captured().front().isLetterOrNumber()) return -1;
      if (IsFiniteVerb(m.captured())) return int(m.capturedStart());
    }
    return -1;
  }

  struct Sentence {
    QString text;
    int start;
  };

  // The sentences of the text: each ends at ".", "?" or "!" before a blank, or at a line's end.
  std::vector<Sentence> Sentences() const {
    std::vector<Sentence> sentences;
    static const QRegularExpression end(QStringLiteral("[.?!](?=\\s|$)|\\n"));
    int start = 0;
    for (auto it = end.globalMatch(text_); it.hasNext();) {
      const auto m = it.next();
      const int stop = int(m.capturedEnd());
      sentences.push_back({text_.mid(start, stop - start), start});
      start = stop;
    }
    if (start < text_.size()) sentences.push_back({text_.mid(start), start});
    return sentences;
  }

  // What a copy-editor marks within a sentence beyond the slips above: a verb that does not agree
  // with its subject, a missing verb, a conditional whose tenses do not match, and words that say
  // something other than what is meant. The first rules are patterns of English that hold in any
  // text; the last ones are phrases that are wrong wherever they stand.
  void Grammar(const Sentence& sentence) {
    struct Rule {
      const char* kind;
      const char* pattern;
    };
    static const Rule kRules[] = {
        // "In a trapezium ABCD, the parallel sides AD = 9 cm and BC = 5 cm." ("with the
        // parallel sides AD = ..." needs no verb).
        {"missing verb",
         R"(^(?:(?!\bwith\b).)*\b(?:[Tt]he|[Ii]ts)(?: \w+){0,2} sides [A-Z]{2} = )"},
        // "If the price is increased by $1, he would get": "were increased".
        {"conditional mismatch",
         R"(\b[Ii]f\b[^,]*?\b(?:is|are|am|has|have|does|do|(?:he|she|it) \w+s)\b)"
         R"([^,]*, (?:\w+ ){1,3}would\b)"},
        // "The maximum number of discs ... are cut": the number is (a relative clause about
        // the discs has a verb of its own).
        {"verb agreement",
         R"(\b[Tt]he (?:\w+ )?number of )"
         R"((?:(?!\b(?:is|are|was|were|has|have|that|which|who)\b).)*\b(?:are|were|have)\b)"},
        // "What is the height and surface area": two things are.
        {"verb agreement", R"(\bWhat (?:is|was) the \w+ and\b)"},
        // "Find (i) its height, (ii) surface area": the second part keeps the first one's "its".
        {"missing word", R"(\(i\) its\b[^()]*\(ii\) (?!(?:its|the|an?|how|what|for)\b))"},
        // "one diagonal ... and another diagonal": of two, the second is "the other".
        {"wrong word", R"(\bone (\w+)\b.*\banother \1\b)"},
        // "Find the area of a pyramid with a square base ... and each of its sides is a ...".
        {"broken construction", R"(^\s*Find\b.*\band each of its \w+ (?:is|are)\b)"},
        // "Find (i) how much was the loan": an asked question keeps the order of a statement.
        {"word order",
         R"(\b[Ff]ind\b.*\bhow (?:much|many|long|far)(?: \w+)? (?:is|was|are|were) the\b)"},
        {"stray comma", R"(\b(?:wide|long|high), (?:around|along|across|round)\b)"},
        {"doubled word", R"(\bof (?:radii|radius|side|length|diameter) of\b)"},
        {"missing word", R"(\bthe interest \p{Sc})"},
        {"missing word", R"(\b(?:an?|the) cardboard\b)"},
        {"number of noun", R"(\bsize of angle \w+ and angle\b)"},
        {"wrong preposition", R"(\bdiscount of (?:an?|the) (?:item|article)\b)"},
        {"wrong preposition",
         R"(\bWhat \w+ can \w+ \w+ for [\d.,]+ (?:hours|days|minutes|weeks)\b)"},
        {"wrong word", R"(\btimes itself\b)"},
        {"wrong word", R"(\bas a per cent of\b)"},
        {"wrong word", R"(\bsquare of length\b|\blength of (?:a|the) square\b)"},
        {"wrong word", R"(\bslant height of triangle\b)"},
        {"wrong word", R"(\beach at points\b)"},
        {"wrong sense", R"(\bisosceles triangle\b.*\bits sides are each\b)"},
        {"garbled phrase",
         R"(\bratio in the \w+ (?:increase|decrease)\b|\b(?:increase|decrease) in ratio\b)"},
    };
    static const std::vector<QRegularExpression> patterns = [] {
      std::vector<QRegularExpression> compiled;
      for (const Rule& rule : kRules) compiled.emplace_back(QString::fromUtf8(rule.pattern));
      return compiled;
    }();
    for (size_t r = 0; r < patterns.size(); ++r) {
      const auto m = patterns[r].match(sentence.text);
      if (m.hasMatch())
        Slip(kRules[r].kind, sentence.start + int(m.capturedStart()), int(m.capturedLength()));
    }
  }

  // "A path is built around a field. Find its area.": after a sentence that sets one thing
  // around or inside another, "its" may mean either, so the next sentence names what it asks.
  void UnclearReferences() {
    static const QRegularExpression around(
        QStringLiteral(R"(\b(?:around|round|surrounding|inside|within)\b)"
                       R"((?:[^.?]|\.\d)*[.?]\s+(?:Find|What is) its\b)"));
    const auto m = around.match(text_);
    if (m.hasMatch()) Slip("unclear reference", int(m.capturedStart()), int(m.capturedLength()));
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
