#pragma once
// The values that the project writer takes from the wizard's fields rather than from the
// model: the project name, the Step 1 customer fields, the utility name and rate, and
// the inputs that are the same for every system (kW/kVA, alternate rate, demand
// charge, utility rebate and its interval). The wizard implements this interface; the
// texts of the four slot-bound fields are given as shown (display format).

#include <QString>

#include <cstdint>

class TProjectWizardFields {
 public:
  virtual ~TProjectWizardFields() = default;
  virtual QString ProjectName() const = 0;
  virtual QString ContactFor() const = 0;
  virtual QString CompanyFor() const = 0;
  virtual QString TitleFor() const = 0;
  virtual QString AddressFor() const = 0;
  virtual QString CityFor() const = 0;
  virtual QString StateFor() const = 0;
  virtual QString ZipFor() const = 0;
  virtual QString CountryFor() const = 0;
  virtual QString AreaCodeFor() const = 0;
  virtual QString TelFor() const = 0;
  virtual QString FaxFor() const = 0;
  virtual QString EmailFor() const = 0;
  virtual QString UtilityName() const = 0;
  virtual QString UtilityRateText() const = 0;    // slot 4 field
  virtual QString AlternateRateText() const = 0;  // slot 5 field
  virtual QString DemandChargeText() const = 0;   // slot 6 field
  virtual QString UtilityRebateText() const = 0;  // slot 7 field
  virtual std::int32_t KvaKwIndex() const = 0;    // 0 = kW, 1 = kVA
  virtual bool IncentiveYearly() const = 0;       // "Yearly" (Incentive02) checked
  // Called just before the systems are written, so the wizard can rebuild SystemOrder
  // from its systems tree.
  virtual void RebuildSystemOrder() {}
};

// The fields as a project file leaves them: taken from the project session's customer record. Serves the
// command-line program and tests, where no wizard exists.
class TCustomerInfoWizardFields final : public TProjectWizardFields {
 public:
  QString ProjectName() const override;
  QString ContactFor() const override;
  QString CompanyFor() const override;
  QString TitleFor() const override;
  QString AddressFor() const override;
  QString CityFor() const override;
  QString StateFor() const override;
  QString ZipFor() const override;
  QString CountryFor() const override;
  QString AreaCodeFor() const override;
  QString TelFor() const override;
  QString FaxFor() const override;
  QString EmailFor() const override;
  QString UtilityName() const override;
  QString UtilityRateText() const override;
  QString AlternateRateText() const override;
  QString DemandChargeText() const override;
  QString UtilityRebateText() const override;
  std::int32_t KvaKwIndex() const override;
  bool IncentiveYearly() const override;
};
