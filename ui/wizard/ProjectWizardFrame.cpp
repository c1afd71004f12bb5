// The frame of the wizard: the introduction panel, the bottom button area and the two
// chart panels that take the place of the step pages.
#include "ui/wizard/ProjectWizard.h"

#include "report/results/GraphPanel.h"
#include "ui/common/FormParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TProjectWizard::BuildIntroduction() {
  pnlIntroduction = new QWidget(this);
  pnlIntroduction->setObjectName(u"pnlIntroduction"_s);
  auto* layout = new QVBoxLayout(pnlIntroduction);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->setSpacing(12);
  QLabel* heading = MakeLabel(pnlIntroduction, u"New Project"_s, u"lblIntr_Head"_s);
  QFont font = heading->font();
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  heading->setFont(font);
  layout->addWidget(heading);
  layout->addWidget(MakeLabel(pnlIntroduction, u"The project is set up in five steps:"_s));
  for (std::size_t i = 0; i < m_lblIntroSteps.size(); ++i) {
    m_lblIntroSteps[i] = MakeLabel(pnlIntroduction, {}, u"lblIntr_Step%1"_s.arg(i + 1));
    m_lblIntroSteps[i]->setIndent(20);
    layout->addWidget(m_lblIntroSteps[i]);
  }
  chkIntroScreen = new QCheckBox(u"Show introduction screen"_s, pnlIntroduction);
  chkIntroScreen->setObjectName(u"chkIntr_Show"_s);
  layout->addWidget(chkIntroScreen);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  QPushButton* start = MakeButton(pnlIntroduction, u"&Start Project"_s, u"BitBtn22"_s);
  QPushButton* help = MakeButton(pnlIntroduction, u"&Help"_s, u"BitBtn4"_s);
  QPushButton* menu = MakeButton(pnlIntroduction, u"&Main Menu"_s, u"BitBtn23"_s);
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(menu);
  buttons->addWidget(start);
  layout->addLayout(buttons);
  connect(start, &QPushButton::clicked, this, [this] { StartProject(); });
  connect(help, &QPushButton::clicked, this, [this] { ShowIntroductionHelp(); });
  connect(menu, &QPushButton::clicked, this, [this] { ShowMainMenu(); });
}

void TProjectWizard::BuildBottomArea() {
  pnlButtons = new QWidget(pnlMainPage);
  pnlButtons->setObjectName(u"pnlButtons"_s);
  auto* line = new QHBoxLayout(pnlButtons);
  line->setContentsMargins(0, 6, 0, 0);
  bibHelp = MakeButton(pnlButtons, u"&Help"_s, u"HelpButton"_s);
  bibCalculator = MakeButton(pnlButtons, u"Ca&lculator"_s, u"CalculatorButton"_s);
  bibAddSystem =
      MakeButton(pnlButtons, u"&Add System"_s, u"bibAddSystem"_s, u"Add this system to the active project"_s);
  bibAddSystemGoBack =
      MakeButton(pnlButtons, u"&Go Back"_s, u"AddSystemGoBack"_s, u"Go back to the previous screen"_s);
  bibGoBack = MakeButton(pnlButtons, u"&Go Back"_s, u"GoBack"_s);
  bibContinue = MakeButton(pnlButtons, u"&Continue"_s, u"Continue"_s);
  bibClose = MakeButton(pnlButtons, u"&Close"_s, u"CloseButton"_s);
  bibUpdateSystem =
      MakeButton(pnlButtons, u"&Update System"_s, u"bibUpdateSystem"_s, u"Apply changes to system"_s);
  bibUpdateGoBack = MakeButton(pnlButtons, u"&Go Back"_s, u"BitBtn11"_s,
                               u"Go back to the previous screen / Cancel changes"_s);
  line->addWidget(bibHelp);
  line->addWidget(bibCalculator);
  line->addStretch(1);
  for (QPushButton* button : {bibAddSystem, bibAddSystemGoBack, bibGoBack, bibContinue, bibClose,
                              bibUpdateSystem, bibUpdateGoBack}) {
    button->setMinimumWidth(110);
    line->addWidget(button);
  }
  connect(bibHelp, &QPushButton::clicked, this, [this] { ShowStepHelp(); });
  connect(bibCalculator, &QPushButton::clicked, this,
          [this] { OpenCalculator(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
  connect(bibAddSystem, &QPushButton::clicked, this, [this] { StoreNewSystem(); });
  connect(bibAddSystemGoBack, &QPushButton::clicked, this, [this] { CancelNewSystem(); });
  connect(bibGoBack, &QPushButton::clicked, this, [this] { GoToPreviousStep(); });
  connect(bibContinue, &QPushButton::clicked, this, [this] { GoToNextStep(); });
  connect(bibClose, &QPushButton::clicked, this, [this] { CloseWizard(); });
  connect(bibUpdateSystem, &QPushButton::clicked, this, [this] { StoreEditedSystem(); });
  connect(bibUpdateGoBack, &QPushButton::clicked, this, [this] { CancelSystemEdit(); });
}

// The two chart panels of the result presentation go below the step pages and the buttons,
// hidden; a graph shown takes the place of the step pages.
std::pair<TGraphPanel*, TGraphPanel*> TProjectWizard::BuildGraphPanels(QBoxLayout& mainPage) {
  TGraphPanel* system = CreateSystemGraphPanel(pnlMainPage);
  TGraphPanel* project = CreateProjectGraphPanel(pnlMainPage);
  system->hide();
  project->hide();
  mainPage.addWidget(project, 1);
  mainPage.addWidget(system, 1);
  NoButtonPressedByEnter(*system);
  NoButtonPressedByEnter(*project);
  return {system, project};
}
