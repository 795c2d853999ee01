#pragma once
// The proof-reader's check over generated sums (support/Slips.h): many sums of every type of a
// worded topic, each question and answer read for slips. A topic's test file registers its
// types in one line; each type runs as a test of its own.

#include <string>
#include <vector>

#include "generators/SumOptions.h"

// A worded topic under options that change its texts, and the number of its types.
struct WordedTopic {
  std::string name;
  void (*driver)();
  int topic;
  int types;
  generators::SumOptions options = {};
};

// Registers, in the suite, one test per type of each topic: `sums` sums of that type (in
// worksheets of at most 200, from a seeded source, "$" as the currency) show no slip in their
// questions and answers, and each question ends as a sentence or question does. A slip is
// reported once, with the first sum that shows it. Returns true, for a static initialiser.
bool RegisterWellWordedTests(const char* suite, const std::vector<WordedTopic>& topics,
                             int sums = 3000);
