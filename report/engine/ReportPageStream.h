#pragma once
// Pages handed on while a report is still being prepared, so that an output can write the
// first pages while later ones are built. A report streams its pages only when it knows
// beforehand how many it will print: their [TotalPages#] is resolved with that count.
// Whether the stream got the report's pages as they were finally prepared is the
// caller's question afterwards (the count may not have come true).

#include "report/engine/PreparedReport.h"

#include <QString>

class TReportPageStream {
 public:
  virtual ~TReportPageStream() = default;
  // A run starts that expects `expectedPages` pages (at least one) titled `title`.
  virtual void Begin(const QString& title, int expectedPages) = 0;
  // The next finished page, in order.
  virtual void AddPage(TPreparedPage page) = 0;
};
