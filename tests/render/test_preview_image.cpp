// The preview painted for real on an image: the page's ink lands where the layout says.
// Set RENDER_PREVIEW_PNG to a file name to keep the picture for a look.

#include <QImage>
#include <QPainter>

#include "RenderFixture.h"
#include "render/DrawSum.h"
#include "render/Preview.h"

namespace render_test {
namespace {

using namespace Module1;

class PreviewImage : public RenderTest {
 protected:
  void FillWorksheet() {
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
    MxMarks = 0;
  }
};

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
