#include "ui/tree/SystemsTree.h"

#include "ui/tree/SystemsTreeHost.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectSession.h"
#include "data/SystemTitle.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "seam/DialogSeam.h"

#include <QComboBox>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Application types offered in this edition: only 0 (the motor system).
constexpr std::array<bool, 3> OfferedApplicationTypes{true, false, false};

struct TCategoryLayout {
  const char16_t* Title;
  int Image;
};
constexpr std::array<TCategoryLayout, 3> CategoryLayout{{
    {u"Systems", TreeImageSystems},
    {u"Pump Systems", TreeImagePumpSystems},
    {u"Cooling Tower Systems", TreeImageCoolingTowerSystems},
}};

bool IsMultiSystemProject() {
  return ProjectSession().Customer.Project_Type == 1;
}

TSystemAnalysis* SystemOf(int SystemIndex) {
  TProjectAnalysis* project = ProjectAnalysis();
  return project != nullptr ? project->SystemAnalysis(SystemIndex) : nullptr;
}

// A number with grouping: no decimals when whole, one decimal otherwise.
QString WholeOrOneDecimal(double Value) {
  const int decimals = std::fabs(Value - std::round(Value)) > 1e-9 ? 1 : 0;
  return QString::fromStdString(NumberToText(Value, 0, decimals, NumberTextLocale));
}

}  // namespace

TSystemsTree::TSystemsTree(TSystemsTreeHost& Host, QTreeWidget* Tree) : m_Host(Host), m_tvwSystems(Tree) {}

TSystemsTree::~TSystemsTree() = default;

int TSystemsTree::GetSystemCategory(int ApplicationType) const {
  if (ApplicationType < 0 || ApplicationType >= static_cast<int>(m_intApplicationTypeToCategory.size()))
    return -1;
  return m_intApplicationTypeToCategory[static_cast<std::size_t>(ApplicationType)];
}

int TSystemsTree::GetSystemApplicationType(int Category) const {
  if (Category < 0) return -1;
  for (std::size_t type = 0; type < m_intApplicationTypeToCategory.size(); ++type) {
    if (m_intApplicationTypeToCategory[type] == Category) return static_cast<int>(type);
  }
  return -1;
}

void TSystemsTree::SelectApplicationTypeUi(int Category) {
  const int type = GetSystemApplicationType(Category);
  if (type >= 0) m_Host.Set_Application_Type(type);
}

void TSystemsTree::InitializeSystemsUi_Systems(TSystemsTreeViewSettings& Settings) {
  for (std::size_t type = 0; type < m_intApplicationTypeToCategory.size(); ++type) {
    m_intApplicationTypeToCategory[type] = -1;
    if (!OfferedApplicationTypes[type]) continue;
    const TCategoryLayout& layout = CategoryLayout[type];
    Settings.Categories.push_back({layout.Image, layout.Image, QString::fromUtf16(layout.Title)});
    m_intApplicationTypeToCategory[type] = static_cast<int>(Settings.Categories.size()) - 1;
  }
  Settings.ImageIndex = TreeImageProject;
  Settings.SelectedIndex = TreeImageProject;
}

void TSystemsTree::InitializeSystemsUi_NoSystems(TSystemsTreeViewSettings& Settings) {
  Settings.Categories.push_back({TreeImageSystems, TreeImageSystems, u"No Systems Defined"_s});
  Settings.ImageIndex = TreeImageProject;
  Settings.SelectedIndex = TreeImageProject;
}

QString TSystemsTree::GetProjectTitle() const {
  const QString name = m_Host.ProjectNameText();
  return name.isEmpty() ? u"Project: <No Name>"_s : name;
}

QString TSystemsTree::GetSystemTitle(int SystemIndex) {
  return SystemTitle(SystemIndex);
}

QString TSystemsTree::NodeTitle(int SystemIndex) {
  const TSystemAnalysis* system = SystemOf(SystemIndex);
  const QString title = GetSystemTitle(SystemIndex);
  return system != nullptr && system->IsIncomplete() ? title + u" ("_s + IncompleteMark() + u')' : title;
}

int TSystemsTree::SystemIndexOf(const TSystemAnalysis* System) {
  if (System == nullptr) return -1;
  for (int i = 1; i <= ProjectSession().SystemCount(); ++i) {
    if (SystemOf(i) == System) return i;
  }
  return -1;
}

