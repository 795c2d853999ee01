#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/Fonts.h"
#include "platform/Graphics.h"

using platform::FontFamily;
using platform::MakeFont;
using platform::MeasureGraphics;
using platform::PainterGraphics;
using platform::RecordingGraphics;
using platform::WrapLines;

namespace {

// One character, one unit: wrapping cases read like the texts they wrap.
double CharCount(const QString& s) { return s.size(); }

// QFontInfo names a face "Nimbus Roman [urw]" when several foundries ship the family.
QString WithoutFoundry(QString family) {
  const qsizetype bracket = family.indexOf(QLatin1String(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

// The columns of the image that hold any ink between rows top and bottom.
std::pair<int, int> InkColumns(const QImage& img, int top, int bottom) {
  int first = -1, last = -1;
  for (int x = 0; x < img.width(); ++x)
    for (int y = std::max(0, top); y <= std::min(img.height() - 1, bottom); ++y)
      if (Dark(img, x, y)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

int InkRows(const QImage& img, int top, int bottom, int left, int right) {
  int rows = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (Dark(img, x, y)) {
        ++rows;
        break;
      }
  return rows;
}

QImage WhiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace

// ---- fonts -----------------------------------------------------------------------------------

TEST(Fonts, FrameworkNamesMapToInstalledFamiliesThatResolve) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"Times", "Nimbus Roman"}, {"Helvetica", "Nimbus Sans"}, {"Arial", "Nimbus Sans"},
      {"Geneva", "DejaVu Sans"}, {"Chicago", "DejaVu Sans"},   {"Charcoal", "DejaVu Sans"},
      {"System", "DejaVu Sans"}, {"", "DejaVu Sans"},          {"times", "Nimbus Roman"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FontFamily(c.name), c.family);
    for (bool bold : {false, true})
      for (bool italic : {false, true}) {
        const QFontInfo info(MakeFont(c.name, 12, bold, italic, false));
        EXPECT_EQ(WithoutFoundry(info.family()), c.family)
            << "bold " << bold << " italic " << italic;
        EXPECT_EQ(info.bold(), bold);
        EXPECT_EQ(info.italic(), italic);
      }
  }
}

TEST(Fonts, FacesHoldTheProgramsSymbols) {
  // Measured in the face itself, not in whatever face a fallback would bring in.
  const QString symbols = QString::fromUtf8("÷π–°×√≤≥±²³½−");
  for (const char* name : {"Times", "Helvetica", "Geneva"}) {
    const QFontMetricsF fm(MakeFont(name, 12, false, false, false));
    for (QChar c : symbols)
      EXPECT_TRUE(fm.inFont(c)) << name << " lacks U+" << std::hex << int(c.unicode());
  }
}

TEST(Fonts, SizesArePixelsNotPoints) {
  for (const char* name : {"Times", "Helvetica", "Geneva"}) {
    SCOPED_TRACE(name);
    const QFont font = MakeFont(name, 12, false, false, false);
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);

    MeasureGraphics g;
    g.TextFont = name;
    g.TextSize = 12;
    // 12 points at 96 dpi would be 16 px, with lines of 19 px or more.
    EXPECT_GE(g.TextHeight(), 12);
    EXPECT_LE(g.TextHeight(), 15);
    EXPECT_GT(g.TextAscent(), 6);
    EXPECT_LT(g.TextAscent(), g.TextHeight());
    const double w12 = g.StringWidth("Evaluate 3 + 4");
    g.TextSize = 24;
    EXPECT_NEAR(g.StringWidth("Evaluate 3 + 4"), 2 * w12, 0.05 * w12);
  }
  MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  EXPECT_EQ(g.TextHeight(), 14);
  // Times' digits are half an em wide: a measure taken in points at 96 dpi would give 8.
  EXPECT_NEAR(g.StringWidth("0"), 6, 0.01);
}

TEST(Fonts, TextStateChoosesTheFaceThatIsMeasured) {
  MeasureGraphics g;
  g.TextFont = "Times";
  const double plain = g.StringWidth("Simplify 3x + 4y");
  g.Bold = true;
  const double bold = g.StringWidth("Simplify 3x + 4y");
  g.Bold = false;
  g.TextFont = "Helvetica";
  const double helvetica = g.StringWidth("Simplify 3x + 4y");
  g.TextFont = "Geneva";
  const double geneva = g.StringWidth("Simplify 3x + 4y");
  EXPECT_GT(bold, plain);
  EXPECT_GT(helvetica, plain);
  EXPECT_GT(geneva, helvetica);
  g.TextFont = "Times";
  EXPECT_EQ(g.StringWidth("Simplify 3x + 4y"), plain);  // the cache follows the state back
}

// ---- measuring -------------------------------------------------------------------------------

TEST(Measure, StringWidthCountsEveryBlank) {
  MeasureGraphics g;
  g.TextFont = "Times";
  const double blank = g.StringWidth(" ");
  EXPECT_GT(blank, 0);
  EXPECT_NEAR(g.StringWidth("Ans:  "), g.StringWidth("Ans:") + 2 * blank, 1e-9);
  EXPECT_NEAR(g.StringWidth("  x"), g.StringWidth("x") + 2 * blank, 1e-9);
  EXPECT_EQ(g.StringWidth(""), 0);
  // A real number, not whole pixels: the fractional advances of the unhinted face survive.
  EXPECT_NE(g.StringWidth("x = 3  "), std::floor(g.StringWidth("x = 3  ")));
}

// ---- wrapping --------------------------------------------------------------------------------

TEST(Wrap, BreaksBeforeTheWordThatWouldReachTheWidth) {
  const struct {
    const char* text;
    double wrap;
    QStringList lines;
  } cases[] = {
      // "aa bb" is 5 wide: it reaches a wrap of 5, so "bb" opens the next line.
      {"aa bb cc", 5, {"aa", "bb", "cc"}},
      {"aa bb cc", 5.5, {"aa bb", "cc"}},
      {"aa bb cc", 8, {"aa bb", "cc"}},
      {"aa bb cc", 8.01, {"aa bb cc"}},
      // A word wider than the wrap stands alone, before and after.
      {"a extraordinary b", 5, {"a", "extraordinary", "b"}},
      {"extraordinary", 3, {"extraordinary"}},
      // Double blanks inside a line are kept and measured; those at a break are dropped.
      {"aa  bb cc", 7, {"aa  bb", "cc"}},
      {"aa  bb cc", 6, {"aa", "bb cc"}},
      // Leading blanks belong to the first line, trailing blanks to the last.
      {"  aa bb", 6, {"  aa", "bb"}},
      {"aa bb   ", 100, {"aa bb   "}},
      {"aa bb   ", 4, {"aa", "bb   "}},
      {"   ", 2, {"   "}},
      // Line breaks always break; no wrap width wraps only there.
      {"aa bb\rcc", 100, {"aa bb", "cc"}},
      {"aa\r\nbb\ncc", 0, {"aa", "bb", "cc"}},
      {"aa bb cc dd", 0, {"aa bb cc dd"}},
      {"", 10, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("\"%1\" at %2").arg(c.text).arg(c.wrap).toStdString());
    EXPECT_EQ(WrapLines(c.text, c.wrap, CharCount), c.lines);
  }
}

TEST(Wrap, EndsWhateverTheMeasureSays) {
  // Blanks or whole texts that measure nothing (or everything) must not stall the loop.
  const auto nothing = [](const QString&) { return 0.0; };
  const auto huge = [](const QString&) { return 1e9; };
  EXPECT_EQ(WrapLines("aa   bb    ", 10, nothing), QStringList{"aa   bb    "});
  EXPECT_EQ(WrapLines("aa  bb ", 10, huge), (QStringList{"aa", "bb "}));
}

TEST(Wrap, SurfaceWrapsWithItsOwnMeasureAndHeightFollows) {
  MeasureGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  const QString text = "A train travels 240 km in 3 hours.  How far does it travel in 5 hours?";
  const double reach = g.StringWidth("A train travels");
  // "travels" would make the line exactly as wide as the wrap: it starts the next line.
  EXPECT_EQ(g.WrapText(text, reach).first(), "A train");
  EXPECT_TRUE(g.WrapText(text, reach).at(1).startsWith("travels "));
  EXPECT_EQ(g.WrapText(text, reach + 0.01).first(), "A train travels");

  for (double wrap : {60.0, 120.0, 200.0, 474.0, 2000.0}) {
    SCOPED_TRACE(wrap);
    const QStringList lines = g.WrapText(text, wrap);
    EXPECT_EQ(lines.join(' ').remove(' '), QString(text).remove(' '));
    for (const QString& line : lines)
      if (line.contains(' ')) {
        EXPECT_LT(g.StringWidth(line), wrap);
      }
    EXPECT_EQ(g.StringHeight(text, wrap), lines.size() * g.TextHeight());
  }
  EXPECT_GT(g.StringHeight(text, 120), g.StringHeight(text, 474));
  EXPECT_EQ(g.StringHeight(text, 0), g.TextHeight());
  EXPECT_NE(g.WrapText(text, 474).join('|').indexOf("hours.  How"), -1);
}

TEST(Wrap, SurfaceBreaksWhereMeasuringEveryLineWholeBreaksAtEveryBoundary) {
  // Kerning around blanks, double, leading and trailing blanks, line breaks, symbols, and texts
  // whose pieces do not simply add up (a tab, a combining accent, a soft hyphen, characters
  // outside the basic plane, a right-to-left word).
  const QString texts[] = {
      "AVAT. \"Ta\" Yo, WAY  To  LT Vw. P. F. Ty r. y, 7. 1 1 ff fi AV",
      "  Leading blanks, then  double  blanks and trailing ones   ",
      "A box of 12 cm \u00d7 8 cm\u00b2 costs \u00a34.50 \u2013 or \u20ac5 \u2264 \u221a30 "
      "\u03c0r.",
      "A tab\there, Cafe\u0301 cre\u0300me, soft\u00adhyphen, \U0001F600 smile, "
      "\u0645\u0631\u062d\u0628\u0627 end.",
      "First paragraph of words\r\nsecond\rthird of a few more words\nfourth",
  };
  const struct {
    const char* font;
    double size;
    bool bold, italic;
  } fonts[] = {{"Times", 12, false, false},
               {"Times", 12, false, true},
               {"Helvetica", 12, true, false},
               {"Geneva", 9, false, false}};
  MeasureGraphics g;
  for (const QString& text : texts)
    for (const auto& f : fonts) {
      g.TextFont = f.font;
      g.TextSize = f.size;
      g.Bold = f.bold;
      g.Italic = f.italic;
      const auto whole = [&g](const QString& s) { return g.StringWidth(s); };
      // Every width at which a line of the text starts or stops breaking: the whole width of
      // each run of words that a line may hold, and a hair either side of it.
      std::vector<double> wraps;
      for (qsizetype a = 0; a < text.size(); ++a) {
        if (a > 0 && text[a - 1] != ' ') continue;
        for (qsizetype b = a + 1; b <= text.size(); ++b) {
          if (b < text.size() && text[b] != ' ') continue;
          const double w = whole(text.mid(a, b - a));
          if (w > 0) wraps.insert(wraps.end(), {std::nextafter(w, 0.0), w, std::nextafter(w, 1e9)});
        }
      }
      for (double wrap : wraps) {
        SCOPED_TRACE(QString("%1 %2%3%4 at %5: %6")
                         .arg(f.font)
                         .arg(f.size)
                         .arg(f.bold ? " bold" : "")
                         .arg(f.italic ? " italic" : "")
                         .arg(wrap, 0, 'g', 17)
                         .arg(text)
                         .toStdString());
        const QStringList expected = WrapLines(text, wrap, whole);
        ASSERT_EQ(g.WrapText(text, wrap), expected);
        ASSERT_EQ(g.StringHeight(text, wrap), expected.size() * g.TextHeight());
      }
    }
}

// ---- recording -------------------------------------------------------------------------------

TEST(Recording, KeepsEveryCallWithItsTextState) {
  RecordingGraphics g;
  g.TextFont = "Times";
  g.TextSize = 12;
  g.DrawString("7. ", 48, 64);
  g.Italic = true;
  g.DrawString("3x + 4x", 126, 64);
  g.TextSize = 9;
  g.Italic = false;
  g.Underline = true;
  g.ForeColor = Qt::red;
  g.DrawString(" x ", 126, 58, 300);
  g.Underline = false;
  g.DrawLine(0, 1, 2, 3);
  g.ClearRect(5, 6, 7, 8);
  g.NextPage();
  g.DrawString("page two", 10, 20);

  ASSERT_EQ(g.calls.size(), 7u);
  const auto* number = g.Find("7. ");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->x, 48);
  EXPECT_EQ(number->y, 64);
  EXPECT_EQ(number->font, "Times");
  EXPECT_EQ(number->size, 12);
  EXPECT_FALSE(number->italic);

  const auto* expr = g.FindContaining("4x");
  ASSERT_NE(expr, nullptr);
  EXPECT_EQ(expr->text, "3x + 4x");
  EXPECT_TRUE(expr->italic);

  const auto* numerator = g.Find(" x ");
  ASSERT_NE(numerator, nullptr);
  EXPECT_EQ(numerator->size, 9);
  EXPECT_TRUE(numerator->underline);
  EXPECT_EQ(numerator->color, QColor(Qt::red));
  EXPECT_EQ(numerator->wrap, 300);
  MeasureGraphics m;
  m.TextFont = "Times";
  m.TextSize = 9;
  EXPECT_EQ(numerator->w, m.StringWidth(" x "));  // measured in the state of the call
  EXPECT_EQ(numerator->x2, 126 + m.StringWidth(" x "));

  const auto* line = g.FindOp("DrawLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::tie(line->x, line->y, line->x2, line->y2), std::make_tuple(0., 1., 2., 3.));
  const auto* clear = g.FindOp("ClearRect");
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(std::tie(clear->x2, clear->y2), std::make_tuple(12., 14.));

  EXPECT_EQ(g.Texts(), (QStringList{"7. ", "3x + 4x", " x ", "page two"}));
  EXPECT_EQ(g.Strings().size(), 4u);
  EXPECT_EQ(g.StringsContaining("x").size(), 2u);
  EXPECT_EQ(g.FindOp("NextPage")->page, 0);
  EXPECT_EQ(g.Find("page two")->page, 1);
  EXPECT_EQ(g.Pages(), 2);
  EXPECT_EQ(g.Find("absent"), nullptr);
  EXPECT_EQ(g.FindOp("DrawString", 4), nullptr);
  g.Clear();
  EXPECT_TRUE(g.calls.empty());
  EXPECT_EQ(g.Pages(), 1);
}

// ---- painting on an image ----------------------------------------------------------------------

TEST(Painter, TextIsDrawnFromXOnItsBaseline) {
  MeasureGraphics m;
  m.TextFont = "Times";
  // The device's resolution (a screen, a 72 dpi printer, a fine image) changes nothing.
  for (int dpi : {72, 96, 300}) {
    SCOPED_TRACE(dpi);
    QImage img = WhiteImage(300, 80);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    {
      QPainter p(&img);
      PainterGraphics g(&p, img.width(), img.height());
      g.TextFont = "Times";
      g.TextSize = 12;
      g.DrawString("Evaluate", 40, 30);
      EXPECT_EQ(g.Width(), 300);
    }
    const auto [first, last] = InkColumns(img, 0, 79);
    EXPECT_GE(first, 40);
    EXPECT_LE(first, 42);
    EXPECT_LE(last, 40 + m.StringWidth("Evaluate") + 1);
    EXPECT_GE(last, 40 + m.StringWidth("Evaluate") - 3);
    // Capital E stands on the baseline: ink in the rows just above 30, none below it.
    EXPECT_GT(InkRows(img, 20, 29, 40, 48), 6);
    EXPECT_LT(InkRows(img, 0, 79, 40, 48), 12);
    EXPECT_EQ(InkRows(img, 31, 79, 0, 299), 0);
  }
}

TEST(Painter, UnderlineRunsUnderEveryBlank) {
  const QString text = "  x   ";  // a numerator centred by blanks
  for (bool underline : {false, true}) {
    SCOPED_TRACE(underline);
    QImage img = WhiteImage(200, 60);
    MeasureGraphics m;
    m.TextFont = "Times";
    m.TextSize = 9;
    {
      QPainter p(&img);
      PainterGraphics g(&p, img.width(), img.height());
      g.TextFont = "Times";
      g.TextSize = 9;
      g.Underline = underline;
      g.DrawString(text, 50, 30);
    }
    const double w = m.StringWidth(text);
    const auto [first, last] = InkColumns(img, 31, 35);  // below the baseline only
    if (!underline) {
      EXPECT_EQ(first, -1);
      continue;
    }
    EXPECT_EQ(first, 50);
    EXPECT_NEAR(last, 50 + w - 1, 1);
    EXPECT_GT(w, m.StringWidth("  x") + 2);  // the trailing blanks are part of the bar
  }
}

TEST(Painter, WrappedLinesStandOneLineHeightApart) {
  QImage img = WhiteImage(300, 120);
  MeasureGraphics m;
  m.TextFont = "Times";
  const QString text = "HHHH HHHH";
  const double wrap = m.StringWidth("HHHH HH");
  {
    QPainter p(&img);
    PainterGraphics g(&p, img.width(), img.height());
    g.TextFont = "Times";
    g.DrawString(text, 10, 30, wrap);
  }
  const int lh = static_cast<int>(m.TextHeight());
  // Two lines of capitals: each sits on its baseline, with nothing right of the first word.
  EXPECT_GT(InkRows(img, 22, 29, 10, 60), 6);
  EXPECT_GT(InkRows(img, 22 + lh, 29 + lh, 10, 60), 6);
  EXPECT_EQ(InkRows(img, 0, 119, static_cast<int>(10 + m.StringWidth("HHHH ")), 299), 0);
  EXPECT_EQ(InkRows(img, 31 + lh, 119, 0, 299), 0);
}

TEST(Painter, ShapesFillAndClearTheirRectangles) {
  QImage img = WhiteImage(60, 60);
  int pages = 0;
  {
    QPainter p(&img);
    PainterGraphics g(&p, img.width(), img.height(), [&] { ++pages; });
    g.FillRect(10, 10, 20, 20);
    g.ClearRect(15, 15, 5, 5);
    g.DrawRect(40, 40, 10, 10);
    g.DrawLine(0, 55, 9, 55);
    g.NextPage();
  }
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(Dark(img, 10, 10));
  EXPECT_TRUE(Dark(img, 29, 29));
  EXPECT_FALSE(Dark(img, 30, 30));
  EXPECT_FALSE(Dark(img, 15, 15));
  EXPECT_FALSE(Dark(img, 19, 19));
  EXPECT_TRUE(Dark(img, 20, 20));
  // The outline lies inside the rectangle.
  EXPECT_TRUE(Dark(img, 40, 40));
  EXPECT_TRUE(Dark(img, 49, 49));
  EXPECT_FALSE(Dark(img, 50, 50));
  EXPECT_FALSE(Dark(img, 45, 45));
  EXPECT_TRUE(Dark(img, 0, 55));
  EXPECT_TRUE(Dark(img, 9, 55));
  EXPECT_FALSE(Dark(img, 0, 54));
}
