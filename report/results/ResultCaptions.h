// The captions that stand beside result values on the wizard and in the energy report, by the
// objectName of their label. Captions of parameters carry the slot's title from the slot table in
// force ("Rewind Cost:"); the others are fixed.
#pragma once

#include <QList>
#include <QString>

struct TResultCaption {
  QString Name;
  QString Text;
};

// Built on every call, with the slot titles in force.
QList<TResultCaption> ResultCaptions();