void TSystemsTree::CheckSystemsDefined(bool& Ok, int Mode) {
  Ok = !(IsMultiSystemProject() && ProjectSession().SystemCount() == 0);
  if (Ok) return;
  if (Mode == CheckWithMessage) {
    Dialogs().ShowMessage(u"No systems have been defined."_s, TMsgKind::Information, mbOK);
  } else if (Mode == CheckOfferingToAdd) {
    const TMsgResult answer = Dialogs().ShowMessage(
        u"This project does not contain any systems, would you like to add a system to the active project?"_s,
        TMsgKind::Confirmation, mbYes | mbNo | mbAbort);
    if (answer == TMsgResult::mrYes) m_Host.Show_Add_System_Page();
  }
}

void TSystemsTree::CheckSystemSelected(bool& Ok, bool ShowMessage) {
  Ok = ProjectSession().CurrentSystem > 0;
  if (!Ok && ShowMessage)
    Dialogs().ShowMessage(u"Please select a system by clicking on the \"System Name\"."_s,
                          TMsgKind::Information, mbOK);
}

void TSystemsTree::CreateSystemsTree(bool& Success) {
  m_tvwSystems->clear();
  TSystemsTreeViewSettings settings;
  TSystemsTreeView::Clear(Success, settings);
  bool defined = false;
  CheckSystemsDefined(defined, CheckSilently);
  if (defined) {
    InitializeSystemsUi_Systems(settings);
  } else {
    InitializeSystemsUi_NoSystems(settings);
  }
  settings.Title = GetProjectTitle();
  m_btvSystems = std::make_unique<TSystemsTreeView>();
  m_btvSystems->Create(Success, m_tvwSystems, settings);
}

bool TSystemsTree::AddSystemNode(int SystemIndex) {
  TSystemAnalysis* system = SystemOf(SystemIndex);
  if (system == nullptr || SystemIndex > ProjectSession().SystemCount() || !m_btvSystems) return false;
  if (ProjectSession().CurrentSystem <= 0) ProjectSession().CurrentSystem = ProjectSession().SystemCount();
  TSystemsTreeNode node;
  node.Data = system;
  node.ImageIndex = TreeImageSystem;
  node.SelectedIndex = TreeImageSystem;
  node.Category = GetSystemCategory(system->Application_Type());
  if (node.Category < 0) return false;
  node.Selected = SystemIndex == ProjectSession().CurrentSystem;
  node.Title = NodeTitle(SystemIndex);
  bool ok = false;
  m_btvSystems->AddChild(ok, node);
  return ok;
}

void TSystemsTree::BuildSystemsTree() {
  bool ok = false;
  CreateSystemsTree(ok);
  if (ok && ProjectSession().SystemCount() > 0) {
    ProjectSession().CurrentSystem = ProjectSession().SystemCount();
    for (int i = 1; i <= ProjectSession().SystemCount(); ++i) AddSystemNode(i);
  }
  RefreshSystemsTabs();
}

void TSystemsTree::UpdateSystemNode(int SystemIndex) {
  TSystemAnalysis* system = SystemOf(SystemIndex);
  if (system == nullptr || !m_btvSystems) return;
  bool ok = false;
  TSystemsTreeNode node = m_btvSystems->FindFirst(ok, system);
  if (!ok) return;
  node.Category = GetSystemCategory(system->Application_Type());
  node.Title = NodeTitle(SystemIndex);
  m_btvSystems->UpdateCurrent(ok, node);
  RefreshSystemsTabs();
}

bool TSystemsTree::DeleteSystemNode(int SystemIndex) {
  TSystemAnalysis* system = SystemOf(SystemIndex);
  if (system == nullptr || !m_btvSystems) return false;
  bool ok = false;
  m_btvSystems->FindFirst(ok, system);
  if (ok) m_btvSystems->DeleteCurrent(ok);
  return ok;
}

void TSystemsTree::SelectSystemNode(int SystemIndex) {
  TSystemAnalysis* system = SystemOf(SystemIndex);
  if (system == nullptr || !m_btvSystems) return;
  bool ok = false;
  m_btvSystems->FindFirst(ok, system);
  if (ok) m_tvwSystems->setCurrentItem(m_btvSystems->CurrentChild());
}

