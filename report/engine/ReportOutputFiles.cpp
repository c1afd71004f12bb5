#include "ReportOutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Temporary files are created for the owner only; finished output gets the rights a
// newly created file would get.
void GiveNormalRights(const QString& path) {
#ifdef Q_OS_UNIX
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
#else
  Q_UNUSED(path);
#endif
}

}  // namespace

TReportOutputFiles::~TReportOutputFiles() { Discard(); }

QString TReportOutputFiles::Add(const QString& target, QString& error) {
  const QFileInfo info(target);
  QTemporaryFile temp(info.absolutePath() + u"/."_s + info.fileName() + u".XXXXXX"_s);
  temp.setAutoRemove(false);
  if (!temp.open()) {
    error = u"Cannot write to the folder of "_s + QDir::toNativeSeparators(target) + u": "_s + temp.errorString();
    return {};
  }
  m_entries.push_back({temp.fileName(), target});
  return temp.fileName();
}

bool TReportOutputFiles::Commit(QString& error) {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(m_entries[i].Temp).toStdString(),
                            QFile::encodeName(m_entries[i].Target).toStdString(), code);
    if (code) {
      error = u"Cannot write "_s + QDir::toNativeSeparators(m_entries[i].Target) + u": "_s +
              QString::fromStdString(code.message());
      m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(i));
      Discard();
      return false;
    }
    GiveNormalRights(m_entries[i].Target);
  }
  m_entries.clear();
  return true;
}

void TReportOutputFiles::Discard() {
  for (const TEntry& entry : m_entries) QFile::remove(entry.Temp);
  m_entries.clear();
}

QStringList TReportOutputFiles::Targets() const {
  QStringList targets;
  for (const TEntry& entry : m_entries) targets << entry.Target;
  return targets;
}
