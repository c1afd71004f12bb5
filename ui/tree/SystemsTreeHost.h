#pragma once
// What the systems-tree routines need from the wizard that shows the tree: its project
// name, its tab area beside the tree, the system editor and the result labels.

#include <QString>

class QComboBox;

class TSystemsTreeHost {
 public:
  virtual ~TSystemsTreeHost() = default;

  // The Step 1 project name field.
  virtual QString ProjectNameText() const = 0;
  // The power unit word of the project ("HP" or "kW").
  virtual QString PowerUnitText() const = 0;

  // The tab area beside the tree shows only the tab of what is selected.
  virtual void UpdateSystemsTabs_Project() = 0;
  virtual void UpdateSystemsTabs_NoSystems() = 0;
  virtual void UpdateSystemsTabs_SystemCategory(const QString& Caption, const QString& NumberOfSystems,
                                                const QString& TotalPower) = 0;
  virtual void UpdateSystemsTabs_System() = 0;
  // Fills the "Main System Data" tab of one system (it recalculates the system).
  virtual void UpdateMainSystemData(int SystemIndex) = 0;
  // Selects an application type in the system editor.
  virtual void Set_Application_Type(int ApplicationType) = 0;

  // The system editor: opened for a new system, opened for the current system (edit
  // flag set, update bar), filled from a system, stored into a system.
  virtual void Show_Add_System_Page() = 0;
  virtual void Show_System_Page() = 0;
  virtual void LoadSystemIntoEditor(int SystemIndex) = 0;  // transfer, then fields from slots
  virtual void Update_Record_System(int SystemIndex) = 0;
  virtual void Calculate_Single_System(int SystemIndex, int Mode) = 0;
  virtual void Update_System_Counter() = 0;
  virtual void ShowProjectOverview() = 0;
  virtual void ResetResultLabels() = 0;

  // The system selector of Step 4 and whether its panel is shown.
  virtual QComboBox* DefinedSystemsList() = 0;
  virtual void SetDefinedSystemsListVisible(bool Visible) = 0;
};
