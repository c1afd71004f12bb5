#pragma once
// Plays a recorded drawing (QPicture) onto a painter of any resolution. QPicture::play
// resolves the recorded fonts' point sizes at the target device's resolution while the
// drawing's coordinates stay those of the recording, so on a 1200 dpi PDF page every text
// of a chart would come out twelve times too large. The drawing is therefore played onto a
// stand-in device of the recording's resolution that passes every operation on to the
// target painter, with the fonts' sizes converted to the target's resolution.

class QPainter;
class QPicture;
class QSize;

// Draws `drawing`, recorded at `dpi` on a canvas of `size`, with the target painter's
// current transform (canvas pixels in its coordinates) and within its current clip.
void ReplayDrawing(const QPicture& drawing, const QSize& size, int dpi, QPainter& target);
