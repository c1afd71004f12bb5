#include "model/SystemTotalsTable.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using TFlowControl = TSystemAnalysisFlowControl;

struct TAlternativeTotal {
  TSystemAnalysisValue Group;
  double TFlowControl::*Value;
};
struct TColumnTotal {
  TSystemAnalysisValue Group;
  TPaybackYearDoubles TFlowControl::*Values;
};

// In the order of TSystemTotal.
constexpr TAlternativeTotal AlternativeTotalsRead[] = {
    {savFlowControl_Co2WeightPerYear, &TFlowControl::FlowControl_Co2WeightPerYear},
    {savFlowControl_OperatingPowerPerYear, &TFlowControl::FlowControl_OperatingPowerPerYear},
    {savFlowControl_SavedCo2WeightPerYear, &TFlowControl::FlowControl_SavedCo2WeightPerYear},
    {savFlowControl_SavedCostPerYear, &TFlowControl::FlowControl_SavedCostPerYear},
    {savFlowControl_SavedOperatingCostPerYear, &TFlowControl::FlowControl_SavedOperatingCostPerYear},
    {savFlowControl_SavedOperatingPowerPerYear, &TFlowControl::FlowControl_SavedOperatingPowerPerYear}};
constexpr TColumnTotal ColumnTotalsRead[] = {
    {savPaybackPerYear_CumulativePayback, &TFlowControl::PaybackPerYear_CumulativePayback},
    {savPaybackPerYear_EquipmentCost, &TFlowControl::PaybackPerYear_EquipmentCost},
    {savPaybackPerYear_Expenses, &TFlowControl::PaybackPerYear_Expenses},
    {savPaybackPerYear_InstallationCost, &TFlowControl::PaybackPerYear_InstallationCost},
    {savPaybackPerYear_Payback, &TFlowControl::PaybackPerYear_Payback},
    {savPaybackPerYear_SavedCost, &TFlowControl::PaybackPerYear_SavedCost},
    {savPaybackPerYear_SavedOperatingCost, &TFlowControl::PaybackPerYear_SavedOperatingCost},
    {savPaybackPerYear_SavedUtilityDemandCharge, &TFlowControl::PaybackPerYear_SavedUtilityDemandCharge},
    {savPaybackPerYear_UtilityRebate, &TFlowControl::PaybackPerYear_UtilityRebate}};
static_assert(std::size(AlternativeTotalsRead) == TSystemTotalsTable::AlternativeTotals);
static_assert(std::size(ColumnTotalsRead) == TSystemTotalsTable::ColumnTotals);

constexpr std::uint64_t NeverFilled = std::numeric_limits<std::uint64_t>::max();

constexpr std::size_t CellsPerSystem =
    TSystemTotalsTable::AlternativeTotals * TSystemTotalsTable::AlternativeStride +
    TSystemTotalsTable::ColumnTotals * TSystemTotalsTable::ColumnStride;

std::size_t BlockCount(std::size_t Systems) {
  constexpr auto Size = static_cast<std::size_t>(TSystemTotalsTable::BlockSize);
  return (Systems + Size - 1) / Size;
}

}  // namespace

TSystemTotalsTable::TSystemTotalsTable(int Systems)
    : m_relCells(static_cast<std::size_t>(Systems) * CellsPerSystem),
      m_intFilledGeneration(static_cast<std::size_t>(Systems), NeverFilled),
      m_relBlockSums(BlockCount(static_cast<std::size_t>(Systems)) * CellsPerSystem) {}

int TSystemTotalsTable::CellCount(TSystemTotal Total) {
  return Total < AlternativeTotals ? FlowControlCount : FlowControlCount * PaybackYearCount;
}

std::size_t TSystemTotalsTable::Stride(TSystemTotal Total) {
  return Total < AlternativeTotals ? AlternativeStride : ColumnStride;
}

// Where a total's values start within the cells of one system (or of one block sum).
std::size_t TSystemTotalsTable::Offset(TSystemTotal Total) {
  if (Total < AlternativeTotals) return static_cast<std::size_t>(Total) * AlternativeStride;
  return AlternativeTotals * AlternativeStride +
         static_cast<std::size_t>(Total - AlternativeTotals) * ColumnStride;
}

