/*
 * Tests how ProgramSettings loads and saves program options through its settings store. It covers
 * the defaults from an empty store, the fallback for stored values out of range, a save followed
 * by a fresh start, and settings from an open project being neither re-read nor stored. It also
 * covers how carbon factors convert when the shown unit changes, and how efficiency curves are
 * named and described. Results are checked on the settings' own fields and on ProjectSession and
 * ProjectAnalysis, which loading fills.
 */
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "data/SettingsStore.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "tests/data/DataTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// Shortcuts to the global program settings, their store and the project analysis that loading
// updates.
class ProgramSettingsTest : public DataTest {
 protected:
  TProgramSettings& Settings() { return ProgramSettings(); }
  TSettingsStore& Store() { return ProgramSettings().Store; }
  TProjectAnalysis& Project() { return *ProjectAnalysis(); }
};

TEST_F(ProgramSettingsTest, AnEmptyStoreGivesTheDefaults) {
  int currencyShown = 0;
  // Counts how often the currency is announced; the hook is cleared right after loading so the
  // lambda, which captures a local, cannot run once this test has ended.
  Settings().OnCurrencyChanged = [&] { ++currencyShown; };
  Settings().Load_Opt2();
  Settings().OnCurrencyChanged = nullptr;

  EXPECT_FALSE(Settings().PowerKwChecked);
  EXPECT_FALSE(Settings().MetricChecked);
  EXPECT_EQ(Settings().CurrencyChoice, 1);
  EXPECT_EQ(Settings().CustomCurrencyText, u"-"_s);
  EXPECT_EQ(Settings().Co2SourceChoice, 0);
  const QString factors[] = {u"1.000"_s, u"0.705"_s, u"0.419"_s, u"0.550"_s};
  // Slots 38 through 41 are the carbon factor fields, each shown with three decimals.
  for (int slot = 38; slot <= 41; ++slot) EXPECT_EQ(Settings().FactorField(slot)->Text(), factors[slot - 38]);
  EXPECT_TRUE(Settings().CfpTitleText.isEmpty());
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"$"_s);
  EXPECT_EQ(ProjectSession().Settings.CurrencyMinorUnit, u"Cents"_s);
  EXPECT_GE(currencyShown, 1);
  EXPECT_TRUE(ProjectSession().Settings.CfpTitle.isEmpty());
  EXPECT_TRUE(ProjectSession().Settings.DamperSelected && ProjectSession().Settings.InletVaneSelected &&
              ProjectSession().Settings.ValveSelected);
  EXPECT_FALSE(ProjectSession().Settings.Custom1Selected || ProjectSession().Settings.Custom2Selected);
  EXPECT_TRUE(Project().CumulativePayback());
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs1(), 0.705);
  // Cfp_Lbs follows slot 38 and Cfp_Lbs1 slot 39, matching the texts checked above; later tests
  // tie slot 41 to Cfp_Lbs3 the same way.
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs(), 1.0);
  EXPECT_DOUBLE_EQ(Project().Efficiency(1, 4, 2), 0.7683);   // outlet damper, fan, 90 %
  EXPECT_DOUBLE_EQ(Project().Efficiency(2, 3, 10), 0.0033);  // throttling valve, pump, 10 %
  EXPECT_DOUBLE_EQ(Project().Efficiency(3, 1, 5), 100);      // new motor on every application
  // Loading an empty store must not create the setup file.
  EXPECT_FALSE(QFile::exists(SetupIni())) << "reading the defaults writes nothing";
}

TEST_F(ProgramSettingsTest, StoredValuesOutsideTheirRangeFallBack) {
  // Currency choice 7 lies outside the accepted choices, so mode 1 and its dollar sign are used
  // instead.
  Store().WriteString(u"PROGRAM"_s, u"CS"_s, u"7"_s);
  // CFP -1 falls back to selection 0; CBFPCONV1 "abc" is no number and becomes its default 0.705;
  // CBFPCONV2 -1 is treated as absent and becomes 0.419; CBFPCONV3 1.25 is in range and kept.
  Store().WriteString(u"CARBONFP"_s, u"CFP"_s, u"-1"_s);
  Store().WriteString(u"CARBONFP"_s, u"CBFPCONV1"_s, u"abc"_s);
  Store().WriteString(u"CARBONFP"_s, u"CBFPCONV2"_s, u"-1"_s);
  Store().WriteString(u"CARBONFP"_s, u"CBFPCONV3"_s, u"1.25"_s);
  Settings().Load_Opt2();
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 1);
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"$"_s);
  EXPECT_EQ(Project().Carbon_Foot_Print_Selection(), 0);
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs1(), 0.705);
  EXPECT_EQ(Store().ReadString(u"CARBONFP"_s, u"CBFPCONV1"_s, {}), u"0.705"_s) << "written back";
  EXPECT_EQ(Store().ReadString(u"CARBONFP"_s, u"CBFPCONV2"_s, {}), u"0.419"_s) << "-1 counts as missing";
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs3(), 1.25);
  EXPECT_EQ(Settings().FactorField(41)->Text(), u"1.250"_s);
  // Only keys that held a refused value are rewritten; a key that was absent is not created by
  // loading.
  EXPECT_FALSE(Store().ValueExists(u"CARBONFP"_s, u"CBFPCONV"_s)) << "a missing value stays missing";
}

