/*
 * Name lookups and the memo text cache of the template classes: names match without regard to
 * case, each lookup returns the first match, and a memo's text is parsed into parts only when
 * asked for after it changed.
 */
#include "report/engine/ReportTemplate.h"

#include "report/engine/ReportPicture.h"

bool TReportView::IsNamed(const QString& name) const {
  return m_name.compare(name, Qt::CaseInsensitive) == 0;
}

void TReportView::SetText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  // Marks the parsed parts stale; setting the same text keeps them.
  m_partsValid = false;
}

const std::vector<TReportTextPart>& TReportView::TextParts() const {
  if (!m_partsValid) {
    // Parsed in a const method through the mutable cache.
    m_parts = ParseReportText(m_text);
    m_partsValid = true;
  }
  return m_parts;
}

bool TReportView::LoadPictureFromFile(const QString& fileName) {
  // A failed load also replaces any earlier picture with none.
  m_picture = TReportPicture::FromFile(fileName);
  return m_picture != nullptr;
}

bool TReportPageTemplate::IsNamed(const QString& name) const {
  return m_name.compare(name, Qt::CaseInsensitive) == 0;
}

// The pointer points into the page's views vector and is invalid once views are added to that
// page.
TReportView* TReportPageTemplate::FindView(const QString& name) {
  for (TReportView& view : m_views) {
    if (view.IsNamed(name)) return &view;
  }
  return nullptr;
}

TReportPageTemplate* TReportTemplate::FindPage(const QString& name) {
  for (TReportPageTemplate& page : m_pages) {
    if (page.IsNamed(name)) return &page;
  }
  return nullptr;
}

// Pages are searched in order, so a name used on several pages finds the earliest page's view.
TReportView* TReportTemplate::FindView(const QString& name) {
  for (TReportPageTemplate& page : m_pages) {
    if (TReportView* view = page.FindView(name)) return view;
  }
  return nullptr;
}
