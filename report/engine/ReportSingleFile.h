#pragma once
// Writes a whole file at once, beside the target first and then renamed over it, so a
// failure never leaves a half-written target.

#include "ReportResult.h"

#include <QByteArray>

TReportResult WriteReportFile(const QString& fileName, const QByteArray& contents);