// Save_Opt copies the fields into the session and the project and writes each group to the store;
// the second half simulates a restart and reloads everything from the store.
TEST_F(ProgramSettingsTest, SaveStoresEveryGroupAndLoadReadsItBack) {
  Settings().Load_Opt2();
  Settings().PowerKwChecked = true;
  Settings().MetricChecked = true;
  Settings().CurrencyChoice = 3;
  Settings().CustomCurrencyText = u"CHF"_s;
  Settings().Co2SourceChoice = 3;
  Settings().CfpTitleText = u"Hydro mix"_s;
  Settings().FactorField(38)->SetText(u"1.234"_s);
  Settings().Custom1TitleText = u"Fan curve"_s;
  Settings().PreparedByText = u"A. Person\nEnergy Office"_s;
  Settings().LogoFileNameText = u"/pictures/logo.bmp"_s;
  Settings().AutoPowerUnitCheck = true;
  EXPECT_TRUE(Settings().Save_Opt());

  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"CHF"_s);
  // A custom currency's minor unit is its symbol followed by "/100".
  EXPECT_EQ(ProjectSession().Settings.CurrencyMinorUnit, u"CHF/100"_s);
  EXPECT_TRUE(Project().Power_Kw_Selected());
  EXPECT_TRUE(ProjectSession().Settings.MetricUnits);
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs(), 1.234);
  // The slot keeps a float, so it is compared with a float literal rather than the double 1.234.
  EXPECT_EQ(SlotValue(SlotCarbonFactor), 1.234f);
  EXPECT_EQ(ProjectSession().Settings.LogoFileName, u"/pictures/logo.bmp"_s);
  EXPECT_EQ(Store().ReadString(u"PROGRAM"_s, u"CS"_s, {}), u"3"_s);
  EXPECT_EQ(Store().ReadString(u"CARBONFP"_s, u"CBFPCONV"_s, {}), u"1.234"_s);
  // Saving also writes the efficiency defaults, such as EFF DE90 0.7683 and VFDE10 100.0.
  EXPECT_EQ(Store().ReadString(u"EFF"_s, u"DE90"_s, {}), u"0.7683"_s);
  EXPECT_EQ(Store().ReadString(u"EFF"_s, u"VFDE10"_s, {}), u"100.0"_s);

  // Reinitialising discards the session state, so whatever follows can only come from the store.
  ASSERT_TRUE(InitializeProjectData());  // a new start of the program
  Settings().Load_Opt2();
  EXPECT_EQ(Settings().CurrencyChoice, 3);
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"CHF"_s);
  EXPECT_TRUE(Project().Power_Kw_Selected());
  EXPECT_TRUE(ProjectSession().Settings.MetricUnits);
  EXPECT_EQ(Project().Carbon_Foot_Print_Selection(), 3);
  EXPECT_EQ(ProjectSession().Settings.CfpTitle, u"Hydro mix"_s);
  EXPECT_EQ(ProjectSession().Settings.Custom1Title, u"Fan curve"_s);
  EXPECT_EQ(Settings().PreparedByText, u"A. Person\nEnergy Office"_s);
  EXPECT_TRUE(ProjectSession().Settings.AutoPowerUnit);
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs(), 1.234);
}

