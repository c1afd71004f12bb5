/*
 * Builds the command line's stderr progress callback. On Unix it checks whether stderr is a
 * terminal; on other systems it assumes it is one.
 */
#include "report/engine/ReportProgress.h"

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

TReportProgress ReportConsoleProgress(bool always) {
#ifdef Q_OS_UNIX
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
#else
  const bool terminal = true;
#endif
  if (!always && !terminal) return {};
  return [terminal](const QString& stage, int done, int total) mutable {
    const QByteArray line = (stage + QStringLiteral(": ") + QString::number(done) +
                             (total > 0 ? QStringLiteral("/") + QString::number(total) : QString()))
                                .toLocal8Bit();
    // On a terminal the line is redrawn in place; elsewhere each stage ends its line.
    if (terminal) {
      // \r returns to the start of the line and ESC[K erases whatever a longer earlier line left,
      // so "Exporting: 3/40" overwrites "Exporting: 2/40". A newline follows only at the final
      // step.
      std::fprintf(stderr, "\r%s\033[K", line.constData());
      if (total > 0 && done == total) std::fputc('\n', stderr);
    } else if (total > 0 && done == total) {
      std::fprintf(stderr, "%s\n", line.constData());
    }
    std::fflush(stderr);
    return true;
  };
}
