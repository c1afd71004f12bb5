// The life-cycle figures and the verdict of one system and of a whole project, read from the
// system analyses (the old motor, alternative 3, against the new motor, alternative 1, as every
// result screen compares them). Amounts count all identical systems of a system.
#pragma once

#include <cstdint>
#include <vector>

#include "model/LifeCycleEconomics.h"

class TSystemAnalysis;
class TProjectAnalysis;

struct TSystemLifeCycle {
  TLifeCycleAmounts amounts;
  TLifeCycleStreams streams;
  TLifeCycleFigures figures;
  TLifeCycleVerdictResult verdict;
};

struct TProjectLifeCycle {
  TLifeCycleStreams streams;  // the sums of the systems' streams
  TLifeCycleFigures figures;  // computed from those sums
  int replaceNowCount = 0;    // systems (entries, not identical copies) per verdict
  int replaceAtFailureCount = 0;
  int rewindAtFailureCount = 0;
};

// What the system brings into the cash flows: the specified payback table's amounts of the old
// motor's alternative, over all identical systems.
TLifeCycleAmounts SystemLifeCycleAmounts(const TSystemAnalysis& System);
// The verdict of one system: replacing the running motor (new motor and installation, no
// avoided rewind) against replacing it when it fails (new motor less the avoided rewind). Both
// paybacks use the specified payback's rule without its five-year limit.
TLifeCycleVerdictResult SystemLifeCycleVerdict(const TSystemAnalysis& System, double ThresholdYears);
// Figures and verdict of one system; what another part of the program calls for a system.
TSystemLifeCycle SystemLifeCycle(const TSystemAnalysis& System, const TLifeCycleInputs& Inputs);
// Systems 1..SystemCount of the project.
TProjectLifeCycle ProjectLifeCycle(const TProjectAnalysis& Project, const TLifeCycleInputs& Inputs);
// The same from systems already calculated.
TProjectLifeCycle ProjectLifeCycle(const std::vector<TSystemLifeCycle>& Systems,
                                   const TLifeCycleInputs& Inputs);
