#pragma once
// Expressions in memo texts: "[Name]" asks the report's value callback for the value of
// Name; the engine answers [Date], [Page#] and [TotalPages#] itself. A "[" that starts
// no complete expression (no closing "]" on the same line, or an empty name) is
// printed as it stands.

#include <QString>

#include <vector>

enum class TReportTextPartKind { Literal, Value, Date, PageNumber, TotalPages };

struct TReportTextPart {
  TReportTextPartKind Kind;
  QString Text;  // the literal text, or the name asked for
  bool operator==(const TReportTextPart&) const = default;
};

std::vector<TReportTextPart> ParseReportText(const QString& text);

// Stands for the page count in a prepared text until all pages are known (a character
// of Unicode's private use area, which no report text carries).
inline constexpr QChar ReportTotalPagesMark = QChar(0xE000);
