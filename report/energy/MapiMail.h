#pragma once
// Hands one message with one attachment to the desktop's mail composer. On Windows through
// the Simple MAPI library "MAPI32.DLL" (compose window shown); elsewhere through
// `xdg-email --subject S --body B --attach FILE [address]`, whose exit codes are translated
// into the mail result codes below.

#include <QString>
#include <QStringList>

// Result codes (those of the simple mail interface the program has always used).
inline constexpr int MailSuccess = 0;
inline constexpr int MailUserAbort = 1;
inline constexpr int MailFailure = 2;
inline constexpr int MailAccessDenied = 6;
inline constexpr int MailAttachmentNotFound = 11;
// No mail program can be reached (the mail library of the old interface cannot be loaded).
inline constexpr int MailNoMailProgram = -1;

// The word of a result code for "Error detected while sending mail [WORD]".
QString MailErrorWord(int Code);

// Shows "Error detected while sending mail [WORD]" for codes above 3.
void ShowMailError(int Code);

// Sends through the composer and returns the result code. Codes above 3 show the error
// message "Error detected while sending mail [WORD]"; -1 (no mail program) shows nothing.
int SendMapiMail(const QString& Subject, const QString& MessageText, const QString& AttachmentPath,
                 const QString& RecipientAddress, const QString& RecipientName = {},
                 const QString& OriginatorAddress = {}, const QString& OriginatorName = {});

// The xdg-email arguments for a message (the recipient last, left out when empty).
QStringList XdgEmailArguments(const QString& Subject, const QString& MessageText,
                              const QString& AttachmentPath, const QString& RecipientAddress);
// The result code of an xdg-email exit status; a program that could not be started is -1.
int MailResultOfXdgEmail(bool Started, int ExitCode);
