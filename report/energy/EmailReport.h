#pragma once
// The "E-mail Report" dialog: address, subject and message, and "Create &E-Mail", which
// builds the report as a PDF in the private temporary folder and hands it to the mail
// composer. Created once; keeps its fields between uses.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEnergyReportOutput;

class TEmailReport final : public QDialog {
  Q_OBJECT
 public:
  // Becomes the output routine's e-mail way (Output.ShowEmailDialog).
  explicit TEmailReport(TEnergyReportOutput& Output, QWidget* Parent = nullptr);

  // Mode 0 of the output routine: the customer's e-mail into "To:", the fixed subject,
  // then the dialog modally.
  void ShowForReport(const QString& CustomerEmail);

  // "Create &E-Mail".
  void CreateMailClick();

  QLineEdit* Addr() const { return m_addr; }
  QLineEdit* Subject() const { return m_subject; }
  QPlainTextEdit* Memo1() const { return m_memo; }
  QLabel* MailStat() const { return m_status; }
  QPushButton* CreateMail() const { return m_createMail; }
  // The statuses shown during the last "Create &E-Mail", in order (for tests and logs).
  const QStringList& StatusHistory() const { return m_statusHistory; }

  // The send routine (SendMapiMail unless replaced).
  std::function<int(const QString& Subject, const QString& Text, const QString& Attachment,
                    const QString& To)>
      Send;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void SetStatus(const QString& Text);

  TEnergyReportOutput& m_output;
  QLineEdit* m_addr = nullptr;
  QLineEdit* m_subject = nullptr;
  QPlainTextEdit* m_memo = nullptr;
  QLabel* m_status = nullptr;
  QPushButton* m_createMail = nullptr;
  QPushButton* m_goBack = nullptr;
  QStringList m_statusHistory;
};
