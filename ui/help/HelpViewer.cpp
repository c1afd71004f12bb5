#include "ui/help/HelpViewer.h"

#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

THelpPageBrowser::THelpPageBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine) {
  setOpenExternalLinks(true);
  setFrameShape(QFrame::NoFrame);
}

QVariant THelpPageBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() == u"qthelp") return m_engine.fileData(name);
  return QTextBrowser::loadResource(type, name);
}

THelpViewer::THelpViewer(QHelpEngine& engine)
    : QWidget(nullptr, Qt::Window), m_engine(engine), m_browser(nullptr) {
  setObjectName(u"HelpViewer"_s);
  setWindowTitle(u"Help"_s);
  setAttribute(Qt::WA_QuitOnClose, false);
  KeepWindowPlace(*this, u"Help"_s, QSize(900, 620));

  auto* tools = new QToolBar(this);
  auto* splitter = new QSplitter(this);
  // A tree of our own over the engine's model: the engine keeps the model.
  auto* contents = new QTreeView(splitter);
  contents->setHeaderHidden(true);
  contents->setModel(m_engine.contentModel());
  m_browser = new THelpPageBrowser(m_engine, splitter);
  splitter->addWidget(contents);
  splitter->addWidget(m_browser);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({230, 670});

  tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), u"Back"_s, m_browser,
                   &QTextBrowser::backward);
  tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), u"Forward"_s, m_browser,
                   &QTextBrowser::forward);
  tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), u"Contents"_s, this, [this] {
    const QUrl home = m_browser->source().resolved(QUrl(u"HLP_CONTENTS.htm"_s));
    m_browser->setSource(home);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tools);
  layout->addWidget(splitter, 1);

  m_engine.contentModel()->createContents(m_engine.filterEngine()->activeFilter());
  connect(m_engine.contentModel(), &QHelpContentModel::contentsCreated, contents, &QTreeView::expandAll);
  connect(contents, &QTreeView::activated, m_browser, [this](const QModelIndex& index) {
    if (const QHelpContentItem* item = m_engine.contentModel()->contentItemAt(index))
      m_browser->setSource(item->url());
  });
  connect(contents, &QTreeView::clicked, contents, &QTreeView::activated);
}

void THelpViewer::ShowPage(const QUrl& url) {
  // A window outside the open modal dialog would not take input; one owned by it does.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner != parentWidget()) {
    const bool wasVisible = isVisible();
    setParent(owner, Qt::Window);
    if (wasVisible) show();
  }
  m_browser->setSource(url);
  show();
  raise();
  activateWindow();
}

QUrl THelpViewer::CurrentPage() const {
  return m_browser->source();
}

QString THelpViewer::CurrentTitle() const {
  return m_browser->documentTitle();
}
