// Value marks and the shared chart look.
#include "report/results/MarkedChart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

#include "model/Shared.h"

using namespace Qt::StringLiterals;

namespace {

// A locale whose separators are the ones in force, with grouping, for the axis labels.
QLocale ChartLocale() {
  const QString Decimal = QString::fromStdString(DecimalSeparator());
  const QString Thousand = QString::fromStdString(ThousandSeparator());
  const QList<QLocale> Candidates{QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::German, QLocale::Switzerland)};
  QLocale Chosen = Candidates[1];
  for (const QLocale& Candidate : Candidates) {
    if (Candidate.decimalPoint() == Decimal && Candidate.groupSeparator() == Thousand) {
      Chosen = Candidate;
      break;
    }
  }
  Chosen.setNumberOptions(QLocale::DefaultNumberOptions);
  return Chosen;
}

// A step of 1, 2 or 5 times a power of ten that cuts Low..High into about five parts.
double NiceStep(double Low, double High) {
  const double Span = High - Low;
  if (!(Span > 0) || !std::isfinite(Span)) return 1;
  const double Raw = Span / 5;
  const double Magnitude = std::pow(10.0, std::floor(std::log10(Raw)));
  const double Normal = Raw / Magnitude;
  const double Factor = Normal <= 1 ? 1 : Normal <= 2 ? 2 : Normal <= 5 ? 5 : 10;
  return Factor * Magnitude;
}

void SetTicks(QValueAxis& Axis, double Step) {
  Axis.setTickType(QValueAxis::TicksDynamic);
  Axis.setTickAnchor(0);
  Axis.setTickInterval(Step);
  Axis.setLabelFormat(Step >= 1 ? u"%.0f"_s : u"%.2f"_s);
}

// Low..High widened when empty or not finite, so that an axis always has a span.
void OpenSpan(double& Low, double& High) {
  if (!std::isfinite(Low) || !std::isfinite(High)) Low = High = 0;
  if (Low == High) {
    const double Pad = Low == 0 ? 1 : std::fabs(Low) * 0.1;
    Low -= Pad;
    High += Pad;
  }
}

QFont MarkFont() {
  return ChartFont(8);
}

}  // namespace

// Draws the visible marks at the boxes the chart computes; positions follow the plot area.
class TChartMarkLayer : public QGraphicsItem {
 public:
  explicit TChartMarkLayer(TMarkedChart* Chart) : QGraphicsItem(Chart), m_chart(Chart) { setZValue(20); }
  QRectF boundingRect() const override { return m_chart->boundingRect(); }
  void paint(QPainter* Painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    Painter->setFont(MarkFont());
    const QHash<QObject*, TMarkedChart::TMarkSet>& Sets = m_chart->MarkSets();
    for (auto Set = Sets.cbegin(); Set != Sets.cend(); ++Set) {
      if (!Set->Visible || Set->Series == nullptr) continue;
      const QList<QRectF> Boxes = m_chart->MarkBoxes(Set.key());
      for (qsizetype Index = 0; Index < Boxes.size(); ++Index) {
        if (Boxes[Index].isNull()) continue;
        Painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
        Painter->setBrush(QColor(0xFF, 0xFF, 0xE8));
        Painter->drawRoundedRect(Boxes[Index], 2, 2);
        Painter->setPen(Qt::black);
        Painter->drawText(Boxes[Index], Qt::AlignCenter, Set->Texts[Index]);
      }
    }
  }

 private:
  TMarkedChart* m_chart;
};

TMarkedChart::TMarkedChart(const QString& Name) {
  setObjectName(Name);
  ApplyChartStyle(*this);
  m_axsLeft = new QValueAxis(this);
  StyleValueAxis(*m_axsLeft);
  addAxis(m_axsLeft, Qt::AlignLeft);
  m_itmMarkLayer = new TChartMarkLayer(this);
  connect(this, &QChart::plotAreaChanged, this, [this] { m_itmMarkLayer->update(); });
}

TMarkedChart::~TMarkedChart() = default;

void TMarkedChart::SetMarks(QObject* Key, QAbstractSeries* Series, const QList<QPointF>& Positions,
                            const QStringList& Texts) {
  TMarkSet& Set = m_lstMarks[Key];
  Set.Series = Series;
  Set.Positions = Positions;
  Set.Texts = Texts;
  m_itmMarkLayer->update();
}

void TMarkedChart::SetMarksVisible(QObject* Key, bool Visible) {
  m_lstMarks[Key].Visible = Visible;
  m_itmMarkLayer->update();
}

bool TMarkedChart::MarksVisible(QObject* Key) const {
  return m_lstMarks.value(Key).Visible;
}

QStringList TMarkedChart::MarkTexts(QObject* Key) const {
  return m_lstMarks.value(Key).Texts;
}

