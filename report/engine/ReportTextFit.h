#pragma once
// Fits the text of a memo into its frame. Preparation runs every text through here once,
// so the painter, the RTF and the HTML writers all draw the same lines and no text runs
// out of its frame into its neighbours, whatever the length of the value.
//
// A wrapping memo breaks its lines at word boundaries, and inside a word that is wider
// than the frame. A memo without wrapping keeps each of its lines whole where it fits.
// A line still wider than the frame is cut and ends in an ellipsis, and so does the last
// line that fits the frame's height when more text follows; at least one line is kept.
// A memo without a width is drawn as it is.
// A wrapping text that fits whole, broken between words only, is left to the renderers
// to wrap (so justified text stays justified); any other result holds its line breaks
// as "\n" and needs no further wrapping.
//
// Texts are measured at one resolution, without hinting, and the page painter lays
// them out at that same resolution on every device (scaling the drawing), so a line
// measured to fit is drawn at the measured width on the screen, in images and in PDF.

#include "report/engine/ReportTemplate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

// The resolution texts are measured and laid out at.
constexpr double ReportTextLayoutDpi = 720.0;
// The font of a report text for a device of `deviceDpi` logical dots per inch, sized so
// that it has its size in points at ReportTextLayoutDpi.
QFont ReportTextFont(const TReportFont& font, double deviceDpi = ReportTextLayoutDpi);

class TReportTextFitter {
 public:
  TReportTextFitter();
  ~TReportTextFitter();

  // The text as it fits a frame of `sizeMm` in `font`. `wordWrap` tells whether the memo
  // wraps, and is cleared when the result must not be wrapped again.
  QString Fit(const QString& text, const TReportFont& font, const QSizeF& sizeMm, bool& wordWrap);

 private:
  struct TMetrics;
  TMetrics& MetricsOf(const TReportFont& font);

  std::vector<std::unique_ptr<TMetrics>> m_metrics;
};

// The same with a fitter of its own, for a single text.
QString FitReportText(const QString& text, const TReportFont& font, const QSizeF& sizeMm, bool& wordWrap);
