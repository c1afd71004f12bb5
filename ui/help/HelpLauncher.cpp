#include "ui/help/HelpLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifdef WATTLORE_HAVE_QTHELP
#include "ui/help/HelpViewer.h"

#include <QHelpEngine>
#endif

using namespace Qt::StringLiterals;

namespace {

// `fileName` with its extension (the part after the last dot of the name) replaced.
QString WithExtension(const QString& fileName, const QString& extension) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  QString base = fileName;
  if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
  return base + extension;
}

}  // namespace

THelpLauncher::THelpLauncher(QObject* parent) : QObject(parent) {}

THelpViewer* THelpLauncher::Viewer() const {
#ifdef WATTLORE_HAVE_QTHELP
  return m_viewer.data();
#else
  return nullptr;
#endif
}

THelpLauncher::~THelpLauncher() {
#ifdef WATTLORE_HAVE_QTHELP
  delete m_viewer.data();
#endif
}

QString THelpLauncher::HelpFileExtension() {
#ifdef WATTLORE_HAVE_QTHELP
  return u".qhc"_s;
#else
  return {};
#endif
}

void THelpLauncher::SetChmFile(const QString& name) {
#ifdef WATTLORE_HAVE_QTHELP
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString fileName = WithExtension(name, HelpFileExtension());
  // Beside the program (the build tree), then in the installed data folder.
  const QStringList candidates = {
      programDir.filePath(fileName),
      programDir.filePath(u"../share/wattlore/"_s + fileName),
  };
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    if (!info.isFile()) continue;
    // The help engine is opened on the first topic, so start-up does not wait for it.
    delete m_viewer.data();
    m_hhsHelp.reset();
    m_strFile = info.absoluteFilePath();
    return;
  }
#else
  (void)name;
#endif
}

int THelpLauncher::HelpTopic(const QString& topic) {
#ifdef WATTLORE_HAVE_QTHELP
  if (m_strFile.isEmpty()) return 0;
  if (!m_hhsHelp) {
    auto engine = std::make_unique<QHelpEngine>(m_strFile);
    engine->setReadOnly(true);
    if (!engine->setupData()) return 0;
    m_hhsHelp = std::move(engine);
  }
  const QString page = WithExtension(topic, u".htm"_s);
  for (const QString& nameSpace : m_hhsHelp->registeredDocumentations()) {
    const QUrl url(u"qthelp://"_s + nameSpace + u"/doc/pages/"_s + page);
    if (m_hhsHelp->fileData(url).isEmpty()) continue;
    if (!m_viewer) m_viewer = new THelpViewer(*m_hhsHelp);
    m_viewer->ShowPage(url);
    return 1;
  }
  return 0;
#else
  (void)topic;
  return 0;
#endif
}
