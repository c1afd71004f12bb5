#pragma once
// The report template: pages of a given paper size holding named views (text memos,
// pictures, lines, rectangles) positioned in millimetres. A template is loaded from an
// XML file or resource (see ReportTemplateReader.h) and copied for every preparation
// run, so callbacks may change views freely without touching the loaded design.

#include "report/engine/ReportExpression.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class TReportPicture;

enum class TReportViewKind { Memo, Picture, Line, Rect };

// How a picture fills its view: stretched to the whole view, at its natural size in the
// centre (clipped to the view), or scaled to fit with its proportions kept, centred.
enum class TReportPictureMode { Stretch, Center, Fit };

// Sides of a frame drawn around a memo or picture, as flags.
enum TReportFrameSide : unsigned {
  fsNone = 0,
  fsLeft = 1u << 0,
  fsTop = 1u << 1,
  fsRight = 1u << 2,
  fsBottom = 1u << 3,
  fsAll = fsLeft | fsTop | fsRight | fsBottom,
};

// Font of a memo; sizes in points.
struct TReportFont {
  QString Family = QStringLiteral("Arial");
  double Size = 8.0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor Color = Qt::black;
  bool operator==(const TReportFont&) const = default;
};

// Lines of a frame, and the pen of line and rectangle views; width in points.
struct TReportPen {
  unsigned Sides = fsNone;
  double Width = 0.5;
  QColor Color = Qt::black;
  bool operator==(const TReportPen&) const = default;
};

class TReportView {
 public:
  TReportView(TReportViewKind kind, const QString& name) : m_kind(kind), m_name(name) {}

  TReportViewKind Kind() const { return m_kind; }
  const QString& Name() const { return m_name; }
  // True when `name` is this view's name, compared without regard to case.
  bool IsNamed(const QString& name) const;

  // Position and size in mm, relative to the top left corner inside the page margins.
  // A line runs from (Left, Top) to (Left + Width, Top + Height); width and height of a
  // line may be negative.
  double Left() const { return m_bounds.left(); }
  double Top() const { return m_bounds.top(); }
  double Width() const { return m_bounds.width(); }
  double Height() const { return m_bounds.height(); }
  void SetLeft(double mm) { m_bounds.moveLeft(mm); }
  void SetTop(double mm) { m_bounds.moveTop(mm); }
  void SetWidth(double mm) { m_bounds.setWidth(mm); }
  void SetHeight(double mm) { m_bounds.setHeight(mm); }
  QRectF Bounds() const { return m_bounds; }
  void SetBounds(const QRectF& mm) { m_bounds = mm; }

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  // Memo: the text with its [Name] expressions, font, alignment and wrapping.
  const QString& Text() const { return m_text; }
  void SetText(const QString& text);
  const TReportFont& Font() const { return m_font; }
  void SetFont(const TReportFont& font) { m_font = font; }
  Qt::Alignment Alignment() const { return m_alignment; }
  void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool wrap) { m_wordWrap = wrap; }
  // The text split into literal parts and expressions, parsed once per text.
  const std::vector<TReportTextPart>& TextParts() const;

  // Frame of a memo or picture; pen of a line or rectangle.
  const TReportPen& Pen() const { return m_pen; }
  void SetPen(const TReportPen& pen) { m_pen = pen; }
  // Background of a memo or rectangle; an invalid colour leaves it transparent.
  const QColor& Fill() const { return m_fill; }
  void SetFill(const QColor& fill) { m_fill = fill; }

  // Picture: none until one is set; a picture view without a picture prints nothing.
  const std::shared_ptr<const TReportPicture>& Picture() const { return m_picture; }
  void SetPicture(std::shared_ptr<const TReportPicture> picture) { m_picture = std::move(picture); }
  // Loads a PNG, JPEG, BMP or SVG file (the format is taken from the contents). On
  // failure the view is left without a picture and false is returned.
  bool LoadPictureFromFile(const QString& fileName);
  TReportPictureMode PictureMode() const { return m_pictureMode; }
  void SetPictureMode(TReportPictureMode mode) { m_pictureMode = mode; }

 private:
  TReportViewKind m_kind;
  QString m_name;
  QRectF m_bounds;
  bool m_visible = true;
  QString m_text;
  mutable std::vector<TReportTextPart> m_parts;
  mutable bool m_partsValid = false;
  TReportFont m_font;
  Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
  bool m_wordWrap = true;
  TReportPen m_pen;
  QColor m_fill;
  std::shared_ptr<const TReportPicture> m_picture;
  TReportPictureMode m_pictureMode = TReportPictureMode::Stretch;
};

class TReportPageTemplate {
 public:
  explicit TReportPageTemplate(const QString& name = {}) : m_name(name) {}

  const QString& Name() const { return m_name; }
  bool IsNamed(const QString& name) const;

  // Paper size in mm as printed (landscape already swapped), default US Letter.
  double PaperWidth() const { return m_paperWidth; }
  double PaperHeight() const { return m_paperHeight; }
  void SetPaperSize(double widthMm, double heightMm) {
    m_paperWidth = widthMm;
    m_paperHeight = heightMm;
  }
  // Margins in mm: views are positioned from the top left margin corner.
  double MarginLeft() const { return m_marginLeft; }
  double MarginTop() const { return m_marginTop; }
  void SetMargins(double leftMm, double topMm) {
    m_marginLeft = leftMm;
    m_marginTop = topMm;
  }

  // A hidden page is not printed; hiding the page while it is built drops it.
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  std::vector<TReportView>& Views() { return m_views; }
  const std::vector<TReportView>& Views() const { return m_views; }
  TReportView* FindView(const QString& name);

 private:
  QString m_name;
  double m_paperWidth = 215.9;
  double m_paperHeight = 279.4;
  double m_marginLeft = 10.0;
  double m_marginTop = 10.0;
  bool m_visible = true;
  std::vector<TReportView> m_views;
};

class TReportTemplate {
 public:
  const QString& Title() const { return m_title; }
  void SetTitle(const QString& title) { m_title = title; }

  std::vector<TReportPageTemplate>& Pages() { return m_pages; }
  const std::vector<TReportPageTemplate>& Pages() const { return m_pages; }
  // Names are matched without regard to case; null when there is none.
  TReportPageTemplate* FindPage(const QString& name);
  // The first view of that name on any page.
  TReportView* FindView(const QString& name);

 private:
  QString m_title;
  std::vector<TReportPageTemplate> m_pages;
};
