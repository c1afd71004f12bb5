// Mail result codes and the xdg-email translation shared by the ways to the mail composer.
#include "report/energy/MapiMail.h"

#include "seam/DialogSeam.h"

using namespace Qt::StringLiterals;

// Maps a mail result code to the upper-case word shown in the error message; codes 15 and 16 share
// one word, and any code without a case, such as 0, 7 or -1, gives UNKNOWN.
QString MailErrorWord(int Code) {
  switch (Code) {
    case 4:
      return u"DISK FULL"_s;
    case 5:
      return u"INSUFFICIENT MEMORY"_s;
    case 6:
      return u"ACCESS DENIED"_s;
    case 8:
      return u"TOO MANY SESSIONS"_s;
    case 9:
      return u"TOO MANY FILES"_s;
    case 10:
      return u"TOO MANY RECIPIENTS"_s;
    case 11:
      return u"ATTACHMENT NOT FOUND"_s;
    case 12:
      return u"ATTACHMENT OPEN FAILURE"_s;
    case 13:
      return u"ATTACHMENT WRITE FAILURE"_s;
    case 14:
      return u"UNKNOWN RECIPIENT"_s;
    case 15:
    case 16:
      return u"NO MESSAGES / BAD RECIPIENT"_s;
    case 17:
      return u"INVALID MESSAGE"_s;
    case 18:
      return u"MESSAGE TOO BIG"_s;
    case 19:
      return u"INVALID SESSION"_s;
    case 20:
      return u"MAIL TYPE NOT SUPPORTED"_s;
    case 21:
      return u"AMBIGUOUS RECIPIENT"_s;
    case 22:
      return u"MESSAGE IN USE"_s;
    case 23:
      return u"NETWORK FAILURE"_s;
    case 24:
      return u"INVALID EDIT FIELDS"_s;
    case 25:
      return u"INVALID RECIPIENTS"_s;
    case 26:
      return u"NO SUPPORTED"_s;
    default:
      return u"UNKNOWN"_s;
  }
}

// Subject and body are always passed behind --utf8, even when empty; the attachment pair and the
// bare recipient address follow only when non-empty, so with neither the list holds five items.
QStringList XdgEmailArguments(const QString& Subject, const QString& MessageText,
                              const QString& AttachmentPath, const QString& RecipientAddress) {
  QStringList Args{u"--utf8"_s, u"--subject"_s, Subject, u"--body"_s, MessageText};
  if (!AttachmentPath.isEmpty()) Args << u"--attach"_s << AttachmentPath;
  if (!RecipientAddress.isEmpty()) Args << RecipientAddress;
  return Args;
}

// Exit code 3 and a program that never started both give MailNoMailProgram (-1); any exit code
// without a case, such as 1 or 4, gives MailFailure (2).
int MailResultOfXdgEmail(bool Started, int ExitCode) {
  if (!Started) return MailNoMailProgram;
  switch (ExitCode) {
    case 0:
      return MailSuccess;
    case 2:
      return MailAttachmentNotFound;  // a file does not exist
    case 3:
      return MailNoMailProgram;  // no mail program is set up
    case 5:
      return MailAccessDenied;  // no permission to read a file
    default:
      return MailFailure;  // syntax error, the action failed
  }
}

void ShowMailError(int Code) {
  // Only codes above 3 show a dialog, so MailSuccess, MailUserAbort, MailFailure and
  // MailNoMailProgram pass without one.
  if (Code > 3)
    Dialogs().ShowMessage(u"Error detected while sending mail ["_s + MailErrorWord(Code) + u']',
                          TMsgKind::Error, mbOK);
}
