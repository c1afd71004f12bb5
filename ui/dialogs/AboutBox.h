#pragma once
// The About box: the program's banner, its version and the maker's web address.

#include <QDialog>

class TLink;

class TAboutBox final : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget* parent = nullptr);
  void SetWebAddress(const QString& address);
  TLink* WebLink() const { return m_lnkWeb; }

private:
  TLink* m_lnkWeb;
};
