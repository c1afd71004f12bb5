#pragma once
// Every message box, file dialog, printer dialog and beep of the program goes through
// the seam installed here, the project data's messages (a reader's "Motor: Power Error:
// Line 57.") and the model's "File Error." included. The desktop program installs
// TQtDialogSeam (ui/dialogs); tests install a TScriptedDialogSeam (tests/support) that
// records what was shown and answers from a script; the command-line program installs one
// that prints the messages and never waits for a person.
//
// The seam itself needs QtCore only: the printer and the parent window are passed through.

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

enum class TMsgKind { Error, Warning, Information, Confirmation };

// Button sets as flags; a message shows the buttons whose bits are set.
enum TMsgButton : unsigned {
  mbOK = 1u << 0,
  mbCancel = 1u << 1,
  mbYes = 1u << 2,
  mbNo = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
};
using TMsgButtons = unsigned;
constexpr TMsgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// The answer of a message: which button closed it (mrNone when none could be shown).
enum class TMsgResult { mrNone, mrOk, mrCancel, mrYes, mrNo, mrAbort, mrRetry, mrIgnore };

// A button that says what it does ("Apply", "Replace them"): it stands in the place of the
// standard button `Button` and answers as that button does.
struct TMsgButtonText {
  TMsgButton Button;
  QString Text;
};
using TMsgButtonTexts = QList<TMsgButtonText>;
// The standard buttons that named buttons stand for.
TMsgButtons ButtonsOf(const TMsgButtonTexts& buttons);

// What a file dialog is asked to show. `Filter` uses the program's "Text|*.ext|..."
// pairs or Qt's "Text (*.ext);;..." form; both are accepted.
struct TFileDialogRequest {
  QString Title;
  QString InitialDir;
  QString FileName;  // proposed file name
  QString Filter;
  int FilterIndex = 1;  // 1-based, as the program's dialogs count them
  QString DefaultExt;   // without the dot; appended when the user typed none
  bool OverwritePrompt = false;
};

struct TFileDialogAnswer {
  bool Accepted = false;
  QString FileName;
  int FilterIndex = 1;
};

class TDialogSeam {
 public:
  virtual ~TDialogSeam() = default;
  // Caption empty: the application title.
  virtual TMsgResult ShowMessage(const QString& text, TMsgKind kind, TMsgButtons buttons,
                                 const QString& caption = {}) = 0;
  // A message with a list the person can select and copy (the bad rows of an import, say).
  // Without an own way to show it, the list follows the text after an empty line.
  virtual TMsgResult ShowMessageWithDetails(const QString& text, const QString& details, TMsgKind kind,
                                            TMsgButtons buttons, const QString& caption = {}) {
    return ShowMessage(text + QStringLiteral("\n\n") + details, kind, buttons, caption);
  }
  // A message whose buttons carry their own texts, in the order given; the answer is the
  // standard button a chosen button stands for. Without an own way to name buttons, the
  // standard buttons are shown.
  virtual TMsgResult ShowChoice(const QString& text, TMsgKind kind, const TMsgButtonTexts& buttons,
                                const QString& caption = {}) {
    return ShowMessage(text, kind, ButtonsOf(buttons), caption);
  }
  virtual TFileDialogAnswer GetOpenFileName(const TFileDialogRequest& request) = 0;
  virtual TFileDialogAnswer GetSaveFileName(const TFileDialogRequest& request) = 0;
  // Shows the printer dialog for `printer`; true when the user chose to print.
  virtual bool ExecPrintDialog(QPrinter& printer) = 0;
  // The system's default beep (numeric inputs that were corrected).
  virtual void Beep() = 0;
  // The window that dialogs are centred on; null for none.
  virtual void SetParentWindow(QWidget* window) { (void)window; }
};

// The seam in force. Before anything is installed a quiet seam answers mrNone, cancels
// every dialog and ignores beeps, so library code never blocks on a missing person.
TDialogSeam& Dialogs();
// Installs `seam` (not owned) and returns the one it replaces; null restores the quiet one.
TDialogSeam* InstallDialogs(TDialogSeam* seam);

// Converts a filter of the program's "Text|*.a;*.b|Text|*.c" form to Qt's
// "Text (*.a *.b);;Text (*.c)" form; a filter without "|" is returned unchanged.
QString ToQtFileFilter(const QString& filter);

// Routes the model's "File Error." to the seam in force: a warning with an OK button.
void RouteFileErrorsToDialogs();

// Installs a seam for the lifetime of a scope and restores the previous one.
class TDialogSeamScope {
 public:
  explicit TDialogSeamScope(TDialogSeam& seam) : m_previous(InstallDialogs(&seam)) {}
  ~TDialogSeamScope() { InstallDialogs(m_previous); }
  TDialogSeamScope(const TDialogSeamScope&) = delete;
  TDialogSeamScope& operator=(const TDialogSeamScope&) = delete;

 private:
  TDialogSeam* m_previous;
};
