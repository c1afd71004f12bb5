#include "ui/dialogs/QtDialogSeam.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon IconOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Error:
      return QMessageBox::Critical;
    case TMsgKind::Warning:
      return QMessageBox::Warning;
    case TMsgKind::Information:
      return QMessageBox::Information;
    case TMsgKind::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

struct TButtonMap {
  TMsgButton Button;
  QMessageBox::StandardButton Standard;
  TMsgResult Result;
};

constexpr TButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, TMsgResult::mrYes},
    {mbNo, QMessageBox::No, TMsgResult::mrNo},
    {mbOK, QMessageBox::Ok, TMsgResult::mrOk},
    {mbCancel, QMessageBox::Cancel, TMsgResult::mrCancel},
    {mbAbort, QMessageBox::Abort, TMsgResult::mrAbort},
    {mbRetry, QMessageBox::Retry, TMsgResult::mrRetry},
    {mbIgnore, QMessageBox::Ignore, TMsgResult::mrIgnore},
};

}  // namespace

TMsgResult TQtDialogSeam::ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                                      const QString& caption) {
  return ShowMessageWithDetails(text, QString(), kind, buttons, caption);
}

TMsgResult TQtDialogSeam::ShowMessageWithDetails(const QString& text, const QString& details, TMsgKind kind,
                                                 TMsgButtons buttons, const QString& caption) {
  TMsgButtonTexts standard;
  for (const TButtonMap& b : kButtons)
    if (buttons & b.Button) standard.append({b.Button, QString()});
  if (standard.isEmpty()) standard.append({mbOK, QString()});
  return RunMessageBox(text, details, kind, standard, caption);
}

TMsgResult TQtDialogSeam::ShowChoice(const QString& text, TMsgKind kind, const TMsgButtonTexts& buttons,
                                     const QString& caption) {
  return RunMessageBox(text, QString(), kind, buttons, caption);
}

// Each button is the standard button it stands for (so Esc and Enter keep their meaning),
// with its own text when it has one.
TMsgResult TQtDialogSeam::RunMessageBox(const QString& text, const QString& details, TMsgKind kind,
                                        const TMsgButtonTexts& buttons, const QString& caption) {
  // Message texts break lines with CR, as the program has always written them.
  QString shown = text;
  shown.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  QMessageBox box(IconOf(kind), caption.isEmpty() ? QApplication::applicationDisplayName() : caption, shown,
                  QMessageBox::NoButton, m_parent);
  for (const TMsgButtonText& button : buttons) {
    for (const TButtonMap& b : kButtons) {
      if (b.Button != button.Button) continue;
      QPushButton* added = box.addButton(b.Standard);
      if (!button.Text.isEmpty()) added->setText(button.Text);
    }
  }
  if (!details.isEmpty()) box.setDetailedText(details);
  const int answer = box.exec();
  for (const TButtonMap& b : kButtons)
    if (answer == b.Standard) return b.Result;
  return (ButtonsOf(buttons) & mbCancel) ? TMsgResult::mrCancel : TMsgResult::mrNone;
}

TFileDialogAnswer TQtDialogSeam::RunFileDialog(const TFileDialogRequest& request, bool save) {
  QFileDialog dialog(m_parent, request.Title, request.InitialDir, ToQtFileFilter(request.Filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.DefaultExt.isEmpty()) dialog.setDefaultSuffix(request.DefaultExt);
  if (!request.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = dialog.nameFilters();
  if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters.at(request.FilterIndex - 1));
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);

  TFileDialogAnswer answer;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
  answer.Accepted = true;
  answer.FileName = dialog.selectedFiles().constFirst();
  answer.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return answer;
}

TFileDialogAnswer TQtDialogSeam::GetOpenFileName(const TFileDialogRequest& request) {
  return RunFileDialog(request, false);
}

TFileDialogAnswer TQtDialogSeam::GetSaveFileName(const TFileDialogRequest& request) {
  return RunFileDialog(request, true);
}

bool TQtDialogSeam::ExecPrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, m_parent);
  return dialog.exec() == QDialog::Accepted;
}

void TQtDialogSeam::Beep() {
  QApplication::beep();
}

void TQtDialogSeam::SetParentWindow(QWidget* window) {
  m_parent = window;
}
