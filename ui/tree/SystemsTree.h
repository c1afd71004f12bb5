#pragma once
// The systems-tree routines: they map the project's systems to the nodes of the tree on
// the project overview and carry out Add, Update, Remove, selection and reordering.
// The project at the root, one category per offered application type, one node per
// system; the order of the system nodes is the order of SystemOrder.

#include "ui/tree/SystemsTreeView.h"

#include <QString>

#include <array>
#include <memory>

class QTreeWidget;
class TSystemsTreeHost;
class TSystemAnalysis;

// Images of the project-tree image list.
inline constexpr int TreeImageProject = 0;
inline constexpr int TreeImageSystems = 1;
inline constexpr int TreeImagePumpSystems = 2;
inline constexpr int TreeImageCoolingTowerSystems = 3;
inline constexpr int TreeImageSystem = 4;

// Modes of CheckSystemsDefined.
inline constexpr int CheckSilently = 0;
inline constexpr int CheckWithMessage = 1;
inline constexpr int CheckOfferingToAdd = 2;

class TSystemsTree {
 public:
  TSystemsTree(TSystemsTreeHost& Host, QTreeWidget* Tree);
  ~TSystemsTree();

  void CreateSystemsTree(bool& Success);
  void BuildSystemsTree();
  bool AddSystemNode(int SystemIndex);
  void UpdateSystemNode(int SystemIndex);
  bool DeleteSystemNode(int SystemIndex);
  void SelectSystemNode(int SystemIndex);
  void UpdateProjectNode();
  void RefreshSystemsTabs();
  void FillDefinedSystemsList();
  void CollectSystemOrder();

  // The user commands.
  void AddSystem();
  void UpdateSystem();
  void DeleteSystem();
  void EditSelectedSystem(bool DoubleClicked);

  QString GetProjectTitle() const;
  static QString GetSystemTitle(int SystemIndex);
  // The title of a system's node in the tree: the system's title, marked when it is incomplete.
  static QString NodeTitle(int SystemIndex);
  static int SystemIndexOf(const TSystemAnalysis* System);
  void CheckSystemsDefined(bool& Ok, int Mode);
  static void CheckSystemSelected(bool& Ok, bool ShowMessage);

  // Application type (0..2) <-> category index of the tree; -1 when there is none.
  int GetSystemCategory(int ApplicationType) const;
  int GetSystemApplicationType(int Category) const;
  void SelectApplicationTypeUi(int Category);
  void UpdateSystemsAggregates(int Category);

  // The Step 4 selector chose an item.
  void DefinedSystemsListChanged(int Item);

  TSystemsTreeView* TreeView() const { return m_btvSystems.get(); }
  QTreeWidget* Tree() const { return m_tvwSystems; }

 private:
  void InitializeSystemsUi_Systems(TSystemsTreeViewSettings& Settings);
  static void InitializeSystemsUi_NoSystems(TSystemsTreeViewSettings& Settings);

  TSystemsTreeHost& m_Host;
  QTreeWidget* m_tvwSystems;
  std::unique_ptr<TSystemsTreeView> m_btvSystems;
  std::array<int, 3> m_intApplicationTypeToCategory{-1, -1, -1};
  bool m_blnFillingList = false;
};
