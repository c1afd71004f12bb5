#include "seam/DialogSeam.h"

#include "model/EnergyHelper.h"

namespace {

class TQuietDialogSeam final : public TDialogSeam {
 public:
  TMsgResult ShowMessage(const QString&, TMsgKind, TMsgButtons, const QString&) override {
    return TMsgResult::mrNone;
  }
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest&) override { return {}; }
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest&) override { return {}; }
  bool ExecPrintDialog(QPrinter&) override { return false; }
  void Beep() override {}
};

TQuietDialogSeam g_quietSeam;
TDialogSeam* g_seam = &g_quietSeam;

}  // namespace

TMsgButtons ButtonsOf(const TMsgButtonTexts& buttons) {
  TMsgButtons flags = 0;
  for (const TMsgButtonText& button : buttons) flags |= button.Button;
  return flags;
}

TDialogSeam& Dialogs() {
  return *g_seam;
}

TDialogSeam* InstallDialogs(TDialogSeam* seam) {
  TDialogSeam* previous = g_seam == &g_quietSeam ? nullptr : g_seam;
  g_seam = seam ? seam : &g_quietSeam;
  return previous;
}

QString ToQtFileFilter(const QString& filter) {
  if (!filter.contains(u'|')) return filter;
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts.at(i);
    const QString& listed = parts.at(i + 1);
    const QString shown = QString(listed).replace(u';', u' ');
    // The program's descriptions mostly name their patterns already ("Adobe PDF Files
    // (*.pdf)", "HTML File (*.html *.htm)"); the dialog then shows them once.
    const bool named =
        description.endsWith(u'(' + listed + u')') || description.endsWith(u'(' + shown + u')');
    if (named)
      entries << description.left(description.lastIndexOf(u'(')) + u'(' + shown + u')';
    else
      entries << description + u" (" + shown + u')';
  }
  return entries.join(u";;");
}

void RouteFileErrorsToDialogs() {
  SetFileErrorHandler([](const std::string& text) {
    Dialogs().ShowMessage(QString::fromStdString(text), TMsgKind::Warning, mbOK);
  });
}
