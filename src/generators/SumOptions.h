#pragma once
// The main window's option controls as a generator sees them. The window fills this just before
// it calls a generator; a test sets it directly. Fields are named after the controls they mirror.

namespace generators {

struct SumOptions {
  int PopupMenu1 = 0;   // topic, 1 ... 31 (0: none chosen)
  int PopupMenu2 = 0;   // list index of the topic's second option menu
  int PopupMenu4 = 0;   // list index of the fractions level menu
  int PopupMenu5 = 0;   // list index of the ratio menu
  int TrigoPopup = 0;   // list index of the trigonometrical-ratio menu
  bool CheckBox1 = false;
  bool CheckBox2 = false;
  bool CheckBox3 = false;
  bool CheckBox4 = false;
  bool CheckBox5 = false;
  int Canvas1Width = 0;  // width of the preview canvas in pixels
};

// The options in force for the generator being run.
SumOptions& Options();

}  // namespace generators