void TSystemsTree::UpdateProjectNode() {
  if (!m_btvSystems) return;
  TSystemsTreeNode root;
  root.Title = GetProjectTitle();
  root.ImageIndex = TreeImageProject;
  root.SelectedIndex = TreeImageProject;
  bool ok = false;
  m_btvSystems->UpdateRoot(ok, root);
}

void TSystemsTree::UpdateSystemsAggregates(int Category) {
  const int type = GetSystemApplicationType(Category);
  int count = 0;
  double power = 0;
  for (int i = 1; i <= ProjectSession().SystemCount(); ++i) {
    const TSystemAnalysis* system = SystemOf(i);
    if (system == nullptr || system->Application_Type() != type) continue;
    ++count;
    power += system->MotorPowerIn(ProjectPowerKwSelected());
  }
  const QString caption =
      type >= 0 ? QString::fromUtf16(CategoryLayout[static_cast<std::size_t>(type)].Title) : QString();
  m_Host.UpdateSystemsTabs_SystemCategory(caption, WholeOrOneDecimal(count),
                                          WholeOrOneDecimal(power) + u' ' + m_Host.PowerUnitText());
}

void TSystemsTree::RefreshSystemsTabs() {
  ProjectSession().CurrentSystem = -1;
  bool ok = false;
  const TSystemsTreeNode selected = m_btvSystems ? m_btvSystems->Selected(ok) : TSystemsTreeNode();
  if (ok) {
    bool isChild = false;
    const QTreeWidgetItem* item = m_tvwSystems->currentItem();
    m_btvSystems->GetCategory(isChild, item, true);
    if (selected.Category < 0) {
      m_Host.UpdateSystemsTabs_Project();
    } else if (isChild) {
      m_Host.UpdateSystemsTabs_System();
      const int index = SystemIndexOf(static_cast<const TSystemAnalysis*>(selected.Data));
      if (index > 0) {
        ProjectSession().CurrentSystem = index;
        m_Host.UpdateMainSystemData(index);
      }
      SelectApplicationTypeUi(selected.Category);
    } else {
      bool defined = false;
      CheckSystemsDefined(defined, CheckSilently);
      if (defined && ProjectSession().SystemCount() > 0 && GetSystemApplicationType(selected.Category) >= 0) {
        UpdateSystemsAggregates(selected.Category);
        SelectApplicationTypeUi(selected.Category);
      } else {
        m_Host.UpdateSystemsTabs_NoSystems();
      }
    }
  }
  FillDefinedSystemsList();
}

void TSystemsTree::FillDefinedSystemsList() {
  QComboBox* list = m_Host.DefinedSystemsList();
  if (list == nullptr) return;
  m_blnFillingList = true;
  list->clear();
  m_Host.SetDefinedSystemsListVisible(false);
  if (ProjectSession().SystemCount() > 0 && m_btvSystems) {
    const QTreeWidgetItem* selectedItem = m_tvwSystems->currentItem();
    int selectedEntry = 0;
    bool ok = false;
    for (TSystemsTreeNode node = m_btvSystems->GetFirst(ok); ok; node = m_btvSystems->GetNext(ok)) {
      const int index = SystemIndexOf(static_cast<const TSystemAnalysis*>(node.Data));
      if (index <= 0) continue;
      if (m_btvSystems->CurrentChild() == selectedItem) selectedEntry = list->count();
      list->addItem(NodeTitle(index), index);
    }
    if (list->count() > 0) list->setCurrentIndex(selectedEntry);
    m_Host.SetDefinedSystemsListVisible(IsMultiSystemProject());
  }
  m_blnFillingList = false;
}

void TSystemsTree::DefinedSystemsListChanged(int Item) {
  QComboBox* list = m_Host.DefinedSystemsList();
  if (m_blnFillingList || list == nullptr || Item < 0) return;
  SelectSystemNode(list->itemData(Item).toInt());
  RefreshSystemsTabs();
}

