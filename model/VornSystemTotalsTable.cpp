#include "VornSystemTotalsTable.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using TSystem = TVornEnergySystemAnalysis;
using TAlternativeTotalRead = double (TSystem::*)(std::int32_t) const;
using TColumnTotalRead = double (TSystem::*)(std::int32_t, std::int32_t) const;

// In the order of TVornSystemTotal.
constexpr TAlternativeTotalRead AlternativeReads[] = {
    &TSystem::FlowControl_Co2WeightPerYearTotal,       &TSystem::FlowControl_OperatingPowerPerYearTotal,
    &TSystem::FlowControl_SavedCo2WeightPerYearTotal,  &TSystem::FlowControl_SavedCostPerYearTotal,
    &TSystem::FlowControl_SavedOperatingCostPerYearTotal, &TSystem::FlowControl_SavedOperatingPowerPerYearTotal};
constexpr TColumnTotalRead ColumnReads[] = {
    &TSystem::PaybackPerYear_CumulativePaybackTotal,  &TSystem::PaybackPerYear_EquipmentCostTotal,
    &TSystem::PaybackPerYear_ExpensesTotal,           &TSystem::PaybackPerYear_InstallationCostTotal,
    &TSystem::PaybackPerYear_PaybackTotal,            &TSystem::PaybackPerYear_SavedCostTotal,
    &TSystem::PaybackPerYear_SavedOperatingCostTotal, &TSystem::PaybackPerYear_SavedUtilityDemandChargeTotal,
    &TSystem::PaybackPerYear_UtilityRebateTotal};
static_assert(std::size(AlternativeReads) == TVornSystemTotalsTable::AlternativeTotals);
static_assert(std::size(ColumnReads) == TVornSystemTotalsTable::ColumnTotals);

constexpr std::uint64_t NeverFilled = std::numeric_limits<std::uint64_t>::max();

}  // namespace

TVornSystemTotalsTable::TVornSystemTotalsTable(int Systems)
    : m_relCells(static_cast<std::size_t>(Systems) * (AlternativeTotals * AlternativeStride + ColumnTotals * ColumnStride)),
      m_intFilledGeneration(static_cast<std::size_t>(Systems), NeverFilled) {}

int TVornSystemTotalsTable::CellCount(TVornSystemTotal Total) {
  return Total < AlternativeTotals ? FlowControlCount : FlowControlCount * PaybackYearCount;
}

// The table holds one block per total, and in it the rows of systems 1..250 one after the other
// (each padded with zeros to an even length), so that summing one total reads one stretch of
// memory.
double* TVornSystemTotalsTable::Row(TVornSystemTotal Total, int Index) {
  const std::size_t Systems = m_intFilledGeneration.size();
  const std::size_t Block = Total < AlternativeTotals
                                ? static_cast<std::size_t>(Total) * AlternativeStride * Systems
                                : (AlternativeTotals * AlternativeStride +
                                   static_cast<std::size_t>(Total - AlternativeTotals) * ColumnStride) *
                                      Systems;
  const std::size_t Stride = Total < AlternativeTotals ? AlternativeStride : ColumnStride;
  return m_relCells.data() + Block + static_cast<std::size_t>(Index) * Stride;
}

// Brings the row of one system up to date when the system has discarded its results since.
void TVornSystemTotalsTable::Refresh(int Index, const TVornEnergySystemAnalysis& System) {
  std::uint64_t& Filled = m_intFilledGeneration[static_cast<std::size_t>(Index)];
  if (Filled == System.ResultsGeneration()) return;
  int Total = 0;
  for (TAlternativeTotalRead Read : AlternativeReads) {
    double* Cell = Row(static_cast<TVornSystemTotal>(Total++), Index);
    for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I) *Cell++ = (System.*Read)(I);
  }
  for (TColumnTotalRead Read : ColumnReads) {
    double* Cell = Row(static_cast<TVornSystemTotal>(Total++), Index);
    for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
      for (std::int32_t C = PaybackYearLow; C <= PaybackYearHigh; ++C) *Cell++ = (System.*Read)(I, C);
  }
  Filled = System.ResultsGeneration();
}

namespace {

// Adds Count rows of Stride values (the first Cells of them in use), row after row. The fixed
// stride lets the compiler add several values at once; each value still sees the rows in order.
template <std::size_t Stride>
void AddRows(const double* Rows, int Count, std::size_t Cells, double* Sums) {
  std::array<double, Stride> Accumulated{};
  for (int Index = 0; Index < Count; ++Index, Rows += Stride)
    for (std::size_t Cell = 0; Cell < Stride; ++Cell) Accumulated[Cell] += Rows[Cell];
  std::copy(Accumulated.begin(), Accumulated.begin() + static_cast<std::ptrdiff_t>(Cells), Sums);
}

}  // namespace

// Each value is summed over the systems in their order, starting from 0, exactly as adding up
// the systems one after the other.
void TVornSystemTotalsTable::Sum(TVornSystemTotal Total, const TVornEnergySystemAnalysis* Systems, int Count,
                                 double* Sums) {
  for (int Index = 0; Index < Count; ++Index) Refresh(Index, Systems[Index]);
  const auto Cells = static_cast<std::size_t>(CellCount(Total));
  if (Total < AlternativeTotals)
    AddRows<AlternativeStride>(Row(Total, 0), Count, Cells, Sums);
  else
    AddRows<ColumnStride>(Row(Total, 0), Count, Cells, Sums);
}
