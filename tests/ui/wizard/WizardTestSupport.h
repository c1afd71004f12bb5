#pragma once
// A fresh project model, stored settings and wizard per test, driven offscreen through
// the dialog seam as a person would: typing into fields, leaving them, pressing buttons.

#include "tests/support/ScriptedDialogSeam.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitializeProjectData());
    ProgramSettings().Load_Opt2();
    Wizard = std::make_unique<TProjectWizard>();
  }
  void TearDown() override { Wizard.reset(); }

  // New Project of the main window with the project kind chosen (0 single, 1 multi).
  void NewProject(int projectType) {
    ProjectSession().Customer.Clear();
    ProjectSession().StartNewProject(projectType, projectType == 0 ? 0 : -1);
    Wizard->ClearCustomer();
    Wizard->FormShow();
  }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    T* widget = Wizard->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  // Enters a slot-bound field, replaces its text and leaves it.
  QString TypeInto(int slot, const QString& text) {
    auto* edit = Find<TWizardSlotEdit>(TWizardSlotEdit::ComponentName(slot));
    emit edit->entered();
    edit->setText(text);
    emit edit->left();
    return edit->text();
  }

  QString Label(const QString& name) const {
    const QLabel* label = Wizard->findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
  }

  // The titles of the system nodes, top to bottom.
  QStringList SystemNodeTitles() const {
    QStringList titles;
    const QTreeWidgetItem* root = Wizard->SystemsTreeControl()->topLevelItem(0);
    for (int c = 0; root != nullptr && c < root->childCount(); ++c)
      for (int s = 0; s < root->child(c)->childCount(); ++s) titles << root->child(c)->child(s)->text(0);
    return titles;
  }

  QTreeWidgetItem* SystemNode(int position) const {
    return Wizard->SystemsTreeControl()->topLevelItem(0)->child(0)->child(position);
  }

  QList<int> CollectedOrder() const {
    Wizard->SystemsTree().CollectSystemOrder();
    QList<int> order;
    for (int index : ProjectSession().SystemOrder)
      if (index != 0) order << index;
    return order;
  }

  TScriptedDialogSeam Seam;
  TDialogSeamScope SeamScope{Seam};
  std::unique_ptr<TProjectWizard> Wizard;
};
