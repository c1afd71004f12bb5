#pragma once
// A quick check of a running motor's load without a project: the nameplate and the field
// readings in, every load method's result, the chosen load with its reason, the motor's figures
// at that load, the warnings and a smaller standard size out. Results follow every keystroke.

#include "model/FieldLoad.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

class TFieldLoadDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit TFieldLoadDialog(QWidget* parent = nullptr);

  // What the fields hold, as the load estimate reads it (an empty field is a value not entered).
  TFieldMeasurements Readings() const;
  TRatedMotor Motor() const;

 private:
  QLineEdit* AddField(const QString& name, const QString& caption);
  void Recalculate();
  void ShowMethods(const TFieldLoadEstimate& Estimate);
  void ShowLoad(const TFieldLoadEstimate& Estimate);
  void ShowSmallerSize(const TFieldLoadEstimate& Estimate);
  std::optional<double> Number(const QLineEdit* Field) const;
  bool PowerInHorsepower() const;

  std::vector<QLineEdit*> m_lstFields;
  QComboBox* m_cboPowerUnit = nullptr;
  QCheckBox* m_chkSupplySide = nullptr;
  QTableWidget* m_tblMethods = nullptr;
  QLabel* m_lblChosenLoad = nullptr;
  QLabel* m_lblReason = nullptr;
  QLabel* m_lblReadings = nullptr;
  QLabel* m_lblAtLoad = nullptr;
  QLabel* m_lblSmallerMotor = nullptr;
  QListWidget* m_lstWarnings = nullptr;
};

// Calculator > "Motor Load from Field Readings": shows the dialog modally.
void ShowFieldLoadCalculator(QWidget* Parent);
