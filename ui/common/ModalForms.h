#pragma once
// Every modal showing of the program's own forms (wizard, Program Setup, project-kind
// dialog, About box, logo dialog, calculators) goes through ExecModal(), so that tests
// can act on the form instead of a person (press its buttons, fill its fields) and the
// program never blocks in a test.

#include <QDialog>

#include <functional>

// Shows `form` modally and returns its result (QDialog::Accepted or Rejected).
int ExecModal(QDialog& form);

// A runner gets the form, does what the person would do and returns the result.
// Returns the runner it replaces; an empty one restores QDialog::exec().
using TModalRunner = std::function<int(QDialog& form)>;
TModalRunner InstallModalRunner(TModalRunner runner);

// Installs a runner for the lifetime of a scope and restores the previous one.
class TModalRunnerScope {
 public:
  explicit TModalRunnerScope(TModalRunner runner) : m_previous(InstallModalRunner(std::move(runner))) {}
  ~TModalRunnerScope() { InstallModalRunner(std::move(m_previous)); }
  TModalRunnerScope(const TModalRunnerScope&) = delete;
  TModalRunnerScope& operator=(const TModalRunnerScope&) = delete;

 private:
  TModalRunner m_previous;
};
