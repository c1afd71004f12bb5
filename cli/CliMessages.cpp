#include "cli/CliMessages.h"

#include "cli/CliCommands.h"

#include <cstdio>

TMsgResult TCliMessages::ShowMessage(const QString& text, TMsgKind, TMsgButtons, const QString&) {
  if (m_fileName.isEmpty())
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  else
    PrintCliError(m_fileName, text);
  ++m_count;
  return TMsgResult::mrNone;
}
