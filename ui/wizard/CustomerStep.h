#pragma once
// Step 1 of the wizard, customer information: the project name and the customer's
// contact fields, "Clear" and "Edit contact information". A typed edit marks the project
// modified.

#include <QList>
#include <QWidget>

class QGridLayout;
class QLineEdit;
struct TCustomerInfo;

class TCustomerStep final : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomerStep(QWidget* parent = nullptr);

  QString ProjectName() const;
  QString Contact() const;
  QString Title() const;
  QString Company() const;
  QString Address() const;
  QString City() const;
  QString State() const;
  QString Zip() const;
  QString Country() const;
  QString AreaCode() const;
  QString Telephone() const;
  QString Fax() const;
  QString Email() const;

  // The customer record into the fields.
  void Load(const TCustomerInfo& info);
  // "Clear": empties every field, the project name included.
  void Clear();
  // Empties every field so that no undo history brings a text back (a closed project).
  void Forget();
  void FocusProjectName();

 signals:
  // The project name changed (also from the program), or its editing finished.
  void projectNameChanged();
  void projectNameEditingFinished();
  // "Edit contact information".
  void contactInformationRequested();

 private:
  QLineEdit* AddField(QGridLayout* grid, int row, const QString& caption, const QString& name, int maxLength,
                      int filter);
  QList<QLineEdit*> Fields() const;

  QLineEdit* m_edtProject = nullptr;
  QLineEdit* m_edtContact = nullptr;
  QLineEdit* m_edtTitle = nullptr;
  QLineEdit* m_edtCompany = nullptr;
  QLineEdit* m_edtAddress = nullptr;
  QLineEdit* m_edtCity = nullptr;
  QLineEdit* m_edtState = nullptr;
  QLineEdit* m_edtZip = nullptr;
  QLineEdit* m_edtCountry = nullptr;
  QLineEdit* m_edtTelArea = nullptr;
  QLineEdit* m_edtTelNum = nullptr;
  QLineEdit* m_edtFax = nullptr;
  QLineEdit* m_edtEmail = nullptr;
};
