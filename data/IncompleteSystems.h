#pragma once
// Systems that a project holds without an input the calculation needs (saved before the
// value was entered): how they are found and how they are named to the user.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct TIncompleteSystem {
  int Number = 0;            // the system's number in the project (its block in a file)
  QString Title;             // its name; may be empty
  std::uint8_t Missing = 0;  // TMissingInput flags
};

// The word that marks an incomplete system wherever the system is listed.
QString IncompleteMark();

// The incomplete systems among systems 1..SystemCount of the active project.
QList<TIncompleteSystem> ProjectIncompleteSystems();

// The names of the missing inputs: "Old Motor Efficiency", "New Motor Efficiency".
QStringList MissingInputNames(std::uint8_t missing);
// One system: `System 2 "Supply fan": Old Motor Efficiency not entered`.
QString IncompleteSystemLine(const TIncompleteSystem& system);

// The message after opening a project that holds incomplete systems.
QString IncompleteSystemsOpenedText(const QList<TIncompleteSystem>& systems);
// The question before a report or an export ("report", "export") leaves the systems out.
QString IncompleteSystemsQuestion(const QList<TIncompleteSystem>& systems, const QString& output);
// The line beside the project totals; empty when no system is incomplete.
QString IncompleteSystemsTotalsLine(int count);

// After opening: one message naming every incomplete system and its missing inputs.
void ShowIncompleteSystemsAfterOpening();
// Before a report or an export: asks whether to go on without the incomplete systems; true
// when there are none or the user goes on.
bool ConfirmOutputWithIncompleteSystems(const QString& output);
