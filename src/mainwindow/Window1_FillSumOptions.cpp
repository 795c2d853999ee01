// Hands the option controls' values to the generators, just before one is called.

#include "mainwindow/Window1.h"

void Window1::FillSumOptions() const { generators::Options() = CurrentSumOptions(); }
