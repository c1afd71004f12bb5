#pragma once
// The About box: the program's banner, its version and the maker's web address.

#include <QDialog>

class TLinkLabel;

class TAboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  void SetWebAddress(const QString& address);
  TLinkLabel* WebLink() const { return m_lnkWeb; }

 private:
  TLinkLabel* m_lnkWeb;
};
