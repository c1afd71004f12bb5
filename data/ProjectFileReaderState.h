#pragma once
// The state of one project-file read, shared by the line rules of the reader.

#include <QList>
#include <QString>
#include <QStringView>

#include "data/IncompleteSystems.h"
#include "data/ProjectDocument.h"
#include "model/EnergySystem.h"

#include <array>
#include <cstdint>
#include <optional>

enum class TProjectSection {
  None,
  Address,
  City,
  Company,
  Contact,
  Country,
  Email,
  FaxNum,
  Project,
  State,
  TelArea,
  TelNum,
  Title,
  Zip,
  Power,
  CurrencyMode,
  CustomCurrency,
  DimensionMode,
  CarbonFootprintMode,
  CarbonFootprintTitle,
  Cfp01,
  Cfp02,
  Cfp03,
  Cfpc1,
  DriveEfficiency,
  ProjectType,
  Custom1EfficiencySelected,
  Custom2EfficiencySelected,
  Custom1Title,
  Custom2Title,
  OutletDamperEfficiency,
  InletVaneEfficiency,
  ThrottlingValveEfficiency,
  Custom1Efficiency,
  Custom2Efficiency,
  FileInfo,
  SystemItemStart,
  SystemItemEnd,
  Incentive,
  CarbonFootprintWeight,
  Application,
  Info,
  DataEnergySaver,
  LifeCycleEconomics,
};

class TProjectFileReader {
 public:
  // `sourceName` (the file's name) is the title of the reader's messages; `powerInKwInForce`
  // is the power unit of a file that states none.
  explicit TProjectFileReader(QString sourceName = {}, bool powerInKwInForce = false);
  // Reads the whole content into the document; false at the first error (shown through the
  // dialog seam) or when the content is no project.
  bool Read(QByteArrayView content);
  TProjectDocument& Document() { return m_document; }

  // Shared helpers of the line rules.
  static double Number(QStringView text);
  static std::int64_t Integer(QStringView text);
  // Whether the text has the form of a number (or of a whole number) too large for the
  // type it is read into ("1e309", twenty digits): such a value is refused, not read as 0.
  static bool IsOverflowingNumber(QStringView text);
  // Whether the text reads as a number a double holds (blanks around it allowed).
  static bool IsNumber(QStringView text);
  // Whether the text is a CO2 factor the file may hold: a number from 0 to 3.
  static bool IsCo2Factor(QStringView text);
  static QStringView TrimBlanks(QStringView text);
  // The first of the ten fields of a list value (split at "," after removing every ";",
  // trimmed of blanks); nullopt when the value does not hold exactly ten fields.
  static std::optional<QString> FirstListField(QStringView value);

 private:
  enum class TLineResult { Continue, Stop };

  TLineResult HandleLine(QStringView raw, int lineNumber);
  TLineResult HandleHeader(TProjectSection section, int lineNumber);
  TLineResult HandleValue(QStringView raw, QStringView trimmed, QStringView upper, int lineNumber);
  TLineResult HandleItem(QStringView trimmed, int lineNumber);
  // The load and efficiency items (ProjectFileLoadItems.cpp); other keys pass unchanged.
  TLineResult HandleLoadItem(QStringView key, QStringView value, int lineNumber);
  TLineResult HandleDataEnergySaver(QStringView upper, int lineNumber);
  TLineResult HandleInfo(QStringView raw);
  void DetectFileType(QStringView trimmed);
  // Empty when the value was applied; otherwise the label of the error.
  QString ApplyDataEnergySaverValue(int parameter, QStringView value);
  // The end of one system's values, before the system is copied into the document.
  void FinishSystem(int number);
  // The current system's values as the document's next system.
  void KeepSystem();
  bool PowerInKw() const { return m_document.PowerInKw.value_or(m_powerInKwInForce); }
  bool Finish();

  TLineResult Error(const QString& label, int lineNumber);

  QString m_sourceName;
  bool m_powerInKwInForce;
  TProjectSection m_section = TProjectSection::None;
  bool m_itemOpen = false;
  int m_itemCount = 0;
  int m_itemFieldCount = 0;
  int m_infoLineCount = 0;
  bool m_olderFileType = false;
  bool m_powerSeen = false;
  bool m_currencySeen = false;
  bool m_dimensionSeen = false;
  bool m_headerSeen = false;
  bool m_failed = false;
  // Whether the current system's motor power came as this program writes it (the kW beside
  // the HP of a kW project, or an HP with more than one decimal) rather than as earlier
  // versions wrote it.
  bool m_powerWrittenExactly = false;
  TProjectDocument m_document;
  // The system being read.
  TEnergySystem m_scratch;
  TEnergySystem* m_system = &m_scratch;

  friend struct TProjectItemRules;
};
