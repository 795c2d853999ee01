#pragma once
// Runs worked examples as named table rows: each row sets the options and the seeded fields of
// slot 1, runs a driver or a generator on scripted draws, and compares fields by name.

#include <vector>

#include "EquationTest.h"

namespace equations_test {

struct Example {
  const char* name;
  void (*run)();
  int topic;  // the topic menu: 5 or 9
  int level;
  Script draws;
  Fields expect;
  Fields seed = {};
  int menu = 0;   // the fractions menu
  int boxes = 0;  // coefficient check boxes ticked, as digits: 23 is boxes 2 and 3
};

// Each row reports on its own; every scripted draw must be used, in order.
void RunExamples(const std::vector<Example>& examples);

}  // namespace equations_test
