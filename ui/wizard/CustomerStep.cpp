/*
 * Builds the customer step: labelled line edits in a grid, each with a length limit and an input
 * filter, plus Clear and contact buttons beside an explanation. Fields() is the one list used for
 * marking the project modified, for Clear and for Forget. A new field therefore belongs there as
 * well as in Load and the getters. Only typed edits mark the project session modified, so text set
 * by Load or Forget does not. The project name field also relays its changes and the end of its
 * editing as signals.
 */
#include "ui/wizard/CustomerStep.h"

#include "ui/common/FormParts.h"
#include "ui/editor/FieldFilters.h"

#include "data/CustomerInfo.h"
#include "data/ProjectSession.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Selects the filter MakeField installs. ffAny only limits the length.
enum TFieldFilter { ffText, ffDigits, ffAny };

// This is the limit of most free-text fields. Shorter limits are written at each field, such as 25
// for the title, 2 for the state and 5 for the zip.
constexpr int TextLength = 45;

// `filter` is a plain int. Any value other than ffText or ffDigits gets the length-only filter.
QLineEdit* MakeField(QWidget* parent, const QString& name, int maxLength, int filter) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  switch (filter) {
    case ffText:
      InstallProjectTextFilter(edit, maxLength);
      break;
    case ffDigits:
      InstallDigitsFilter(edit, maxLength);
      break;
    default:
      InstallLengthFilter(edit, maxLength);
      break;
  }
  return edit;
}

}  // namespace

QLineEdit* TCustomerStep::AddField(QGridLayout* grid, int row, const QString& caption, const QString& name,
                                   int maxLength, int filter) {
  // The label and the field are both parented to the grid's widget, the group box, so they are
  // deleted with it.
  QLineEdit* edit = MakeField(grid->parentWidget(), name, maxLength, filter);
  grid->addWidget(MakeLabel(grid->parentWidget(), caption), row, 0);
  // The field spans columns 1 to 5, the same span as the composite rows (City/State, Telephone),
  // so that their left edges line up.
  grid->addWidget(edit, row, 1, 1, 5);
  return edit;
}

TCustomerStep::TCustomerStep(QWidget* parent) : QWidget(parent) {
  setObjectName(u"TabSheet1"_s);
  auto* columns = new QHBoxLayout(this);
  auto* box = new QGroupBox(u"Customer"_s, this);
  box->setObjectName(u"pnlStp1_Cust"_s);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(6);
  m_edtProject = AddField(grid, 0, u"Project:"_s, u"edtStp1_Proj"_s, TextLength, ffText);
  m_edtContact = AddField(grid, 1, u"Contact:"_s, u"edtStp1_Cont"_s, TextLength, ffText);
  m_edtTitle = AddField(grid, 2, u"Title:"_s, u"edtStp1_Titl"_s, 25, ffText);
  m_edtCompany = AddField(grid, 3, u"Company:"_s, u"edtStp1_Comp"_s, TextLength, ffText);
  m_edtAddress = AddField(grid, 4, u"Address:"_s, u"edtStp1_Addr"_s, TextLength, ffText);
  // City and State share one row, so this row is built by hand instead of with AddField.
  grid->addWidget(MakeLabel(box, u"City, State:"_s), 5, 0);
  m_edtCity = MakeField(box, u"edtStp1_City"_s, TextLength, ffText);
  m_edtState = MakeField(box, u"edtStp1_Stat"_s, 2, ffText);
  m_edtState->setFixedWidth(40);
  auto* cityLine = new QHBoxLayout;
  cityLine->addWidget(m_edtCity, 1);
  cityLine->addWidget(MakeLabel(box, u","_s));
  cityLine->addWidget(m_edtState);
  grid->addLayout(cityLine, 5, 1, 1, 5);
  grid->addWidget(MakeLabel(box, u"Zip:"_s), 6, 0);
  // Zip accepts only digits, at most five, and sits alone in column 1 at a fixed width.
  m_edtZip = MakeField(box, u"edtStp1_Zip"_s, 5, ffDigits);
  m_edtZip->setFixedWidth(70);
  grid->addWidget(m_edtZip, 6, 1);
  m_edtCountry = AddField(grid, 7, u"Country:"_s, u"edtStp1_Cntr"_s, TextLength, ffText);
  grid->addWidget(MakeLabel(box, u"Telephone:"_s), 8, 0);
  auto* phone = new QHBoxLayout;
  // The telephone fields use the length-only filter, so any characters up to the limit can be
  // typed.
  m_edtTelArea = MakeField(box, u"edtStp1_TelArea"_s, 3, ffAny);
  m_edtTelArea->setFixedWidth(45);
  m_edtTelNum = MakeField(box, u"edtStp1_TelNumb"_s, 25, ffAny);
  phone->addWidget(MakeLabel(box, u"("_s));
  phone->addWidget(m_edtTelArea);
  phone->addWidget(MakeLabel(box, u")"_s));
  phone->addWidget(m_edtTelNum, 1);
  grid->addLayout(phone, 8, 1, 1, 5);
  m_edtFax = AddField(grid, 9, u"Fax:"_s, u"edtStp1_Fax"_s, 25, ffAny);
  m_edtEmail = AddField(grid, 10, u"E-mail:"_s, u"edtStp1_Mail"_s, TextLength, ffText);
  auto* buttons = new QHBoxLayout;
  QPushButton* clear = MakeButton(box, u"Clear"_s, u"ClearInfo"_s);
  QPushButton* contact = MakeButton(box, u"Edit contact information"_s, u"BitBtn10"_s);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(contact);
  grid->addLayout(buttons, 11, 0, 1, 6);
  // The empty row 12 takes any extra height, so the fields stay packed at the top.
  grid->setRowStretch(12, 1);
  // The group box and the explanation share the width in a 3 to 2 ratio.
  columns->addWidget(box, 3);
  columns->addWidget(
      MakeExplanation(this,
                      u"Please enter customer information on the left hand side of this screen. "
                      u"This information will be displayed together with the estimation results "
                      u"on the final report."_s),
      2);

  // textEdited fires only for user input, so Load, Clear and Forget never mark the project
  // modified through this connection.
  for (QLineEdit* edit : Fields())
    connect(edit, &QLineEdit::textEdited, this, [] { ProjectSession().SetModified(true); });
  // textChanged, by contrast, also fires for text set by the program, so Load, Clear and Forget
  // notify listeners of the project name too.
  connect(m_edtProject, &QLineEdit::textChanged, this, &TCustomerStep::projectNameChanged);
  connect(m_edtProject, &QLineEdit::editingFinished, this, &TCustomerStep::projectNameEditingFinished);
  // Pressing Clear on an already empty form leaves the modified flag untouched.
  connect(clear, &QPushButton::clicked, this, [this] {
    // Emptying the customer is an edit like typing.
    for (const QLineEdit* edit : Fields()) {
      // The check runs before Clear(), because once the fields are empty the check would always
      // fail.
      if (!edit->text().isEmpty()) ProjectSession().SetModified(true);
    }
    Clear();
  });
  connect(contact, &QPushButton::clicked, this, &TCustomerStep::contactInformationRequested);
}

