#pragma once
// The production seam: real Qt message boxes, file dialogs and printer dialogs.

#include "seam/DialogSeam.h"

#include <QPointer>

class TQtDialogSeam final : public TDialogSeam {
 public:
  TMsgResult ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         const QString& caption = {}) override;
  // The list in the box's detail area, which can be selected and copied.
  TMsgResult ShowMessageWithDetails(const QString& text, const QString& details, TMsgKind kind,
                                    TMsgButtons buttons, const QString& caption = {}) override;
  TMsgResult ShowChoice(const QString& text, TMsgKind kind, const TMsgButtonTexts& buttons,
                        const QString& caption = {}) override;
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest& request) override;
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest& request) override;
  bool ExecPrintDialog(QPrinter& printer) override;
  void Beep() override;
  void SetParentWindow(QWidget* window) override;

 private:
  TFileDialogAnswer RunFileDialog(const TFileDialogRequest& request, bool save);
  TMsgResult RunMessageBox(const QString& text, const QString& details, TMsgKind kind,
                           const TMsgButtonTexts& buttons, const QString& caption);
  QPointer<QWidget> m_parent;
};
