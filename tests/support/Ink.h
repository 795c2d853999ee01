#pragma once
// Ink, not advance widths: each text a surface drew is taken as the outlines of its glyphs, in
// its font at the place it was drawn, and each line and filled shape as the stroke it paints.
// Placement tests compare these outlines, since an italic letter's ink reaches past its advance
// and a piece placed at a truncated width lies inside the digit before it.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Graphics.h"

namespace ink {

// One run of ink: the glyphs of one drawn line of text (with its underline bar), or one line or
// filled shape.
struct Run {
  QPainterPath ink;
  QRectF box;
  QString what;  // the text (or the operation) and where it was drawn, for messages
  int page = 0;
  int call = 0;  // the index of the recorded call that drew it
};

// The ink of every DrawString (one run per drawn line; a wrapped text is cut into lines by the
// surface's own wrap, one line height apart), DrawLine, FillRect and FillOval of a recording.
// Frames and pictures stand apart from the text and are left out; blank texts leave no ink. An
// underline is part of its text's run, or, with underlinesApart, a run of its own: a fraction's
// bar drawn as its numerator's underline belongs to the fraction, and then a bar that runs through
// the numerator's brackets or descenders shows.
std::vector<Run> Of(const platform::RecordingGraphics& rec, bool underlinesApart = false);

// The pairs of different runs on one page that stand closer than `clearance` pixels, each named
// with where it happens; for a clearance of 0, the pairs that share a region of ink wider and
// taller than a quarter of a pixel.
QStringList Touching(const std::vector<Run>& runs, double clearance = 0);

}  // namespace ink
