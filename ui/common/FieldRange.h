#pragma once
// What a number field of an input row (caption, field, unit) says about its range: the words of
// the window's status line when a typed value was set to the nearer limit, so the correction
// is not only a beep, and the field's tooltip.

#include <QString>

class QWidget;

// "Analysis period: 99 is above 30; set to 30." (`typed` as typed, `limit` as the field shows it).
QString RangeCorrectionText(const QWidget* field, const QString& typed, const QString& limit, bool above);
// "Range: 1 to 30 years", the unit being the row's.
QString RangeTipText(const QWidget* field, const QString& minimum, const QString& maximum);
