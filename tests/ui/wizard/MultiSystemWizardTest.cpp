// A multi-system project on the project overview: adding systems, reordering them by
// dragging within the tree, removing one and then all, and the limit of 250 systems.
#include "data/ProjectSession.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

QPoint Centre(QTreeWidget* tree, QTreeWidgetItem* node) {
  return tree->visualItemRect(node).center();
}

}  // namespace

class MultiSystemWizardTest : public WizardTest {
 protected:
  void AddSystems(int count) {
    for (int i = 0; i < count; ++i) {
      Wizard->OpenNewSystem();
      ASSERT_EQ(Wizard->BottomBar(), bbAdd);
      Wizard->StoreNewSystem();
      ASSERT_EQ(Wizard->Step3Mode(), s3ProjectOverview);
    }
  }
  void Drag(int fromPosition, int ontoPosition) {
    QTreeWidget* tree = Wizard->SystemsTreeControl();
    bool ok = false;
    Wizard->SystemsTree().TreeView()->MouseDown(ok, Qt::LeftButton, Centre(tree, SystemNode(fromPosition)));
    ASSERT_TRUE(ok);
    bool accept = false;
    Wizard->SystemsTree().TreeView()->DragOver(ok, tree, Centre(tree, SystemNode(ontoPosition)), accept);
    ASSERT_TRUE(accept);
    Wizard->SystemsTree().TreeView()->DragDrop(ok, tree, Centre(tree, SystemNode(ontoPosition)));
    ASSERT_TRUE(ok);
    Wizard->SystemsTree().RefreshSystemsTabs();
  }
  void SelectAndRemove(int position) {
    Wizard->SystemsTreeControl()->setCurrentItem(SystemNode(position));
    Wizard->SystemsTree().RefreshSystemsTabs();
    Seam.QueueAnswer(TMsgResult::mrYes);
    Wizard->RemoveSelectedSystem();
  }
};

TEST_F(MultiSystemWizardTest, AddReorderAndRemoveSystems) {
  NewProject(1);
  QTabWidget* steps = Wizard->PageControl();
  EXPECT_EQ(steps->tabText(0), u"Step 1. Project and Customer Information"_s);
  EXPECT_EQ(steps->tabText(2), u"Step 3. Define System(s) / Project Overview"_s);
  Wizard->GoToNextStep();
  Wizard->GoToNextStep();
  EXPECT_EQ(Wizard->Step3Mode(), s3ProjectOverview);
  QTreeWidgetItem* root = Wizard->SystemsTreeControl()->topLevelItem(0);
  EXPECT_EQ(root->text(0), u"Project: <No Name>"_s);
  EXPECT_EQ(root->child(0)->text(0), u"No Systems Defined"_s);

  AddSystems(3);
  // Adding rebuilds the tree: its items are new.
  root = Wizard->SystemsTreeControl()->topLevelItem(0);
  EXPECT_EQ(ProjectSession().SystemCount(), 3);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_NumbOfSystDefn"_s), u"3"_s);
  EXPECT_EQ(root->child(0)->text(0), u"Systems"_s);
  EXPECT_EQ(SystemNodeTitles(), (QStringList{u"<No Name>: 001"_s, u"<No Name>: 002"_s, u"<No Name>: 003"_s}));
  EXPECT_EQ(CollectedOrder(), (QList<int>{1, 2, 3}));
  EXPECT_TRUE(ProjectSession().IsModified());

  // The third onto the first moves it to the top; the first onto the last to the end.
  Drag(2, 0);
  EXPECT_EQ(CollectedOrder(), (QList<int>{3, 1, 2}));
  Drag(0, 2);
  EXPECT_EQ(CollectedOrder(), (QList<int>{1, 2, 3}));
  Drag(2, 0);
  EXPECT_EQ(CollectedOrder(), (QList<int>{3, 1, 2}));
  // A system cannot be dropped onto a category or the root.
  bool ok = false;
  bool accept = true;
  QTreeWidget* tree = Wizard->SystemsTreeControl();
  root = tree->topLevelItem(0);
  Wizard->SystemsTree().TreeView()->MouseDown(ok, Qt::LeftButton, Centre(tree, SystemNode(0)));
  Wizard->SystemsTree().TreeView()->DragOver(ok, tree, Centre(tree, root->child(0)), accept);
  EXPECT_FALSE(accept);
  Wizard->SystemsTree().TreeView()->DragOver(ok, tree, Centre(tree, root), accept);
  EXPECT_FALSE(accept);
  Wizard->SystemsTree().TreeView()->DragDrop(ok, tree, Centre(tree, root));
  EXPECT_EQ(CollectedOrder(), (QList<int>{3, 1, 2}));

  // Removing the middle node (system 1): systems 2 and 3 become 1 and 2, their nodes keep
  // their places and titles.
  SelectAndRemove(1);
  EXPECT_EQ(Seam.MessageTexts(), QStringList{u"Delete system?"_s});
  EXPECT_EQ(ProjectSession().SystemCount(), 2);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_NumbOfSystDefn"_s), u"2"_s);
  EXPECT_EQ(SystemNodeTitles(), (QStringList{u"<No Name>: 003"_s, u"<No Name>: 002"_s}));
  EXPECT_EQ(CollectedOrder(), (QList<int>{2, 1}));

  // The seventh system without a name; after rebuilding the tree the numbers follow the
  // indexes again.
  AddSystems(5);
  EXPECT_EQ(ProjectSession().SystemCount(), 7);
  EXPECT_EQ(SystemNodeTitles().last(), u"<No Name>: 007"_s);
  Wizard->SystemsTree().BuildSystemsTree();
  EXPECT_EQ(SystemNodeTitles().first(), u"<No Name>: 001"_s);

  // The last system removed: "No Systems Defined" and every result back to "N/A".
  while (ProjectSession().SystemCount() > 0) SelectAndRemove(0);
  EXPECT_EQ(Wizard->SystemsTreeControl()->topLevelItem(0)->child(0)->text(0), u"No Systems Defined"_s);
  EXPECT_EQ(Label(u"Present_Kw"_s), u"N/A"_s);
  EXPECT_EQ(Label(u"PaybackLabel02"_s), u"N/A"_s);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_NumbOfSystDefn"_s), u"0"_s);
}

