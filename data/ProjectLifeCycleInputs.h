#pragma once
// The project-wide inputs of the life-cycle economics (analysis period, discount rate, energy
// price escalation, verdict threshold) and their project-file section. The section follows the
// file-information block and is written only when a value differs from its default, so the
// files of projects that keep the defaults do not change; a reader that does not know the
// section takes its lines for file information and ignores them.

#include "model/LifeCycleEconomics.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The inputs of the project in memory.
TLifeCycleInputs& ProjectLifeCycleInputs();
void ResetProjectLifeCycleInputs();

// The section header as written and read.
inline constexpr QStringView LifeCycleSectionName = u"LIFE-CYCLE ECONOMICS";

// The section's value lines ("PERIOD=15", ...), one per value that differs from its default;
// empty when all are defaults.
QStringList LifeCycleSectionLines(const TLifeCycleInputs& Inputs);

// Reads one value line of the section into Inputs. False for a known key whose value is not a
// number in its range; lines with other keys are left for later versions and ignored.
bool ReadLifeCycleSectionLine(QStringView Trimmed, TLifeCycleInputs& Inputs);

// The values in the file and display form with the decimals the inputs keep.
QString LifeCycleValueText(double Value, bool Invariant);
inline constexpr int LifeCycleDecimals = 2;
