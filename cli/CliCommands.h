#pragma once
// The commands of wattlore-cli. Each takes the arguments after its name and returns the
// program's exit code; output goes to stdout, messages and usage to stderr.

#include <QStringList>

// Runs the command named by args[0] (the program name already removed).
int RunCliCommand(const QStringList& args);

// check FILE: the project reader in check mode. 0 valid; 1 invalid with the reader's own
// message on stderr, or "File rejected." when it failed without one.
int RunCheckCommand(const QStringList& args);

// Prints "<file>: <reason>" as one line on stderr: how every command reports a failure
// that the reader has not already put in its own words.
void PrintCliError(const QString& file, const QString& reason);

// Qt's own messages (start-up warnings about the environment and the like) mean nothing to
// the person running a command and never reach the terminal; fatal ones still end the run.
void SilenceQtMessages();

// The usage text (stdout for --help, stderr with exit code 2 for a usage error).
const char* CliUsage();
int CliUsageError();
