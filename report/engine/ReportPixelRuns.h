#pragma once
// Runs of one colour in a row of 32-bit pixels, the bulk of a report page: the picture
// encoders take a run at once. Found four pixels at a time where the processor can.

#include <QRgb>

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The end of the run of `value` from `from` on: the first x at or after `from` whose pixel
// is another, or `width`.
inline int PixelRunEnd(const QRgb* line, int from, int width, QRgb value) {
  int x = from;
  // Most runs of text and drawings end at once.
  if (x < width && line[x] != value) return x;
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(value));
  for (; x + 4 <= width; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
    const auto same =
        static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(pixels, wanted))));
    if (same != 0xFu) return x + std::countr_one(same);
  }
#endif
  while (x < width && line[x] == value) ++x;
  return x;
}
