#pragma once
// The pages of one print job as the question pages and the answer key see them: a page counter
// that starts at 1 in every copy, and a drawing surface for the page being drawn.
//
// Only pages inside the page range reach the output. A page before the range is laid out on a
// scratch surface that measures like the output and keeps nothing, so the breaks and page
// numbers are those of the full printout; nothing after the range is laid out at all. The
// output receives NextPage only between two pages it prints, so every printed page is whole,
// every copy begins on a fresh sheet, and no page outside the range is printed.

#include "platform/Graphics.h"
#include "render/PrintJob.h"

namespace render {

class PageFlow {
 public:
  PageFlow(platform::Graphics& out, const PrintJob& job);

  platform::Graphics& g() { return *current_; }
  int Page() const { return page_; }
  int Printed() const { return printed_; }  // pages handed to the output so far
  bool InRange(int p) const { return job_.firstPage <= p && p <= job_.lastPage; }

  // Page 1 of a copy.
  void StartCopy();
  // Ends the current page and begins the next one. Returns false, and begins nothing, when the
  // page just ended was the last page of the range.
  bool Advance();

 private:
  void Begin(int p);

  platform::Graphics& out_;
  const PrintJob& job_;
  platform::MeasureGraphics scratch_;
  platform::Graphics* current_;
  int page_ = 0;
  int printed_ = 0;
};

// The shared page furniture.
// Footer stamp in Times 8 at (48, H - 36); leaves Times 12.
void DrawFooter(platform::Graphics& g, const PrintJob& job);
// "Page n", Times 12, ending at x 547 on baseline y.
void DrawPageLabel(platform::Graphics& g, int page, int y);
// Where DrawPageLabel starts the label.
int PageLabelX(platform::Graphics& g, int page);
// n hyphen-minus characters.
QString Hyphens(int n);

}  // namespace render
