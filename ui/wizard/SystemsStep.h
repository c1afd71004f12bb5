#pragma once
// Step 3 of the wizard: the system editor (a single-system project, or adding and editing
// a system) and the project overview of a multi-system project: the counter, the systems
// tree with its pop-up menu, its tab area and the buttons. Editing and removing the
// selected system are the step's own; adding one, its calculation, printing and the way
// back to Step 1 are left to the wizard.

#include "ui/wizard/ViewMode.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTabWidget;
class QTreeWidget;
class TSystemEditor;
class TSystemsTree;
class TSystemsTreeHost;
struct TProjectWideControls;

// The views of the step.
enum TStep3Mode { s3SystemEditor = 1, s3ProjectOverview = 2 };

class TSystemsStep final : public QWidget {
  Q_OBJECT
 public:
  // `host` is what the systems tree asks; `form` is the wizard whose slot-bound edits the
  // editor moves; `projectControls` are the Step 2 controls the editor reads and fills too.
  TSystemsStep(TSystemsTreeHost& host, QWidget* form, const TProjectWideControls& projectControls,
               QWidget* parent = nullptr);
  ~TSystemsStep() override;

  TSystemEditor& Editor() const { return *m_Editor; }
  TSystemsTree& Tree() const { return *m_Tree; }
  QTreeWidget* TreeControl() const { return m_tvwSystems; }
  int Mode() const { return m_vmView.Current(); }
  void SetMode(int mode) { m_vmView.Set(mode); }
  void FocusEditor();

  // "Edit System" (a message when no system is selected), a double click or Enter on a node
  // (no message) and "Remove System".
  void EditSelectedSystem();
  void OpenSystemOfNode();
  void RemoveSelectedSystem();

  // The overview: the counter of systems, the tab of the node selected (project, category
  // with its figures, system), the days and weeks rows (hidden for hours per year) and the
  // life-cycle verdict of a system.
  void ShowSystemCount(int count);
  void ShowProjectTab();
  void ShowCategoryTab(const QString& caption, const QString& numberOfSystems, const QString& totalPower);
  void ShowSystemTab();
  void ShowDaysAndWeeks(bool visible);
  void ShowVerdictOf(int systemIndex);

 signals:
  // "&Add System" (button and menu), "&System Calculation" (button and menu), "Print",
  // "Customer Information".
  void addSystemRequested();
  void calculationRequested();
  void printRequested();
  void customerStepRequested();
  // The systems were dragged into a new order.
  void systemOrderChanged();

 private:
  TViewMode m_vmView;
  QWidget* m_pnlEditor = nullptr;
  QWidget* m_pnlOverview = nullptr;
  TSystemEditor* m_Editor = nullptr;
  std::unique_ptr<TSystemsTree> m_Tree;
  QTreeWidget* m_tvwSystems = nullptr;
  QTabWidget* m_tpcSystems = nullptr;
  QWidget* m_tabNavigation = nullptr;
  QWidget* m_tabCategory = nullptr;
  QWidget* m_tabMainSystemData = nullptr;
  QLabel* m_lblSystemCounter = nullptr;
  QLabel* m_lblVerdictCounts = nullptr;
};
