// The texts of the result presentation by name: every result slot, the duty-cycle rows, the
// efficiency class texts, the captions that stand beside the values, and the inputs of the shown
// system as the wizard's fields echo them. A name is the objectName of the wizard widget that
// shows the text. The presenter writes these texts; the wizard's labels display them and the
// energy report prints them, so screen and paper agree.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

class TResultTexts {
 public:
  // Every name of Names(), each with an empty text.
  TResultTexts();

  // Every name the presentation writes, in a fixed order.
  static const QStringList& Names();
  static bool IsName(const QString& Name);

  // The text last written under Name ("" before the first write). A name outside Names() is a
  // programming error (ReportProgramError) and reads as "".
  QString Text(const QString& Name) const;
  // Stores Text under Name; a name outside Names() is a programming error and stores nothing.
  void Set(const QString& Name, const QString& Text);
  // The colour last given with a text of Name; invalid while none was given (the labels' own).
  QColor Colour(const QString& Name) const { return m_colours.value(Name); }
  void SetColour(const QString& Name, const QColor& Colour);

 private:
  QHash<QString, QString> m_texts;
  QHash<QString, QColor> m_colours;
};
