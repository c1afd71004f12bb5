#pragma once
// The dialog seam of wattlore-cli while a command reads a project: every message is
// printed on stderr, one a line, as "<file>: <message>" when a file is named, the bare
// text otherwise. Nothing waits for a person: file and printer dialogs are cancelled.

#include "seam/DialogSeam.h"

class TCliMessages final : public TDialogSeam {
 public:
  explicit TCliMessages(QString fileName = {}) : m_fileName(std::move(fileName)) {}

  TMsgResult ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         const QString& caption = {}) override;
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest&) override { return {}; }
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest&) override { return {}; }
  bool ExecPrintDialog(QPrinter&) override { return false; }
  void Beep() override {}

  // How many messages were printed.
  int Count() const { return m_count; }

 private:
  QString m_fileName;
  int m_count = 0;
};
