#pragma once
// The wizard inside a real main window, shown as a person sees it, and what its windows
// say about the system on screen. Shared by the tests of kept work and the random walk.

#include "tests/ui/mainwindow/MainWindowFixture.h"

#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectSession.h"
#include "report/results/MarkedChart.h"
#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include <functional>
#include <ostream>

// The names under which the wizard shows "the" system: the Step 4 selector, the system
// node selected in the tree, the Step 3 detail panel, the Step 4 heading and the charts.
// An empty entry is a place that names no system at the moment.
struct TShownSystem {
  QString Selector;
  QString TreeNode;
  QString Detail;
  QString Heading;
  QString Chart;

  // Every place that names a system names the same one.
  bool IsOneSystem() const {
    QString name;
    for (const QString& entry : {Selector, TreeNode, Detail, Heading, Chart}) {
      if (entry.isEmpty()) continue;
      if (!name.isEmpty() && entry != name) return false;
      name = entry;
    }
    return true;
  }
  QString Describe() const {
    return QStringLiteral("selector '%1', tree '%2', detail '%3', heading '%4', chart '%5'")
        .arg(Selector, TreeNode, Detail, Heading, Chart);
  }
};

// A project file of the examples folder.
inline QString ExampleProjectFile(const QString& name) {
  return QStringLiteral(WATTLORE_EXAMPLES "/") + name;
}

// A system's name as the tree and the Step 4 selector show it, less the mark of an
// incomplete system that they add behind it.
inline QString WithoutIncompleteMark(const QString& title) {
  const QString mark = QStringLiteral(" (") + IncompleteMark() + QLatin1Char(')');
  return title.endsWith(mark) ? title.chopped(mark.size()) : title;
}

// Only the places a person sees count: a page or tab that is not shown names nothing.
inline TShownSystem ShownSystem(TProjectWizard& wizard) {
  TShownSystem shown;
  auto label = [&wizard](const char16_t* name) {
    const QLabel* found = wizard.findChild<QLabel*>(QString::fromUtf16(name));
    const QString text = found != nullptr && found->isVisibleTo(&wizard) ? found->text() : QString();
    return text == QStringLiteral("N/A") ? QString() : text;
  };
  const QComboBox* selector = wizard.DefinedSystemsList();
  if (selector->isVisibleTo(&wizard) && selector->count() > 0)
    shown.Selector = WithoutIncompleteMark(selector->currentText());
  const QTreeWidget* tree = wizard.SystemsTreeControl();
  const QTreeWidgetItem* node = tree->currentItem();
  // System nodes are the third level: project, category, system.
  if (tree->isVisibleTo(&wizard) && node != nullptr && node->parent() != nullptr &&
      node->parent()->parent() != nullptr)
    shown.TreeNode = WithoutIncompleteMark(node->text(0));
  if (ProjectSession().SystemCount() > 0) {
    shown.Detail = label(u"lblStp3_ProjMgmt_SystIden_Valu");
    shown.Heading = label(u"SystemIdLabel");
    const bool chartShown =
        !shown.Heading.isEmpty() || wizard.Results().SystemGraphPanel()->isVisibleTo(&wizard);
    const TMarkedChart* chart = wizard.Results().Chart(QStringLiteral("PaybackChart1"));
    const QString prefix = QStringLiteral("Simple Payback: ");
    if (chartShown && chart != nullptr && chart->title().startsWith(prefix))
      shown.Chart = chart->title().mid(prefix.size());
  }
  return shown;
}

class ShownWizardTest : public MainWindowTest {
 protected:
  TWizardChoice WizardChoice() const override { return TWizardChoice::ProjectWizard; }

  // Runs `act` while the wizard is shown on screen; the project-kind dialog answers with
  // `multi`, Program Setup with `setup` (it gets the dialog and returns its result).
  struct TScript {
    std::function<void(TProjectWizard&)> Wizard;
    std::function<int(QDialog&)> Setup;
    bool Multi = true;
  };
  TModalRunner Runner(const TScript& script) {
    return [script](QDialog& form) {
      if (auto* kind = qobject_cast<TProjectKindDialog*>(&form)) {
        if (script.Multi) {
          kind->SetUpMultiSystemProject();
        } else {
          kind->SetUpSingleSystemProject();
        }
        return form.result();
      }
      if (auto* wizard = qobject_cast<TProjectWizard*>(&form)) {
        wizard->show();
        QApplication::setActiveWindow(wizard);
        if (script.Wizard) script.Wizard(*wizard);
        wizard->hide();
        return form.result();
      }
      if (script.Setup) return script.Setup(form);
      return form.result();
    };
  }

  TModalRunner InWizard(std::function<void(TProjectWizard&)> act) {
    return Runner(TScript{std::move(act), {}, true});
  }

  static QString Example(const QString& name) { return ExampleProjectFile(name); }
};
