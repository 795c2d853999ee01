// The preview painted for real on an image: the page's ink lands where the layout says.
// Set RENDER_PREVIEW_PNG to a file name to keep the picture for a look.

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <vector>

#include "RenderFixture.h"
#include "render/DrawSum.h"
#include "render/Preview.h"

namespace render_test {
namespace {

using namespace Module1;

class PreviewImage : public RenderTest {
 protected:
  void FillWorksheet() {
    AddEachLayout();
    MxMarks = 0;
  }

  // One sum of each kind of drawing: exponents, italic letters with signs, stacked fractions,
  // a pair of equations, indices, an inequality, mixed numbers, standard form, a word problem.
  void AddEachLayout() {
    int i = AddSum(1, 2);
    Q1[i] = "(–3)   + 4 x (–2)";
    QPow1[i] = "2";
    Qp1Dist[i] = W("(–3)");
    i = AddSum(2, 3);
    Q1[i] = "3a    b x 2ab";
    QPow1[i] = "2";
    Qp1Dist[i] = W("3a", "Times", 12, true);
    i = AddSum(5, 0);
    Q[i] = "        +         = 5";
    V1[i] = "1";
    Af1[i] = " x ";
    Af2[i] = " 2";
    Bf1[i] = " x ";
    Bf2[i] = " 3";
    dist1[i] = 36;
    i = AddSum(6, 4);
    Q[i] = "3x + 2y = 12";
    Q1[i] = "x – y = –1";
    i = AddSum(8, 2);
    Q1[i] = Q[i] = "(a^2b^3)^4 ÷ a^5";
    i = AddSum(9, 2);
    Q[i] = "3x – 2 # 10";
    sd1[i] = "#";
    i = AddSum(11, 3);
    Q1[i] = Q[i] = "(3/1/4 – /5/6) x 1/1/12";
    i = AddSum(14, 2);
    Q[i] = "3.2 x 10";
    QPow1[i] = "4";
    Q1[i] = " x 2 x 10";
    QPow2[i] = "-3";
    sd1[i] = " (Ans. in Std. Form).";
    i = AddSum(23, 5);
    Q[i] =
        "A rectangular field measures 120 m by 85 m. A path 2 m wide runs round the "
        "inside of the field. Find the area of the path in m^2 and the cost of gravelling "
        "it at $3 per m^2.";
    QHeight1[i] = 3 * 14 + 16;
    QHeight2[i] = 48;
  }

  // The preview painted on an image of the canvas's size, drawing what meets the canvas (and
  // the margin above and below it), or everything.
  QImage PaintCanvas(bool answerSpaces, bool onlyTheCanvas, int margin = 0) {
    QImage image(580, 327, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, answerSpaces, onlyTheCanvas || margin > 0, margin);
    return image;
  }

  // The full paint as it always was: every sum, every text shaped as it is drawn. A picture
  // records the drawing, and playing it back draws each text anew.
  QImage PaintEverySumAnew(bool answerSpaces) {
    QPicture picture;
    {
      QPainter recorder(&picture);
      Paint(recorder, answerSpaces, false);
    }
    QImage image(580, 327, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    return image;
  }

  static void Paint(QPainter& painter, bool answerSpaces, bool onlyTheCanvas, int margin = 0) {
    platform::PainterGraphics g(&painter, 580, 327);
    render::PreviewInput in;
    in.answerSpaces = answerSpaces;
    if (onlyTheCanvas) {
      in.drawFrom = -margin;
      in.drawTo = 327 + margin;
    }
    render::PreviewResult out;
    render::PaintPreview(g, in, out);
  }
};

// Drawing only the sums that meet the canvas gives the picture of drawing every sum, wherever
// the worksheet is scrolled to.
TEST_F(PreviewImage, DrawingWhatMeetsTheCanvasPaintsWhatDrawingEverythingPaints) {
  while (N + 9 <= kMaxSums) AddEachLayout();
  // A word problem whose stored height is too small: its text runs on into the rows below.
  const int tall = 54;
  ASSERT_EQ(Topic[tall], 23);
  Q[tall] = Q[tall] + " " + Q[tall] + " " + Q[tall];
  // Sums that stand beside each other in the compact layout.
  for (int k = N + 1; k <= kMaxSums; ++k) Q1[AddSum(1, 1)] = "12 + " + platform::Str(k);
  ASSERT_EQ(N, kMaxSums);

  for (bool answerSpaces : {true, false}) {
    for (int displaySp : {1, 0}) {
      DisplaySp = displaySp;
      for (int first : {48, -163, -1371, -9300}) {
        SCOPED_TRACE(std::to_string(answerSpaces) + " " + std::to_string(displaySp) + " " +
                     std::to_string(first));
        yDocFirstLine = first;
        const QImage full = PaintEverySumAnew(answerSpaces);
        yDocFirstLine = first;
        EXPECT_TRUE(PaintCanvas(answerSpaces, true) == full);
        if (first != 48) continue;
        yDocFirstLine = first;
        EXPECT_TRUE(PaintCanvas(answerSpaces, false) == full) << "every sum, kept shapes";
      }
      if (displaySp == 0) continue;
      // Every offset within a row's height around one place, so that each edge of the canvas
      // cuts through every line of a row somewhere; drawn for reference with a margin of 300
      // pixels, far more than any sum reaches beyond its row.
      for (int first = -1000; first > -1036; --first) {
        SCOPED_TRACE(std::to_string(answerSpaces) + " " + std::to_string(first));
        yDocFirstLine = first;
        const QImage full = PaintCanvas(answerSpaces, false, 300);
        yDocFirstLine = first;
        EXPECT_TRUE(PaintCanvas(answerSpaces, true) == full);
      }
      // Far down the worksheet only a few sums are drawn.
      yDocFirstLine = -4000;
      platform::RecordingGraphics g;
      render::PreviewInput in;
      in.answerSpaces = answerSpaces;
      in.drawFrom = 0;
      in.drawTo = 327;
      render::PreviewResult out;
      render::PaintPreview(g, in, out);
      EXPECT_LT(g.StringsContaining(". ").size(), 30u);
    }
  }
}

TEST_F(PreviewImage, InkEndsAtTheAnswerLinesRightEdge) {
  FillWorksheet();
  const int height = 900;
  QImage image(580, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  render::PreviewResult out;
  {
    QPainter painter(&image);
    platform::PainterGraphics g(&painter, 580, height);
    render::PreviewInput in;
    in.canvasHeight = height;
    render::PaintPreview(g, in, out);
  }
  if (qEnvironmentVariableIsSet("RENDER_PREVIEW_PNG"))
    image.save(qEnvironmentVariable("RENDER_PREVIEW_PNG"));

  EXPECT_EQ(out.note, "Note: No marks allocated to Question Number 3.");
  // The first answer line's baseline: row top 140 + 22 + 2.
  const int y = 164;
  const auto inkIn = [&](int x1, int x2, int y1, int y2) {
    for (int yy = y1; yy <= y2; ++yy)
      for (int xx = x1; xx <= x2; ++xx)
        if (qGray(image.pixel(xx, yy)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(535, 550, y - 10, y + 2));   // "]" of the marks label
  EXPECT_FALSE(inkIn(552, 579, 0, height - 1));  // nothing right of the answer lines
  EXPECT_TRUE(inkIn(48, 60, 148, 158));          // "1. "
  EXPECT_FALSE(inkIn(0, 40, 0, height - 1));     // the left margin stays blank
}

}  // namespace
}  // namespace render_test