QList<QRectF> TMarkedChart::MarkBoxes(QObject* Key) {
  const TMarkSet Set = m_lstMarks.value(Key);
  QList<QRectF> Boxes;
  if (Set.Series == nullptr) return Boxes;
  const QFontMetricsF Metrics(MarkFont());
  const QRectF Plot = plotArea();
  constexpr qreal Gap = 4;
  for (qsizetype Index = 0; Index < Set.Positions.size() && Index < Set.Texts.size(); ++Index) {
    const QPointF Anchor = mapToPosition(Set.Positions[Index], Set.Series);
    // A point left or right of a shortened axis is not drawn, nor is its mark.
    if (Anchor.x() < Plot.left() - 0.5 || Anchor.x() > Plot.right() + 0.5) {
      Boxes << QRectF();
      continue;
    }
    QRectF Box(0, 0, Metrics.horizontalAdvance(Set.Texts[Index]) + 8, Metrics.height() + 4);
    Box.moveCenter(QPointF(Anchor.x(), Anchor.y() - Box.height() / 2 - Gap));
    if (Box.top() < Plot.top()) Box.moveTop(Anchor.y() + Gap);
    // A plot too small for the box keeps its top left corner in the plot.
    if (Box.right() > Plot.right()) Box.moveRight(Plot.right());
    if (Box.left() < Plot.left()) Box.moveLeft(Plot.left());
    if (Box.bottom() > Plot.bottom()) Box.moveBottom(Plot.bottom());
    if (Box.top() < Plot.top()) Box.moveTop(Plot.top());
    Boxes << Box;
  }
  return Boxes;
}

void SetRoundRange(QValueAxis& Axis, double Low, double High) {
  OpenSpan(Low, High);
  const double Step = NiceStep(Low, High);
  SetTicks(Axis, Step);
  Axis.setRange(std::floor(Low / Step) * Step, std::ceil(High / Step) * Step);
}

void TMarkedChart::SetLeftAxisAutoRange(double Low, double High) {
  SetRoundRange(*m_axsLeft, Low, High);
}

void TMarkedChart::SetLeftAxisMinimumAutoMaximum(double Minimum, double High) {
  double Low = Minimum;
  OpenSpan(Low, High);
  const double Step = NiceStep(Low, High);
  SetTicks(*m_axsLeft, Step);
  m_axsLeft->setRange(Minimum, std::ceil(High / Step) * Step);
}

void TMarkedChart::SetLeftAxisTitle(const QString& Title) {
  m_axsLeft->setTitleText(Title);
}

QFont ChartFont(qreal PointSize, bool Bold) {
  QFont Font(u"Arial"_s);
  Font.setStyleHint(QFont::SansSerif);
  Font.setPointSizeF(PointSize);
  Font.setBold(Bold);
  return Font;
}

void ApplyChartStyle(QChart& Chart) {
  Chart.setTheme(QChart::ChartThemeLight);
  // The theme's background is a gradient from white to white: drawn as plain white it
  // looks the same and costs a fill instead of a gradient for every pixel of the chart.
  Chart.setBackgroundBrush(Qt::white);
  Chart.setAnimationOptions(QChart::NoAnimation);
  Chart.setBackgroundRoundness(0);
  Chart.setDropShadowEnabled(false);
  Chart.setMargins(QMargins(8, 6, 20, 6));
  if (Chart.layout() != nullptr) Chart.layout()->setContentsMargins(0, 0, 0, 0);
  Chart.setTitleFont(ChartFont(11, true));
  Chart.setTitleBrush(QColor(0x20, 0x20, 0x20));
  Chart.setLocalizeNumbers(true);
  Chart.setLocale(ChartLocale());
  Chart.legend()->setFont(ChartFont(9));
  Chart.legend()->setAlignment(Qt::AlignBottom);
}

void StyleValueAxis(QValueAxis& Axis) {
  Axis.setLabelsFont(ChartFont(9));
  Axis.setTitleFont(ChartFont(9, true));
  Axis.setGridLineColor(QColor(0xDD, 0xDD, 0xDD));
  Axis.setMinorTickCount(0);
}

QLineSeries* NewZeroLineSeries(QObject* Parent) {
  auto* Series = new QLineSeries(Parent);
  Series->setName(QStringLiteral("Zero"));
  QPen Pen(QColor(0x70, 0x70, 0x70));
  Pen.setWidthF(1.2);
  Pen.setStyle(Qt::DashLine);
  Series->setPen(Pen);
  return Series;
}

QLineSeries* NewCumulativeLineSeries(const QString& Name, QObject* Parent) {
  auto* Series = new QLineSeries(Parent);
  Series->setName(Name);
  QPen Pen(QColor(0x1F, 0x5F, 0xAF));
  Pen.setWidthF(2.5);
  Series->setPen(Pen);
  Series->setPointsVisible(true);
  Series->setMarkerSize(6);
  return Series;
}