TEST_F(MultiSystemWizardTest, RefusesTheSystemAfterTheLimit) {
  NewProject(1);
  AddSystems(1);
  ProjectSession().SetSystemCount(250);
  Wizard->OpenNewSystem();
  Wizard->StoreNewSystem();
  EXPECT_EQ(Seam.MessageTexts(), QStringList{u"Maximum number of systems reached."_s});
  EXPECT_EQ(ProjectSession().SystemCount(), 250);
}

TEST_F(MultiSystemWizardTest, StepFourFollowsTheSelectorAndTheCommandsCheckTheSelection) {
  NewProject(1);
  Wizard->GoToNextStep();
  Wizard->GoToNextStep();
  // Without systems, editing offers to add one; removing says there is none.
  Seam.QueueAnswer(TMsgResult::mrNo);
  Wizard->EditSelectedSystem();
  Wizard->RemoveSelectedSystem();
  EXPECT_EQ(
      Seam.MessageTexts(),
      (QStringList{u"This project does not contain any systems, would you like to add a system to the active "
                   u"project?"_s,
                   u"No systems have been defined."_s}));
  Seam.Clear();
  AddSystems(2);
  Find<QLineEdit>(u"edtStp3_EditSyst_SystName"_s)->setText(u"Supply fan"_s);
  Wizard->OpenNewSystem();
  Wizard->StoreNewSystem();
  // The root selected: no current system, the command asks for one.
  Wizard->SystemsTreeControl()->setCurrentItem(Wizard->SystemsTreeControl()->topLevelItem(0));
  Wizard->SystemsTree().RefreshSystemsTabs();
  Wizard->ShowSelectedSystemCalculation();
  EXPECT_EQ(Seam.MessageTexts(),
            QStringList{u"Please select a system by clicking on the \"System Name\"."_s});
  Wizard->OpenSystemOfNode();  // a double click on the root shows nothing
  EXPECT_EQ(Seam.Messages().size(), 1);

  Wizard->GoToNextStep();
  EXPECT_EQ(Wizard->Step4Mode(), s4MultiOverview);
  auto* selector = Find<QComboBox>(u"cboDefinedSystems"_s);
  ASSERT_EQ(selector->count(), 3);
  EXPECT_EQ(selector->itemText(2), u"Supply fan"_s);
  selector->setCurrentIndex(2);
  EXPECT_EQ(ProjectSession().CurrentSystem, 3);
  EXPECT_EQ(Label(u"SystemIdLabel"_s), u"Supply fan"_s);
  EXPECT_NE(Label(u"Tot_Present_Kw3"_s), u"N/A"_s);
  // Edit/View from Step 4 and "Go Back" return to Step 4.
  Wizard->EditSystemFromEstimation();
  EXPECT_EQ(Wizard->PageControl()->currentIndex(), 2);
  EXPECT_EQ(Wizard->BottomBar(), bbUpdate);
  Wizard->CancelSystemEdit();
  EXPECT_EQ(Wizard->PageControl()->currentIndex(), 3);
  EXPECT_FALSE(Wizard->ReturnToEstimation);
}
