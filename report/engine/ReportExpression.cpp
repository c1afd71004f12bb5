/*
 * Splits a memo text into literal runs and bracketed expressions. ParseReportText scans for each
 * "[", KindOfName classifies the trimmed name, and AppendLiteral merges neighbouring literal text
 * so the result never holds two literals in a row.
 */
#include "report/engine/ReportExpression.h"

using namespace Qt::StringLiterals;

namespace {

// The match ignores case, so "page#" is a page number; every other name is a Value asked of the
// report.
TReportTextPartKind KindOfName(const QString& name) {
  if (name.compare(u"Date"_s, Qt::CaseInsensitive) == 0) return TReportTextPartKind::Date;
  if (name.compare(u"Page#"_s, Qt::CaseInsensitive) == 0) return TReportTextPartKind::PageNumber;
  if (name.compare(u"TotalPages#"_s, Qt::CaseInsensitive) == 0) return TReportTextPartKind::TotalPages;
  return TReportTextPartKind::Value;
}

void AppendLiteral(std::vector<TReportTextPart>& parts, QStringView text) {
  if (text.isEmpty()) return;
  // Merging keeps the failed "[" pieces and the text around them in one literal; for example,
  // "a[b" yields the single literal "a[b".
  if (!parts.empty() && parts.back().Kind == TReportTextPartKind::Literal) {
    parts.back().Text += text;
  } else {
    parts.push_back({TReportTextPartKind::Literal, text.toString()});
  }
}

}  // namespace

std::vector<TReportTextPart> ParseReportText(const QString& text) {
  std::vector<TReportTextPart> parts;
  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype open = text.indexOf(u'[', pos);
    if (open < 0) break;
    qsizetype close = open + 1;
    while (close < text.size() && text[close] != u']' && text[close] != u'[' && text[close] != u'\n') ++close;
    if (close >= text.size() || text[close] != u']' || close == open + 1) {
      AppendLiteral(parts, QStringView(text).mid(pos, close - pos));
      // The stopping character is not consumed: a "[" is looked at again as a possible start, and
      // a newline ends up in the next literal.
      pos = close;
      continue;
    }
    AppendLiteral(parts, QStringView(text).mid(pos, open - pos));
    const QString name = text.mid(open + 1, close - open - 1).trimmed();
    parts.push_back({KindOfName(name), name});
    pos = close + 1;
  }
  AppendLiteral(parts, QStringView(text).mid(pos));
  return parts;
}
