#pragma once
// The fixture of the perimeter and area tests: a cleared worksheet with the point and comma as
// separators; the table of every member with the driver's draw that calls it and the number of
// its phrasings; scripted draws written as the members make them.

#include <array>
#include <vector>

#include "Reading.h"
#include "generators/support/WordProblemTest.h"
#include "generators/wordareas/WordAreas.h"
#include "platform/Numbers.h"

namespace wordareas_test {

struct Member {
  const char* name;
  void (*make)();
  int topic;      // 22 perimeter, 23 area
  int level;      // the type of sum
  int draw;       // the driver's draw that calls it
  int phrasings;  // the rows of its template table
};

inline const std::vector<Member>& Members() {
  using namespace generators;
  static const std::vector<Member> members = {
      {"L922PerimeterSquares1", L922PerimeterSquares1, 22, 1, 1, 5},
      {"L922PerimeterSquares2", L922PerimeterSquares2, 22, 1, 2, 5},
      {"L922PerimeterRect1", L922PerimeterRect1, 22, 1, 3, 5},
      {"L922PerimeterRect2", L922PerimeterRect2, 22, 1, 4, 5},
      {"L922PerimeterRect3", L922PerimeterRect3, 22, 1, 5, 5},
      {"L922PerimeterTriangle1", L922PerimeterTriangle1, 22, 2, 1, 4},
      {"L922PerimeterTriangle2", L922PerimeterTriangle2, 22, 2, 2, 4},
      {"L922PerimeterTriangle3", L922PerimeterTriangle3, 22, 2, 3, 8},
      {"L922PerimeterParm1", L922PerimeterParm1, 22, 3, 1, 5},
      {"L922PerimeterParm2", L922PerimeterParm2, 22, 3, 2, 5},
      {"L922PerimeterParm3", L922PerimeterParm3, 22, 3, 3, 5},
      {"L922PerimeterTrap1", L922PerimeterTrap1, 22, 3, 4, 5},
      {"L922PerimeterTrap2", L922PerimeterTrap2, 22, 3, 5, 4},
      {"L922PerimeterCircle1", L922PerimeterCircle1, 22, 4, 1, 4},
      {"L922PerimeterCircle2", L922PerimeterCircle2, 22, 4, 2, 4},
      {"L922PerimeterCircle3", L922PerimeterCircle3, 22, 4, 3, 4},
      {"L922PerimeterCircle4", L922PerimeterCircle4, 22, 4, 4, 4},
      {"L922PerimeterCircle5", L922PerimeterCircle5, 22, 4, 5, 4},
      {"L922PerimeterCircle6", L922PerimeterCircle6, 22, 4, 6, 4},
      {"L922PerimeterCircle7", L922PerimeterCircle7, 22, 4, 7, 4},
      {"L923AreaSquares1", L923AreaSquares1, 23, 1, 1, 4},
      {"L923AreaSquares2", L923AreaSquares2, 23, 1, 2, 4},
      {"L923AreaRect1", L923AreaRect1, 23, 1, 3, 4},
      {"L923AreaRect2", L923AreaRect2, 23, 1, 4, 4},
      {"L923AreaRect3", L923AreaRect3, 23, 1, 5, 6},
      {"L923AreaTriangles1", L923AreaTriangles1, 23, 2, 1, 6},
      {"L923AreaTriangles2", L923AreaTriangles2, 23, 2, 2, 4},
      {"L923AreaTriangles3", L923AreaTriangles3, 23, 2, 3, 5},
      {"L923AreaParm1", L923AreaParm1, 23, 3, 1, 5},
      {"L923AreaParm2", L923AreaParm2, 23, 3, 2, 5},
      {"L923AreaTrap1", L923AreaTrap1, 23, 3, 3, 6},
      {"L923AreaTrap2", L923AreaTrap2, 23, 3, 4, 6},
      {"L923AreaCircle1", L923AreaCircle1, 23, 4, 1, 4},
      {"L923AreaCircle2", L923AreaCircle2, 23, 4, 2, 4},
      {"L923AreaCircle3", L923AreaCircle3, 23, 4, 3, 4},
      {"L923AreaCircle4", L923AreaCircle4, 23, 4, 4, 4},
      {"L923AreaCircle5", L923AreaCircle5, 23, 4, 5, 4},
      {"L923AreaMisc1", L923AreaMisc1, 23, 5, 1, 4},
      {"L923AreaMisc2", L923AreaMisc2, 23, 5, 2, 8},
      {"L923AreaMisc3", L923AreaMisc3, 23, 5, 3, 5},
      {"L923AreaMisc4", L923AreaMisc4, 23, 5, 4, 5},
      {"L923AreaMisc5", L923AreaMisc5, 23, 5, 5, 6},
      {"L923AreaMisc6", L923AreaMisc6, 23, 5, 6, 6},
      {"L923AreaMisc7", L923AreaMisc7, 23, 5, 7, 4},
      {"L923AreaMisc8", L923AreaMisc8, 23, 5, 8, 4},
      {"L923AreaMisc9", L923AreaMisc9, 23, 5, 9, 4},
      {"L923AreaMisc10", L923AreaMisc10, 23, 5, 10, 4},
  };
  return members;
}

// The number of members of a type of sum.
inline int MemberCount(int topic, int level) {
  int count = 0;
  for (const Member& m : Members()) count += m.topic == topic && m.level == level;
  return count;
}

// The types of sum of each topic.
inline int Levels(int topic) { return topic == 22 ? 4 : 5; }

class WordAreasTest : public WordProblemTest {
 protected:
  using WordProblemTest::UseSeparators;
  static void UseSeparators(const Separators& seps) { UseSeparators(seps.decimal, seps.group); }
  static void (*Driver(int topic))() {
    return topic == 22 ? generators::GetSums922 : generators::GetSums923;
  }
};

}  // namespace wordareas_test
