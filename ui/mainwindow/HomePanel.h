#pragma once
// The main window's background: the program's banner, the maker's web address at the
// top right, a short guide and the recent projects as links.

#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class TLinkLabel;

class THomePanel final : public QWidget {
  Q_OBJECT
 public:
  explicit THomePanel(QWidget* parent = nullptr);

  TLinkLabel* WebLink() const { return m_lnkWeb; }
  // Entry i (1..4) shows `fileName`; an empty name hides it.
  void SetRecentProject(int entry, const QString& fileName);

 signals:
  void recentProjectClicked(int entry);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TLinkLabel* m_lnkWeb;
  QLabel* m_lblRecentHeading;
  QPixmap m_banner;
  std::array<TLinkLabel*, 4> m_lnkRecent{};
};
