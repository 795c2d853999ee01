#pragma once
// A worksheet of generated sums saved and reopened, as every topic's tests check it.

// Saves the worksheet, clears it and reopens the saved bytes: there are as many sums as before,
// every field a document stores holds what it held before, and saving again gives the same bytes.
void ExpectSavedAndReopenedUnchanged();
