#pragma once
// Looks at where a prepared text is really drawn: the text is painted alone and the
// ink found on the picture is compared with the text's frame.

#include "report/engine/PreparedReport.h"

// How far in mm the painted text of `op` reaches beyond its frame on any side; 0 when
// it stays inside. Frame lines and fill are left out.
double TextOverflowMm(const TPreparedOp& op);

// How far ink may reach beyond the frame and still count as inside, in mm:
// antialiasing and the overhang of glyphs.
constexpr double TextOverflowToleranceMm = 0.3;
