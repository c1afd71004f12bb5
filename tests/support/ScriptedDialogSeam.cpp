#include "tests/support/ScriptedDialogSeam.h"

#include <QPrinter>

TMsgResult TScriptedDialogSeam::ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                                            const QString& caption) {
  const TShownMessage shown{text, kind, buttons, caption, {}};
  m_messages.append(shown);
  if (m_listener) m_listener(shown);
  if (!m_answers.empty()) {
    const TMsgResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  if (buttons == 0 || (buttons & mbOK)) return TMsgResult::mrOk;
  if (buttons & mbYes) return TMsgResult::mrYes;
  if (buttons & mbNo) return TMsgResult::mrNo;
  if (buttons & mbCancel) return TMsgResult::mrCancel;
  return TMsgResult::mrNone;
}

TMsgResult TScriptedDialogSeam::ShowChoice(const QString& text, TMsgKind kind, const TMsgButtonTexts& buttons,
                                           const QString& caption) {
  const TMsgResult answer = ShowMessage(text, kind, ButtonsOf(buttons), caption);
  for (const TMsgButtonText& button : buttons) m_messages.last().ButtonTexts << button.Text;
  return answer;
}

TFileDialogAnswer TScriptedDialogSeam::NextFile(const TFileDialogRequest& request) {
  m_fileRequests.append(request);
  if (m_files.empty()) return {};
  const TFileDialogAnswer answer = m_files.front();
  m_files.pop_front();
  return answer;
}

TFileDialogAnswer TScriptedDialogSeam::GetOpenFileName(const TFileDialogRequest& request) {
  return NextFile(request);
}

TFileDialogAnswer TScriptedDialogSeam::GetSaveFileName(const TFileDialogRequest& request) {
  return NextFile(request);
}

bool TScriptedDialogSeam::ExecPrintDialog(QPrinter& printer) {
  ++m_printDialogs;
  if (m_printAnswers.empty()) return false;
  const TPrintAnswer answer = m_printAnswers.front();
  m_printAnswers.pop_front();
  if (answer.Accept && !answer.OutputFile.isEmpty()) printer.setOutputFileName(answer.OutputFile);
  return answer.Accept;
}

QStringList TScriptedDialogSeam::MessageTexts() const {
  QStringList texts;
  for (const TShownMessage& m : m_messages) texts << m.Text;
  return texts;
}

void TScriptedDialogSeam::Clear() {
  m_answers.clear();
  m_files.clear();
  m_printAnswers.clear();
  m_messages.clear();
  m_fileRequests.clear();
  m_beeps = 0;
  m_printDialogs = 0;
}
