#pragma once
// A seam that needs no person: it records every message, file dialog, printer dialog
// and beep, and answers from queues filled beforehand. Tests use it to assert the exact
// texts shown.

#include "seam/DialogSeam.h"

#include <QList>

#include <deque>
#include <functional>

struct TShownMessage {
  QString Text;
  TMsgKind Kind;
  TMsgButtons Buttons;
  QString Caption;
  // The texts of buttons that say what they do, in the order given; empty for standard buttons.
  QStringList ButtonTexts;
};

class TScriptedDialogSeam final : public TDialogSeam {
 public:
  TMsgResult ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         const QString& caption = {}) override;
  TMsgResult ShowChoice(const QString& text, TMsgKind kind, const TMsgButtonTexts& buttons,
                        const QString& caption = {}) override;
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest& request) override;
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest& request) override;
  bool ExecPrintDialog(QPrinter& printer) override;
  void Beep() override { ++m_beeps; }

  // Scripts. An empty queue answers: messages with the default answer (OK when the
  // box has OK, otherwise the first button in Yes, No, Cancel order), file dialogs
  // cancelled, printer dialogs refused.
  void QueueAnswer(TMsgResult answer) { m_answers.push_back(answer); }
  void QueueFileName(const QString& fileName, int filterIndex = 1) {
    m_files.push_back({true, fileName, filterIndex});
  }
  void QueueFileCancel() { m_files.push_back({}); }
  // An accepted printer dialog with `outputFile` prints into that PDF file instead of a printer.
  void QueuePrintDialog(bool accept, const QString& outputFile = {}) {
    m_printAnswers.push_back({accept, outputFile});
  }
  // Called for every message as it is shown (for example to print it).
  void OnMessage(std::function<void(const TShownMessage&)> listener) { m_listener = std::move(listener); }

  const QList<TShownMessage>& Messages() const { return m_messages; }
  QStringList MessageTexts() const;
  const QList<TFileDialogRequest>& FileRequests() const { return m_fileRequests; }
  int Beeps() const { return m_beeps; }
  int PrintDialogs() const { return m_printDialogs; }
  void Clear();

 private:
  TFileDialogAnswer NextFile(const TFileDialogRequest& request);

  std::deque<TMsgResult> m_answers;
  std::deque<TFileDialogAnswer> m_files;
  struct TPrintAnswer {
    bool Accept = false;
    QString OutputFile;
  };
  std::deque<TPrintAnswer> m_printAnswers;
  std::function<void(const TShownMessage&)> m_listener;
  QList<TShownMessage> m_messages;
  QList<TFileDialogRequest> m_fileRequests;
  int m_beeps = 0;
  int m_printDialogs = 0;
};
