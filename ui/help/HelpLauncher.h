#pragma once
// The program's help component: selects the help collection beside the program and
// opens its topics in the program's own help viewer. A missing help file disables help
// silently: HelpTopic then returns 0 and shows nothing.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QHelpEngine;
class THelpViewer;

class THelpLauncher : public QObject {
  Q_OBJECT
 public:
  explicit THelpLauncher(QObject* parent = nullptr);
  ~THelpLauncher() override;

  // The full path of the help file in use; empty when none was found.
  QString ChmFile() const { return m_strFile; }
  // Resolves `name` against the program folder (then <prefix>/share/wattlore), with the
  // help file's extension. Only an existing file is taken; otherwise nothing changes.
  void SetChmFile(const QString& name);

  // Opens `topic` (its extension replaced by ".htm"); 0 when no help file is selected
  // or the page is not in it, 1 when it was shown.
  int HelpTopic(const QString& topic);

  // The viewer window, created by the first topic shown; null until then.
  THelpViewer* Viewer() const;

  // The extension of the help file on this platform, with its dot.
  static QString HelpFileExtension();

 private:
  std::unique_ptr<QHelpEngine> m_hhsHelp;
  QPointer<THelpViewer> m_viewer;
  QString m_strFile;
};
