#pragma once
// Random project files that the reader accepts, for round-trip properties: every item
// kind with values anywhere in their accepted ranges (and with more decimals than the
// editor shows), omitted and repeated items, both hours modes, one to many system
// blocks, the current format and both older variants, texts with "=", "[" and "]",
// headers in any letter case, every line end. The same seed gives the same file.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

struct TRandomProjectFile {
  QByteArray Content;
  QString Variant;  // "current", "older type" or "parameter section"
  // The texts the wizard's fields show after opening, by the name of the field's
  // accessor ("ProjectName", "CompanyFor", "UtilityName"); only the fields the file sets.
  QMap<QString, QString> FieldTexts;
  // Name and catalogue number of each system block, in file order.
  QStringList SystemNames;
  QStringList CatalogNumbers;
};

// A file with at most `maxSystems` system blocks.
TRandomProjectFile RandomProjectFile(std::uint64_t seed, int maxSystems);