// The table holds one stretch per total, and in it the rows of systems 1..250 one after the
// other (each padded with zeros to an even length), so that summing one total reads one stretch
// of memory. The block sums are laid out the same way.
double* TSystemTotalsTable::Row(TSystemTotal Total, int Index) {
  return m_relCells.data() + Offset(Total) * m_intFilledGeneration.size() +
         static_cast<std::size_t>(Index) * Stride(Total);
}

double* TSystemTotalsTable::BlockSum(TSystemTotal Total, int Block) {
  return m_relBlockSums.data() + Offset(Total) * BlockCount(m_intFilledGeneration.size()) +
         static_cast<std::size_t>(Block) * Stride(Total);
}

// Brings the row of one system up to date when the system has discarded its results since, and
// then forgets the running sums from its block on. A system total is the value times the number
// of identical systems, as the system's total reads give it; a system that cannot be read
// contributes 0.
void TSystemTotalsTable::Refresh(int Index, const TSystemAnalysis& System) {
  std::uint64_t& Filled = m_intFilledGeneration[static_cast<std::size_t>(Index)];
  if (Filled == System.ResultsGeneration()) return;
  for (int& Valid : m_intValidBlocks) Valid = std::min(Valid, Index / BlockSize);
  const bool Readable = System.IsReadable();
  const double Count = System.Systems();
  int Total = 0;
  for (const TAlternativeTotal& Read : AlternativeTotalsRead) {
    double* Cell = Row(static_cast<TSystemTotal>(Total++), Index);
    if (Readable) System.Ensure(Read.Group);
    for (const TFlowControl& Alternative : System.m_bepParameters.FlowControl)
      *Cell++ = Readable ? Alternative.*Read.Value * Count : 0;
  }
  for (const TColumnTotal& Read : ColumnTotalsRead) {
    double* Cell = Row(static_cast<TSystemTotal>(Total++), Index);
    if (Readable) System.Ensure(Read.Group);
    for (const TFlowControl& Alternative : System.m_bepParameters.FlowControl)
      for (double Value : Alternative.*Read.Values) *Cell++ = Readable ? Value * Count : 0;
  }
  Filled = System.ResultsGeneration();
}

// Adds the rows of systems 1..Count, starting from the running sum of the last valid block before
// them, and keeps the running sum at the end of every block it completes. The fixed stride lets
// the compiler add several values at once; each value still sees the rows in order.
template <std::size_t RowStride>
void TSystemTotalsTable::AddRows(TSystemTotal Total, int Count, double* Sums) {
  std::array<double, RowStride> Accumulated{};
  int& Valid = m_intValidBlocks[static_cast<std::size_t>(Total)];
  const int Start = std::min(Valid, Count / BlockSize);
  if (Start > 0) std::copy_n(BlockSum(Total, Start - 1), RowStride, Accumulated.begin());
  const double* Values = Row(Total, Start * BlockSize);
  for (int Index = Start * BlockSize; Index < Count; ++Index, Values += RowStride) {
    for (std::size_t Cell = 0; Cell < RowStride; ++Cell) Accumulated[Cell] += Values[Cell];
    if ((Index + 1) % BlockSize == 0) {
      std::copy(Accumulated.begin(), Accumulated.end(), BlockSum(Total, Index / BlockSize));
      Valid = (Index + 1) / BlockSize;
    }
  }
  std::copy_n(Accumulated.begin(), CellCount(Total), Sums);
}

// Each value is summed over the systems in their order, starting from 0, exactly as adding up
// the systems one after the other.
void TSystemTotalsTable::Sum(TSystemTotal Total, const TSystemAnalysis* Systems, int Count, double* Sums) {
  for (int Index = 0; Index < Count; ++Index) Refresh(Index, Systems[Index]);
  if (Total < AlternativeTotals)
    AddRows<AlternativeStride>(Total, Count, Sums);
  else
    AddRows<ColumnStride>(Total, Count, Sums);
}
