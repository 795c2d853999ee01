/*
 * Steps a print job through its pages, with StartCopy and Advance both relying on Begin to choose
 * the output or the scratch surface, and draws the footer and page label.
 */
#include "render/PrintFlow.h"

#include "platform/Numbers.h"
#include "render/SumLayout.h"

namespace render {

// The text state stays in force across pages, whichever surface a page is drawn on.
PageFlow::PageFlow(platform::Graphics& out, const PrintJob& job)
    : out_(out), job_(job), scratch_(job.W, job.H), current_(&scratch_) {
  platform::CopyTextState(out_, scratch_);
}

void PageFlow::StartCopy() { Begin(1); }

bool PageFlow::Advance() {
  if (page_ >= job_.lastPage) return false;
  Begin(page_ + 1);
  return true;
}

void PageFlow::Begin(int p) {
  platform::Graphics* next = InRange(p) ? &out_ : static_cast<platform::Graphics*>(&scratch_);
  if (next == &out_) {
    // The count runs on across copies, so pages 2 to 3 printed twice make three NextPage calls.
    if (printed_ > 0) out_.NextPage();
    ++printed_;
  }
  // Copied before current_ changes, because the surface being left is the source.
  if (next != current_) platform::CopyTextState(*current_, *next);
  current_ = next;
  page_ = p;
}

QString Hyphens(int n) { return QString(n, QLatin1Char('-')); }

void DrawFooter(platform::Graphics& g, const PrintJob& job) {
  g.TextFont = QStringLiteral("Times");
  g.TextSize = 8;
  Put(g, job.footer, 48, job.H - 36);
  g.TextSize = 12;
}

namespace {
QString PageLabel(int page) { return QStringLiteral("Page ") + platform::CStr(page); }
}  // namespace

int PageLabelX(platform::Graphics& g, int page) {
  // Measured in the font g has now, so set that first; a label 40 wide starts at 507.
  return Px(550 - g.StringWidth(PageLabel(page)) - 3);
}

void DrawPageLabel(platform::Graphics& g, int page, int y) {
  g.DrawString(PageLabel(page), PageLabelX(g, page), y);
}

}  // namespace render
