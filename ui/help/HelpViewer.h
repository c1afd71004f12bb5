#pragma once
// The program's help window: the table of contents of the help collection on the left,
// the page on the right. Pages come out of the collection through the help engine.

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;

// A text browser that reads qthelp:// pages (and their style sheets) from the engine.
class THelpPageBrowser final : public QTextBrowser {
  Q_OBJECT
 public:
  THelpPageBrowser(QHelpEngine& engine, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QHelpEngine& m_engine;
};

class THelpViewer final : public QWidget {
  Q_OBJECT
 public:
  explicit THelpViewer(QHelpEngine& engine);
  // Shows `url` and raises the window. The window is reparented to the dialog that is
  // open at the time, so that help stays usable over modal dialogs.
  void ShowPage(const QUrl& url);
  QUrl CurrentPage() const;
  QString CurrentTitle() const;

 private:
  QHelpEngine& m_engine;
  THelpPageBrowser* m_browser;
};