void TSystemsTree::CollectSystemOrder() {
  ProjectSession().SystemOrder = QList<std::int32_t>(MaxSystemCount, 0);
  bool defined = false;
  CheckSystemsDefined(defined, CheckSilently);
  if (!defined) return;
  if (!IsMultiSystemProject()) {
    ProjectSession().SystemOrder[0] = 1;
    return;
  }
  if (!m_btvSystems) return;
  qsizetype next = 0;
  bool ok = false;
  for (TSystemsTreeNode node = m_btvSystems->GetFirst(ok); ok && next < ProjectSession().SystemOrder.size();
       node = m_btvSystems->GetNext(ok)) {
    const int index = SystemIndexOf(static_cast<const TSystemAnalysis*>(node.Data));
    if (index > 0) ProjectSession().SystemOrder[next++] = index;
  }
}

void TSystemsTree::AddSystem() {
  if (ProjectSession().SystemCount() >= MaxSystemCount) {
    Dialogs().ShowMessage(u"Maximum number of systems reached."_s, TMsgKind::Information, mbOK);
    return;
  }
  ProjectSession().SetSystemCount(ProjectSession().SystemCount() + 1);
  ProjectSession().CurrentSystem = ProjectSession().SystemCount();
  m_Host.Update_Record_System(ProjectSession().CurrentSystem);
  if (ProjectSession().SystemCount() == 1) {
    bool ok = false;
    CreateSystemsTree(ok);
    if (!ok) return;
  }
  if (AddSystemNode(ProjectSession().CurrentSystem)) {
    RefreshSystemsTabs();
    m_Host.Calculate_Single_System(ProjectSession().CurrentSystem, 1);
    m_Host.Update_System_Counter();
  }
  m_Host.ShowProjectOverview();
  ProjectSession().SetModified(true);
}

void TSystemsTree::UpdateSystem() {
  if (ProjectSession().CurrentSystem <= 0 || ProjectSession().CurrentSystem > ProjectSession().SystemCount())
    return;
  const int current = ProjectSession().CurrentSystem;
  m_Host.Update_Record_System(current);
  UpdateSystemNode(current);
  m_Host.Calculate_Single_System(current, 0);
  m_Host.Update_System_Counter();
  m_Host.ShowProjectOverview();
}

void TSystemsTree::EditSelectedSystem(bool DoubleClicked) {
  if (!IsMultiSystemProject()) {
    m_Host.Show_System_Page();
    return;
  }
  bool ok = false;
  CheckSystemsDefined(ok, CheckOfferingToAdd);
  if (!ok) return;
  CheckSystemSelected(ok, !DoubleClicked);
  if (!ok) return;
  m_Host.LoadSystemIntoEditor(ProjectSession().CurrentSystem);
  m_Host.Show_System_Page();
  m_Host.Set_Application_Type(SystemOf(ProjectSession().CurrentSystem)->Application_Type());
}

void TSystemsTree::DeleteSystem() {
  bool ok = false;
  CheckSystemsDefined(ok, CheckWithMessage);
  if (!ok) return;
  CheckSystemSelected(ok, true);
  if (!ok) return;
  if (Dialogs().ShowMessage(u"Delete system?"_s, TMsgKind::Confirmation, mbYesNo) != TMsgResult::mrYes)
    return;

  DeleteSystemNode(ProjectSession().CurrentSystem);
  for (int c = ProjectSession().CurrentSystem + 1; c <= ProjectSession().SystemCount(); ++c) {
    TSystemAnalysis* from = SystemOf(c);
    TSystemAnalysis* to = SystemOf(c - 1);
    to->Clone(ok, from);
    TSystemsTreeNode node = m_btvSystems->FindFirst(ok, from);
    if (ok) {
      node.Data = to;
      m_btvSystems->UpdateCurrent(ok, node);
    }
  }
  ProjectSession().SetSystemCount(ProjectSession().SystemCount() - 1);
  if (ProjectSession().CurrentSystem > ProjectSession().SystemCount())
    ProjectSession().CurrentSystem = ProjectSession().SystemCount();
  m_Host.Update_System_Counter();
  ResetSystemToDefaults(SystemOf(ProjectSession().SystemCount() + 1));
  m_Host.Calculate_Single_System(ProjectSession().CurrentSystem, 1);
  if (ProjectSession().SystemCount() > 0) {
    RefreshSystemsTabs();
  } else {
    CreateSystemsTree(ok);
    RefreshSystemsTabs();
    m_Host.ResetResultLabels();
  }
}
