/*
 * Holds the one SumOptions object, built on first use and shared by reference, so settings persist
 * between calls.
 */
#include "generators/SumOptions.h"

namespace generators {

SumOptions& Options() {
  static SumOptions options;
  return options;
}

}  // namespace generators
