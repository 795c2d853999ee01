// Hover highlighting of the type captions.

#include "Window1Fixture.h"

TEST_F(Window1Test, TheCaptionUnderThePointerOrElseTheSelectedOneIsBlack) {
  // The one black caption (1 ... 5), 0 when all are grey, -1 for any other colouring.
  auto black = [this] {
    int found = 0;
    for (int i = 1; i <= 5; ++i) {
      const QColor c = Colour(TypeCaption(i));
      if (c == C(Window1::kBlack) && found == 0)
        found = i;
      else if (c != C(Window1::kCaptionGrey))
        return -1;
    }
    return found;
  };
  Choose(21);
  Enter(w->RadioButton2);
  EXPECT_EQ(black(), 2);
  Leave(w->RadioButton2);
  EXPECT_EQ(black(), 0);

  Enter(w->RadioButton2);
  Click(w->RadioButton2);
  Leave(w->RadioButton2);
  EXPECT_EQ(black(), 2);

  Enter(w->RadioButton4);
  EXPECT_EQ(black(), 4);
  Leave(w->RadioButton4);
  EXPECT_EQ(black(), 2);

  Click(w->RadioButton5);  // selected without the pointer passing over it: no change yet
  EXPECT_EQ(black(), 2);
  Leave(w->RadioButton1);  // any button left restores the selected type
  EXPECT_EQ(black(), 5);

  // A disabled button ignores the pointer.
  w->RadioButton3->setEnabled(false);
  Enter(w->RadioButton3);
  EXPECT_EQ(black(), 5);

  // A topic change greys every caption.
  Choose(4);
  EXPECT_EQ(black(), 0);
}
