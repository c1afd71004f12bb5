// The totals of every system in use, kept side by side in one block of memory so that the
// project can add them up quickly. A system's row is refilled only when the system has
// discarded its results since the row was filled. The running sums at the end of every block
// of 16 systems are kept as well, so that after one system changed only the systems from its
// block on are added again; every sum still adds the systems one after the other from the first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/SystemAnalysis.h"

// The system totals that the project adds up; the first ones have one value per alternative,
// the others one per alternative and payback column.
enum TSystemTotal : std::int32_t {
  stFlowControl_Co2WeightPerYear,
  stFlowControl_OperatingPowerPerYear,
  stFlowControl_SavedCo2WeightPerYear,
  stFlowControl_SavedCostPerYear,
  stFlowControl_SavedOperatingCostPerYear,
  stFlowControl_SavedOperatingPowerPerYear,
  stPaybackPerYear_CumulativePayback,
  stPaybackPerYear_EquipmentCost,
  stPaybackPerYear_Expenses,
  stPaybackPerYear_InstallationCost,
  stPaybackPerYear_Payback,
  stPaybackPerYear_SavedCost,
  stPaybackPerYear_SavedOperatingCost,
  stPaybackPerYear_SavedUtilityDemandCharge,
  stPaybackPerYear_UtilityRebate,
};

class TSystemTotalsTable {
 public:
  static constexpr int AlternativeTotals = 6;
  static constexpr int ColumnTotals = 9;
  static constexpr std::size_t AlternativeStride = 8;  // 7 values and a zero
  static constexpr std::size_t ColumnStride = 50;      // 7 x 7 values and a zero
  static constexpr int BlockSize = 16;

  explicit TSystemTotalsTable(int Systems);

  // Adds the given total of systems 1..Count (in that order) into Sums: 7 values for a
  // per-alternative total, 7 x 7 (alternative-major) for a payback total.
  void Sum(TSystemTotal Total, const TSystemAnalysis* Systems, int Count, double* Sums);
  static int CellCount(TSystemTotal Total);

 private:
  static std::size_t Stride(TSystemTotal Total);
  static std::size_t Offset(TSystemTotal Total);
  double* Row(TSystemTotal Total, int Index);
  double* BlockSum(TSystemTotal Total, int Block);
  void Refresh(int Index, const TSystemAnalysis& System);
  template <std::size_t RowStride>
  void AddRows(TSystemTotal Total, int Count, double* Sums);

  std::vector<double> m_relCells;
  std::vector<std::uint64_t> m_intFilledGeneration;
  std::vector<double> m_relBlockSums;
  // Per total, how many leading blocks have a valid running sum.
  std::array<int, AlternativeTotals + ColumnTotals> m_intValidBlocks{};
};