// The list is built on each call from the member pointers, so every field must have been created
// before it is used.
QList<QLineEdit*> TCustomerStep::Fields() const {
  return {m_edtProject, m_edtContact, m_edtTitle,   m_edtCompany, m_edtAddress, m_edtCity, m_edtState,
          m_edtZip,     m_edtCountry, m_edtTelArea, m_edtTelNum,  m_edtFax,     m_edtEmail};
}

QString TCustomerStep::ProjectName() const {
  return m_edtProject->text();
}
QString TCustomerStep::Contact() const {
  return m_edtContact->text();
}
QString TCustomerStep::Title() const {
  return m_edtTitle->text();
}
QString TCustomerStep::Company() const {
  return m_edtCompany->text();
}
QString TCustomerStep::Address() const {
  return m_edtAddress->text();
}
QString TCustomerStep::City() const {
  return m_edtCity->text();
}
QString TCustomerStep::State() const {
  return m_edtState->text();
}
QString TCustomerStep::Zip() const {
  return m_edtZip->text();
}
QString TCustomerStep::Country() const {
  return m_edtCountry->text();
}
QString TCustomerStep::AreaCode() const {
  return m_edtTelArea->text();
}
QString TCustomerStep::Telephone() const {
  return m_edtTelNum->text();
}
QString TCustomerStep::Fax() const {
  return m_edtFax->text();
}
QString TCustomerStep::Email() const {
  return m_edtEmail->text();
}

// Each setText on the project field emits projectNameChanged. No field here marks the project
// modified.
void TCustomerStep::Load(const TCustomerInfo& info) {
  m_edtAddress->setText(info.Address);
  m_edtTelArea->setText(info.Tel_Area);
  m_edtCity->setText(info.City);
  m_edtCompany->setText(info.Company);
  m_edtContact->setText(info.Contact);
  m_edtCountry->setText(info.Country);
  m_edtEmail->setText(info.E_Mail);
  m_edtFax->setText(info.Fax_Num);
  m_edtProject->setText(info.Project);
  m_edtState->setText(info.State);
  m_edtTelNum->setText(info.Tel_Num);
  m_edtTitle->setText(info.Title);
  m_edtZip->setText(info.Zip);
}

void TCustomerStep::Clear() {
  for (QLineEdit* edit : Fields()) edit->clear();
}

// Like Clear, this emits projectNameChanged when the name held text, but it never touches the
// modified flag.
void TCustomerStep::Forget() {
  // setText, not clear(): the undo history of a field must not bring the text back.
  for (QLineEdit* edit : Fields()) edit->setText(QString());
}

void TCustomerStep::FocusProjectName() {
  m_edtProject->setFocus();
}