// While ProjectSettingsInForce is set, the fields describe the open project: a save changes the
// project and marks it modified, keeps its currency out of the program store, but still stores
// report texts such as PREP.
TEST_F(ProgramSettingsTest, ProjectSettingsInForceAreNeitherReadNorStored) {
  Settings().Load_Opt2();
  ProjectSession().ProjectSettingsInForce = true;
  // Cleared first, so the following check shows that a save without changes leaves the project
  // unmodified.
  ProjectSession().SetModified(false);
  EXPECT_TRUE(Settings().Save_Opt());
  EXPECT_FALSE(ProjectSession().IsModified()) << "OK without a change";

  Settings().CurrencyChoice = 2;
  Settings().PreparedByText = u"Prepared"_s;
  Settings().Save_Opt();
  EXPECT_TRUE(ProjectSession().IsModified());
  // Choice 2 is the pound, with Pence as its minor unit.
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"£"_s);
  EXPECT_EQ(ProjectSession().Settings.CurrencyMinorUnit, u"Pence"_s);
  EXPECT_FALSE(Store().ValueExists(u"PROGRAM"_s, u"CS"_s)) << "the project's currency is not stored";
  EXPECT_EQ(Store().ReadString(u"USER"_s, u"PREP"_s, {}), u"Prepared"_s) << "report texts are";

  Store().WriteString(u"PROGRAM"_s, u"CS"_s, u"0"_s);
  // Load_Opt leaves an in-force project's settings alone, whereas Load_Opt2 ends the project's
  // hold and reads the store again, so the stored choice 0 gives the euro.
  Settings().Load_Opt();
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 2) << "a project's settings are not re-read";
  Settings().Load_Opt2();  // the project is closed
  EXPECT_FALSE(ProjectSession().ProjectSettingsInForce);
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 0);
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"€"_s);
}

// ChooseMetricUnits converts the factor texts only on a real change of unit: 2.000 becomes 0.907,
// about 0.4536 times as much, a second metric choice leaves it, and returning restores 2.000.
// ShowMetricUnits only switches the shown unit, and ResetFactors puts the defaults back.
TEST_F(ProgramSettingsTest, FactorsConvertOnlyOnARealChangeOfTheShownUnit) {
  Settings().Load_Opt2();
  Settings().FactorField(38)->SetText(u"2.000"_s);
  Settings().ChooseMetricUnits(true);
  EXPECT_EQ(Settings().FactorField(38)->Text(), u"0.907"_s);
  Settings().ChooseMetricUnits(true);
  EXPECT_EQ(Settings().FactorField(38)->Text(), u"0.907"_s);
  Settings().ChooseMetricUnits(false);
  EXPECT_EQ(Settings().FactorField(38)->Text(), u"2.000"_s);

  Settings().ShowMetricUnits(true);
  EXPECT_EQ(Settings().FactorField(38)->Text(), u"2.000"_s) << "units from a file convert nothing";
  Settings().ResetFactors();
  EXPECT_EQ(Settings().FactorField(39)->Text(), u"0.705"_s);
}

// GetEfficiencyName names a flow control for an application, giving an empty string where none
// applies; Custom 2 uses its title when set and its plain name otherwise. GetEfficiencySettings
// fails for vetNone and otherwise describes a curve's store key base, indexes, slots and default
// texts.
TEST_F(ProgramSettingsTest, EfficiencyNamesAndDescriptions) {
  EXPECT_EQ(Settings().GetEfficiencyName(vetNone, 3), u"Old Motor"_s);
  EXPECT_EQ(Settings().GetEfficiencyName(vetVariableSpeedDrive, 1), u"New Motor"_s);
  EXPECT_EQ(Settings().GetEfficiencyName(vetInletVane, 1), u"Inlet Vane"_s);
  EXPECT_EQ(Settings().GetEfficiencyName(vetInletVane, 4), QString());
  Settings().Custom2TitleText.clear();
  EXPECT_EQ(Settings().GetEfficiencyName(vetCustom2, 2), u"Custom 2"_s);
  Settings().Custom2TitleText = u"Mine"_s;
  EXPECT_EQ(Settings().GetEfficiencyName(vetCustom2, 2), u"Mine"_s);

  TMultEfficiencySettings curve;
  EXPECT_FALSE(GetEfficiencySettings(vetNone, curve));
  ASSERT_TRUE(GetEfficiencySettings(vetThrottlingValve, curve));
  EXPECT_EQ(curve.RegistryKeyBase, u"VAE"_s);
  EXPECT_EQ(curve.FlowControlIndex, 3);
  EXPECT_EQ(curve.ApplicationIndex1, 2);
  // The tenth point of the throttling valve curve is kept in slot 71.
  EXPECT_EQ(curve.SlotIndex[9], 71);
  EXPECT_EQ(curve.DefaultEditText[1], u"0.7683"_s);
}

}  // namespace
