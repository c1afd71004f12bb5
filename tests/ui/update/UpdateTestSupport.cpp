#include "tests/ui/update/UpdateTestSupport.h"

#include <QtGlobal>

namespace {
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
  g_lines.append(QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") +
                 message);
}
}  // namespace

TLogCapture::TLogCapture() {
  g_lines.clear();
  g_previous = qInstallMessageHandler(Collect);
}

TLogCapture::~TLogCapture() {
  qInstallMessageHandler(g_previous);
}

QStringList TLogCapture::Lines() const {
  return g_lines;
}
