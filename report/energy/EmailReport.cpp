// The e-mail dialog of the energy report.
#include "report/energy/EmailReport.h"

#include "data/ProjectWizardFields.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/energy/MapiMail.h"
#include "seam/DialogSeam.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

TEmailReport::TEmailReport(TEnergyReportOutput& Output, QWidget* Parent) : QDialog(Parent), m_output(Output) {
  setObjectName(u"EmailReport"_s);
  setWindowTitle(u"E-mail Report"_s);
  setModal(true);
  auto* Layout = new QVBoxLayout(this);
  auto* Form = new QFormLayout;
  m_addr = new QLineEdit(this);
  m_addr->setObjectName(u"Addr"_s);
  m_subject = new QLineEdit(this);
  m_subject->setObjectName(u"SUBJECT"_s);
  m_memo = new QPlainTextEdit(this);
  m_memo->setObjectName(u"Memo1"_s);
  m_status = new QLabel(u"-"_s, this);
  m_status->setObjectName(u"MAILSTAT"_s);
  Form->addRow(u"To:"_s, m_addr);
  Form->addRow(u"Subject:"_s, m_subject);
  Form->addRow(u"Message:"_s, m_memo);
  Form->addRow(u"Status:"_s, m_status);
  Layout->addLayout(Form);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  m_createMail = new QPushButton(u"Create &E-Mail"_s, this);
  m_createMail->setObjectName(u"CreateMail"_s);
  m_goBack = new QPushButton(u"&Close"_s, this);
  m_goBack->setObjectName(u"Go_Back_Button"_s);
  Buttons->addWidget(m_createMail);
  Buttons->addWidget(m_goBack);
  Layout->addLayout(Buttons);
  KeepWindowPlace(*this, u"EmailReport"_s, QSize(460, 320));
  connect(m_createMail, &QPushButton::clicked, this, &TEmailReport::CreateMailClick);
  connect(m_goBack, &QPushButton::clicked, this, &QDialog::reject);
  Send = [](const QString& Subject, const QString& Text, const QString& Attachment, const QString& To) {
    return SendMapiMail(Subject, Text, Attachment, To);
  };
  Output.ShowEmailDialog = [this] { ShowForReport(m_output.Wizard().WizardFields().EmailFor()); };
}

void TEmailReport::ShowForReport(const QString& CustomerEmail) {
  m_addr->setText(CustomerEmail);
  m_subject->setText(u"Motor Energy Savings Report"_s);
  exec();
}

void TEmailReport::showEvent(QShowEvent* Event) {
  m_status->clear();
  QDialog::showEvent(Event);
}

void TEmailReport::SetStatus(const QString& Text) {
  m_status->setText(Text);
  m_statusHistory << Text;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TEmailReport::CreateMailClick() {
  m_statusHistory.clear();
  try {
    m_createMail->setEnabled(false);
    SetStatus(u"Preparing attachment..."_s);
    const QString Attachment = m_output.BuildAttachment();
    if (Attachment.isEmpty()) {
      // The user cancelled the preparation: nothing to send.
      SetStatus(QString());
      m_createMail->setEnabled(true);
      return;
    }
    SetStatus(u"Opening mail program..."_s);
    const int Code = Send(m_subject->text(), m_memo->toPlainText(), Attachment, m_addr->text());
    // Without a composer on the screen the person must learn where the report is.
    const QString Saved = QDir::toNativeSeparators(Attachment);
    if (Code == MailNoMailProgram)
      Dialogs().ShowMessage(
          u"No e-mail program is set up on this computer. The report was saved as \"%1\"."_s.arg(Saved),
          TMsgKind::Information, mbOK);
    else if (Code == MailFailure)
      Dialogs().ShowMessage(
          u"The e-mail program did not answer. The report was saved as \"%1\"."_s.arg(Saved),
          TMsgKind::Warning, mbOK);
    SetStatus(u"OK"_s);
    m_createMail->setEnabled(true);
  } catch (const std::exception&) {
    Dialogs().ShowMessage(u"An error occurred during the e-mail / export process."_s, TMsgKind::Warning,
                          mbOK);
    m_createMail->setEnabled(true);
  }
  accept();
}
