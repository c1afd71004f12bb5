#pragma once
// The company logo dialog of Program Setup: shows the logo file LogoFileName names, lets
// the user pick another picture, and tells whether a valid logo was accepted.

#include <QDialog>

class QLabel;

class TCompanyLogoDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TCompanyLogoDialog(QWidget* parent = nullptr);

  // Shows the dialog modally for the current LogoFileName; true when the user accepted
  // a valid logo. Cancel restores the name held when the dialog was shown.
  bool Execute();

  // "&Select File": asks for a picture file and loads it.
  void SelectFileClick();
  bool LogoValid() const { return m_blnValid; }
  bool LogoAccepted() const { return m_blnAccepted; }
  // The height of the picture area: 100 with a file, 0 without.
  int PictureHeight() const;

  static QString PictureFilter();
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadLogo();
  void OkClick();

  QLabel* m_imgLogo;
  QString m_strPreviousName;
  bool m_blnValid = false;
  bool m_blnAccepted = false;
};
