#pragma once
// The "Load and efficiency" group of the system editor: the load at 100 % flow, each motor's
// efficiency basis with its measured points, and the constant loss share of the part-load
// model. Its body is collapsed while the defaults are in force.

#include "model/MotorEfficiency.h"

#include <QObject>

#include <array>

class QComboBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

class TLoadEfficiencyGroup final : public QObject {
  Q_OBJECT
 public:
  // Builds the group at the end of `stack`, its widgets children of `page`.
  TLoadEfficiencyGroup(QVBoxLayout* stack, QWidget* page);

  // Shows a system's values; collapses the body when they are the defaults, opens it otherwise.
  void SetValue(const TLoadAndEfficiency& Value);
  // The values shown, each limited to its range; a field without a number keeps the value last
  // shown.
  TLoadAndEfficiency Value() const;

  QToolButton* Header() const { return m_btnHeader; }
  QWidget* Body() const { return m_pnlBody; }

 private:
  struct TMotorControls {
    QComboBox* Basis = nullptr;
    QWidget* PointsPanel = nullptr;
    std::array<QLineEdit*, EfficiencyPointCount> Points{};
  };
  void AddMotorRows(QVBoxLayout* body, TMotorControls& motor, const QString& caption, const QString& prefix);
  void ShowPointRows();

  QToolButton* m_btnHeader = nullptr;
  QWidget* m_pnlBody = nullptr;
  QLineEdit* m_edtLoad = nullptr;
  QLineEdit* m_edtLossShare = nullptr;
  TMotorControls m_Old;
  TMotorControls m_New;
  TLoadAndEfficiency m_Shown;
};
