#pragma once
// Topic number -> the topic's generator driver.

#include "generators/Redraw.h"

namespace generators {

inline constexpr int kTopicCount = 31;

// A topic driver makes one sum at slot Module1::N from the model and Options().
using TopicDriver = void (*)();

// The driver of topic 1 ... 31; nullptr for any other number and for a topic whose generator is
// not built yet.
TopicDriver DriverOfTopic(int topic);

// Runs the driver of the topic for slot Module1::N and returns what it did. A topic without a
// driver leaves the slot untouched and gives NotMade.
SumResult MakeSum(int topic);

}  // namespace generators
