// The English of the main window, read as a proof-reader reads it: its controls and status line
// under every topic and type, and the hints its check boxes give under the pointer, ticked and
// not.

#include <QSet>

#include "Window1Fixture.h"
#include "support/Slips.h"

namespace {

class Window1Wording : public Window1Test {
 protected:
  void Collect() {
    for (const QString& t : slips::ShownTexts(*w)) texts.insert(t);
  }
  // Points at each enabled box in turn, reading its hint, then leaves it.
  void PointAtEachBox() {
    for (int i = 1; i <= 5; ++i) {
      if (!Box(i)->isEnabled()) continue;
      Enter(Box(i));
      Collect();
      Leave(Box(i));
    }
  }
  QSet<QString> texts;
};

TEST_F(Window1Wording, ControlsStatusAndHintsReadWithoutSlips) {
  for (int topic = 0; topic <= 31; ++topic) {
    Choose(topic);
    Collect();
    for (int k = 1; k <= 5; ++k) {
      if (TypeButton(k)->isHidden()) continue;
      Click(TypeButton(k));
      Collect();
      PointAtEachBox();
      // Each box ticked in turn changes what the others' hints say.
      for (int i = 1; i <= 5; ++i) {
        if (!Box(i)->isEnabled()) continue;
        Click(Box(i));
        PointAtEachBox();
      }
    }
  }
  for (const QString& text : texts)
    EXPECT_EQ(slips::Slips(text), QStringList()) << text.toStdString();
  EXPECT_TRUE(texts.contains("To change this option, click another Check Box."))
      << "the hints were read";
}

}  // namespace
