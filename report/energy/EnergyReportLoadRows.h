#pragma once
// The rows of the system data page that show a system's load and efficiency bases
// ("Row1_Label_<Item>" and "Row1_Field_<Item>"). A row is printed only for a system whose value
// differs from its default; in a project where no system differs, the rows take no room.

#include <QString>

#include <span>

class TReportTemplate;
class TReportView;
class TEnergySystem;

struct TEnergyReportLoadRow {
  const char* Item;                     // "MotrLoad", "MotrEffcBase", "DrivMotrEffcBase"
  const char* Caption;                  // "Load:", ...
  bool (*Shown)(const TEnergySystem&);  // the value differs from its default
  QString (*Value)(const TEnergySystem&);
};

std::span<const TEnergyReportLoadRow> EnergyReportLoadRows();

// Before the layout: each row takes room when some system of the project shows it.
void ShowEnergyReportLoadRows(TReportTemplate& Run);
// While printing a system: hides the row views of that system's default values.
void ShowEnergyReportLoadRowFor(TReportView& View, const TEnergySystem* System);
