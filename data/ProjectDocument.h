#pragma once
// A project as its file states it: the customer record, the settings that travel with the
// project, the life-cycle inputs and the systems in file order. The reader makes one from a
// file's bytes and touches nothing else: neither the project in memory nor the program's
// settings. ApplyProjectDocument puts a document into force as the project in memory.

#include "data/CustomerInfo.h"
#include "data/IncompleteSystems.h"
#include "model/EnergySystem.h"
#include "model/LifeCycleEconomics.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TProjectDocument {
  TCustomerInfo Customer;
  // The settings the file states; each one it leaves out leaves the program's in force.
  std::optional<bool> PowerInKw;
  std::optional<std::int32_t> CurrencyMode;
  std::optional<QString> CustomCurrency;
  std::optional<bool> MetricUnits;
  std::optional<QString> Custom1Title;
  std::optional<QString> Custom2Title;
  std::optional<bool> Custom1Selected;
  std::optional<bool> Custom2Selected;
  std::optional<std::int32_t> Co2Source;
  std::optional<QString> Co2Title;
  // The CO2 factors: user-defined, coal, natural gas, oil.
  std::array<std::optional<double>, 4> Co2Factors;
  std::optional<double> DriveEfficiency;  // read, not applied in this edition
  // The efficiency curves of outlet damper, inlet vane, throttling valve, custom 1 and custom 2,
  // ten points each from 100 % flow down. A project computes with the program's curves: a
  // file's are kept here but not put into force.
  std::array<std::optional<std::array<double, 10>>, 5> Curves;
  TLifeCycleInputs LifeCycle;  // the defaults unless the file holds the section
  // The systems in file order, at most 250.
  std::vector<std::unique_ptr<TEnergySystem>> Systems;
  // The systems that lack an input (saved before it was entered), in file order.
  QList<TIncompleteSystem> Incomplete;
};

// The project in memory as a document, to be written: the Step 1 and Step 2 values as
// `fields` show them, every setting in force, the systems in the order of the systems tree.
class TProjectWizardFields;
TProjectDocument ProjectDocumentInMemory(TProjectWizardFields& fields);

// The document as the project in memory: the customer record, the settings it states put
// into force through Program Setup (with the project's settings in force, so nothing reaches
// the settings store), the life-cycle inputs and the systems with the project's settings.
// False when the systems could not be set up; the project then has none.
bool ApplyProjectDocument(const TProjectDocument& document);
