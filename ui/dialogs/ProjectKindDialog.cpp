#include "ui/dialogs/ProjectKindDialog.h"

#include "ui/common/Branding.h"

#include "widgets/WindowPlacement.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One of the two side-by-side choices: a card with a heading, a text and its button.
QFrame* ProjectKindPanel(QWidget* parent, const QString& name, const QString& icon, const QString& heading,
                         const QString& text, QPushButton* start) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setStyleSheet(
      u"QFrame#%1 { background: palette(base); border: 1px solid #c9d3d8;"
      " border-radius: 8px; }"_s.arg(name));
  auto* title = new QLabel(heading, panel);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title->setFont(bold);
  title->setStyleSheet(u"color: %1; border: none;"_s.arg(BrandGreen().name()));
  auto* body = new QLabel(text, panel);
  body->setWordWrap(true);
  body->setStyleSheet(u"border: none;"_s);
  body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  start->setParent(panel);
  start->setToolTip(u"Start Estimation"_s);
  start->setMinimumHeight(34);

  auto* picture = new QLabel(panel);
  picture->setPixmap(ResourceIcon(icon).pixmap(48, 48));
  picture->setStyleSheet(u"border: none;"_s);
  auto* head = new QHBoxLayout;
  head->setSpacing(12);
  head->addWidget(picture);
  head->addWidget(title, 1);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(18, 16, 18, 16);
  layout->setSpacing(10);
  layout->addLayout(head);
  layout->addWidget(body, 1);
  layout->addWidget(start);
  return panel;
}

}  // namespace

TProjectKindDialog::TProjectKindDialog(QWidget* parent)
    : QDialog(parent), m_cboApplicationType(new QComboBox(this)) {
  setObjectName(u"AppSel2"_s);
  setWindowTitle(u"New Project"_s);
  setWindowIcon(ProgramIcon());

  // The application types of a single-system project: one type without a caption in
  // this edition, so the list stays hidden.
  m_cboApplicationType->setObjectName(u"cboApplicationType"_s);
  m_cboApplicationType->addItem(QString(), 0);
  m_cboApplicationType->hide();

  auto* single = new QPushButton(u"&Start"_s);
  single->setObjectName(u"btnSingleStart"_s);
  auto* multi = new QPushButton(u"S&tart"_s);
  multi->setObjectName(u"btnMultiStart"_s);
  auto* singlePanel =
      ProjectKindPanel(this, u"pnlSingle"_s, u"single_system.svg"_s, u"Single System Project"_s,
                       u"Define your system and estimate the energy savings and payback time achieved when "
                       "using a new premium efficiency motor versus a standard efficiency motor."_s,
                       single);
  auto* multiPanel =
      ProjectKindPanel(this, u"pnlMulti"_s, u"multi_system.svg"_s, u"Multi System Project"_s,
                       u"Define up to 250 systems of a plant and estimate the energy savings and payback "
                       "time of the whole project when replacing standard efficiency motors by new premium "
                       "efficiency motors."_s,
                       multi);
  singlePanel->layout()->addWidget(m_cboApplicationType);

  auto* help = new QPushButton(u"&Help"_s, this);
  help->setObjectName(u"btnHelp"_s);
  auto* cancel = new QPushButton(u"&Cancel"_s, this);
  cancel->setObjectName(u"btnCancel"_s);
  cancel->setToolTip(u"Go Back to the main menu"_s);

  connect(single, &QPushButton::clicked, this, [this] { SetUpSingleSystemProject(); });
  connect(multi, &QPushButton::clicked, this, &TProjectKindDialog::SetUpMultiSystemProject);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(u"NEW_PROJECT"_s); });

  auto* intro = new QLabel(u"What kind of project would you like to start?"_s, this);
  QFont larger = intro->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.15);
  intro->setFont(larger);

  auto* panels = new QHBoxLayout;
  panels->setSpacing(14);
  panels->addWidget(singlePanel, 1);
  panels->addWidget(multiPanel, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 14);
  layout->setSpacing(14);
  layout->addWidget(intro);
  layout->addLayout(panels, 1);
  layout->addLayout(buttons);
  KeepWindowPlace(*this, u"ProjectKind"_s, QSize(660, 330));
}

void TProjectKindDialog::PrepareShow() {
  m_blnChoice = false;
  m_cboApplicationType->setCurrentIndex(m_cboApplicationType->count() > 0 ? 0 : -1);
}

bool TProjectKindDialog::SetUpSingleSystemProject() {
  const int index = m_cboApplicationType->currentIndex();
  if (index < 0) return false;
  m_intProjectType = 0;
  m_intApplicationType = m_cboApplicationType->itemData(index).toInt();
  m_blnChoice = true;
  accept();
  return true;
}

void TProjectKindDialog::SetUpMultiSystemProject() {
  m_intProjectType = 1;
  m_intApplicationType = -1;
  m_blnChoice = true;
  accept();
}
