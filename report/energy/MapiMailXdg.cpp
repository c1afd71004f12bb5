// Mail through the desktop's composer, started as xdg-email (every platform but Windows).
#include "report/energy/MapiMail.h"

#include <QProcess>

using namespace Qt::StringLiterals;

int SendMapiMail(const QString& Subject, const QString& MessageText, const QString& AttachmentPath,
                 const QString& RecipientAddress, const QString& RecipientName,
                 const QString& OriginatorAddress, const QString& OriginatorName) {
  // The composer asks for names and the sender itself.
  (void)RecipientName;
  (void)OriginatorAddress;
  (void)OriginatorName;
  QProcess Process;
  Process.setProgram(u"xdg-email"_s);
  Process.setArguments(XdgEmailArguments(Subject, MessageText, AttachmentPath, RecipientAddress));
  Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Process.start();
  const bool Started = Process.waitForStarted(10000);
  if (Started) Process.waitForFinished(120000);
  const bool Ended =
      Started && Process.state() == QProcess::NotRunning && Process.exitStatus() == QProcess::NormalExit;
  if (Started && !Ended) Process.kill();
  const int Code = MailResultOfXdgEmail(Started, Ended ? Process.exitCode() : 4 /* failed */);
  ShowMailError(Code);
  return Code;
}
