/*
 * Plays each table row in slot 1 from a cleared worksheet and compares the named fields with the
 * expected texts. Options and seeded fields are set before the scripted draws take over the random
 * source.
 */
#include "ExampleRunner.h"

#include <stdexcept>

#include "generators/SumOptions.h"
#include "model/Module1.h"
#include "platform/Random.h"

namespace equations_test {

void RunExamples(const std::vector<Example>& examples) {
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    ClearWorksheet();
    PrepareSlot(1, e.topic);
    Module1::Level = e.level;
    generators::SumOptions& o = generators::Options();
    o.PopupMenu2 = e.menu;
    const QString boxes = QString::number(e.boxes);
    o.CheckBox2 = boxes.contains('2');
    o.CheckBox3 = boxes.contains('3');
    o.CheckBox4 = boxes.contains('4');
    o.CheckBox5 = boxes.contains('5');
    // Seeds go in after PrepareSlot, which would empty them.
    for (const auto& [name, value] : e.seed) SetField(name, 1, value);
    platform::ScriptedRandom script(e.draws.Draws());
    platform::ScopedRandomSource scope(&script);
    try {
      e.run();
    } catch (const std::logic_error& error) {
      ADD_FAILURE() << error.what();
      // The slot may be half filled, so its comparisons are skipped and the next row runs.
      continue;
    }
    EXPECT_EQ(script.Remaining(), 0u) << "draws left over";
    for (const auto& [name, value] : e.expect)
      EXPECT_EQ(Field(name, 1).toStdString(), value.toStdString()) << name;
  }
}

}  // namespace equations_test
