#include "report/engine/ReportTextFit.h"
#include "report/engine/ReportUnits.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double MeasureDpi = ReportTextLayoutDpi;
constexpr double PxPerMm = MeasureDpi / MmPerInch;
constexpr double PxPerPt = MeasureDpi / 72.0;
// The HTML writer sets lines 1.15 em apart; the frame must hold them there too.
constexpr double MinLineSpacingEm = 1.15;
const QString Ellipsis = QString(QChar(0x2026));

const QImage& MeasureDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
    image.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
    return image;
  }();
  return device;
}

QString TrimmedRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

// Blank lines at the end show nothing and would only count as cut text; blanks at the
// end of the last line stay.
QString WithoutBlankLinesAtEnd(const QString& text) {
  qsizetype last = text.size() - 1;
  while (last >= 0 && text.at(last).isSpace()) --last;
  const qsizetype lineEnd = text.indexOf(u'\n', last + 1);
  return lineEnd < 0 ? text : text.left(lineEnd);
}

}  // namespace

QFont ReportTextFont(const TReportFont& font, double deviceDpi) {
  QFont qfont(font.Family);
  qfont.setPointSizeF(font.Size * ReportTextLayoutDpi / deviceDpi);
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

struct TReportTextFitter::TMetrics {
  explicit TMetrics(const TReportFont& f)
      : Font(f),
        QtFont(ReportTextFont(f)),
        Metrics(QtFont, &MeasureDevice()),
        LineSpacing(std::max(Metrics.lineSpacing(), f.Size * MinLineSpacingEm * PxPerPt)) {}

  // Breaks one paragraph into lines of at most `width`, inside words where need be;
  // `insideWord` is set when a word had to be broken.
  void Wrap(const QString& paragraph, double width, QStringList& lines, bool& insideWord) const {
    if (paragraph.isEmpty() || Metrics.horizontalAdvance(paragraph) <= width) {
      lines << paragraph;
      return;
    }
    QTextLayout layout(paragraph, QtFont, &MeasureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      const qsizetype end = line.textStart() + line.textLength();
      if (end < paragraph.size() && !paragraph.at(end - 1).isSpace()) insideWord = true;
      lines << TrimmedRight(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
  }

  // The line cut to `width` with an ellipsis when it is wider, or when `more` says that
  // text was left out after it.
  QString Elide(const QString& line, double width, bool more) const {
    if (!more) return Metrics.elidedText(line, Qt::ElideRight, width);
    QString cut = Metrics.elidedText(line, Qt::ElideRight, width - Metrics.horizontalAdvance(Ellipsis));
    if (!cut.endsWith(Ellipsis)) cut = TrimmedRight(cut) + Ellipsis;
    return cut;
  }

  TReportFont Font;
  QFont QtFont;
  QFontMetricsF Metrics;
  double LineSpacing;
};

TReportTextFitter::TReportTextFitter() = default;
TReportTextFitter::~TReportTextFitter() = default;

TReportTextFitter::TMetrics& TReportTextFitter::MetricsOf(const TReportFont& font) {
  for (const auto& metrics : m_metrics) {
    if (metrics->Font == font) return *metrics;
  }
  m_metrics.push_back(std::make_unique<TMetrics>(font));
  return *m_metrics.back();
}

QString TReportTextFitter::Fit(const QString& given, const TReportFont& font, const QSizeF& sizeMm,
                               bool& wordWrap) {
  // A memo drawn without a width of its own has no frame to keep to.
  if (sizeMm.width() <= 0) return given;
  const QString text = WithoutBlankLinesAtEnd(given);
  if (text.isEmpty()) return text;
  const TMetrics& metrics = MetricsOf(font);
  const double width = sizeMm.width() * PxPerMm;
  const bool oneLine = !text.contains(u'\n');
  if (oneLine && metrics.Metrics.horizontalAdvance(text) <= width) return text;

  const int maxLines =
      std::max(1, static_cast<int>(std::floor(sizeMm.height() * PxPerMm / metrics.LineSpacing + 1e-6)));
  QStringList lines;
  bool insideWord = false;
  const QStringList paragraphs = text.split(u'\n');
  for (const QString& paragraph : paragraphs) {
    if (wordWrap) {
      metrics.Wrap(paragraph, width, lines, insideWord);
    } else {
      lines << paragraph;
    }
    if (lines.size() > maxLines) break;
  }
  // Text beyond the last line that fits: the lines cut off or paragraphs not looked at.
  const bool more = lines.size() > maxLines;
  // Whole text broken between words only: renderers wrap it as measured, and keep
  // justified lines justified.
  if (wordWrap && !more && !insideWord) return text;
  wordWrap = false;
  if (more) lines.resize(maxLines);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    lines[i] = metrics.Elide(lines[i], width, more && i == lines.size() - 1);
  }
  return lines.join(u'\n');
}

QString FitReportText(const QString& text, const TReportFont& font, const QSizeF& sizeMm, bool& wordWrap) {
  return TReportTextFitter().Fit(text, font, sizeMm, wordWrap);
}
