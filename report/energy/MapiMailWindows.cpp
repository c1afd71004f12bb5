// Mail through Simple MAPI on Windows: the default mail program's compose window opens with
// the message and its attachment.
#include "report/energy/MapiMail.h"

#include "seam/DialogSeam.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <mapi.h>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// Simple MAPI reads texts in the system's ANSI code page, which is Qt's local 8-bit encoding here.
QByteArray Ansi(const QString& Text) {
  return Text.toLocal8Bit();
}

// Simple MAPI takes non-const LPSTR fields, so the pointer comes from a non-const QByteArray; it
// stays valid only while that array lives and is not changed.
LPSTR Chars(QByteArray& Text) {
  return Text.data();
}

}  // namespace

int SendMapiMail(const QString& Subject, const QString& MessageText, const QString& AttachmentPath,
                 const QString& RecipientAddress, const QString& RecipientName,
                 const QString& OriginatorAddress, const QString& OriginatorName) {
  // Every text is converted into a local first because the MAPI structures below point into these
  // arrays, so they must outlive the Send call at the end of the function.
  QByteArray SubjectText = Ansi(Subject);
  QByteArray NoteText = Ansi(MessageText);
  // A missing name falls back to the address, so a party without a name is shown by its address;
  // addresses get the SMTP: type prefix.
  QByteArray OriginatorNameText = Ansi(OriginatorName.isEmpty() ? OriginatorAddress : OriginatorName);
  QByteArray OriginatorAddressText = Ansi(u"SMTP:"_s + OriginatorAddress);
  QByteArray RecipientNameText = Ansi(RecipientName.isEmpty() ? RecipientAddress : RecipientName);
  QByteArray RecipientAddressText = Ansi(u"SMTP:"_s + RecipientAddress);
  QByteArray PathText = Ansi(QDir::toNativeSeparators(AttachmentPath));
  QByteArray FileNameText = Ansi(QFileInfo(AttachmentPath).fileName());

  // Value-initialised structures leave every count at 0 and every pointer null, so an empty
  // originator, recipient or attachment is simply absent from the message.
  MapiMessage Message{};
  Message.lpszSubject = Chars(SubjectText);
  Message.lpszNoteText = Chars(NoteText);
  MapiRecipDesc Originator{};
  if (!OriginatorAddress.isEmpty()) {
    Originator.ulRecipClass = MAPI_ORIG;
    Originator.lpszName = Chars(OriginatorNameText);
    Originator.lpszAddress = Chars(OriginatorAddressText);
    Message.lpOriginator = &Originator;
  }
  MapiRecipDesc Recipient{};
  if (!RecipientAddress.isEmpty()) {
    Recipient.ulRecipClass = MAPI_TO;
    Recipient.lpszName = Chars(RecipientNameText);
    Recipient.lpszAddress = Chars(RecipientAddressText);
    Message.nRecipCount = 1;
    Message.lpRecips = &Recipient;
  }
  MapiFileDesc Attachment{};
  if (!AttachmentPath.isEmpty()) {
    Attachment.nPosition = static_cast<ULONG>(-1);  // not placed in the text
    Attachment.lpszPathName = Chars(PathText);
    Attachment.lpszFileName = Chars(FileNameText);
    Message.nFileCount = 1;
    Message.lpFiles = &Attachment;
  }

  // Failing to load the library returns MailNoMailProgram without any dialog; a library without
  // MAPISendMail shows an information message instead and returns MailUserAbort, which
  // ShowMailError would not report.
  HMODULE Library = LoadLibraryW(L"MAPI32.DLL");
  if (Library == nullptr) return MailNoMailProgram;
  const FARPROC Address = GetProcAddress(Library, "MAPISendMail");
  if (Address == nullptr) {
    FreeLibrary(Library);
    Dialogs().ShowMessage(u"E-Mail function [MAPI] is not available."_s, TMsgKind::Information, mbOK);
    return MailUserAbort;
  }
  const auto Send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(Address));
  const QWidget* Window = QApplication::activeWindow();
  // The active window, when there is one, becomes the compose dialog's parent; 0 leaves the dialog
  // without one.
  const ULONG_PTR Parent = Window != nullptr ? static_cast<ULONG_PTR>(Window->winId()) : 0;
  // MAPI_LOGON_UI lets the mail program ask for a logon, and MAPI_DIALOG opens its compose window
  // instead of sending at once.
  const int Code = static_cast<int>(Send(0, Parent, &Message, MAPI_LOGON_UI | MAPI_DIALOG, 0));
  FreeLibrary(Library);
  ShowMailError(Code);
  return Code;
}
