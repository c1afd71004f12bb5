#pragma once
// One INI file of the settings store on platforms without a registry: sections hold
// named text values. Reading is strict: a file that is not valid UTF-8 text of sections,
// "name=value" lines, blank lines and comments counts as corrupt. A corrupt or unreadable
// file reads as empty and is never written over, so a person's damaged file is left for
// them to repair. Writing rewrites the whole file through a temporary file and a rename.
//
// Section and value names are matched without regard to case, as in the registry.
// Values keep every character: backslash, line feed and carriage return are written as
// \\, \n and \r.

#include <QList>
#include <QString>

#include <optional>

class TIniSettingsFile {
 public:
  // Reads the file (a missing file is an empty one).
  explicit TIniSettingsFile(QString fileName);

  const QString& FileName() const { return m_fileName; }
  // The file exists and reads without error.
  bool IsReadable() const { return m_state == TState::Loaded; }
  bool SectionExists(const QString& section) const;
  std::optional<QString> ReadValue(const QString& section, const QString& name) const;
  // Changes the value in memory; false when the file may not be written (unreadable or
  // corrupt) or the names cannot be stored.
  bool SetValue(const QString& section, const QString& name, const QString& value);
  // Writes the changes made since reading; false on an I/O error.
  bool Save();
  // SetValue and Save.
  bool WriteValue(const QString& section, const QString& name, const QString& value);

  struct TValue {
    QString Name;
    QString Text;
  };
  struct TSection {
    QString Name;
    QList<TValue> Values;
  };
  // Parses file content; nullopt for corrupt content.
  static std::optional<QList<TSection>> Parse(const QByteArray& content);
  static QByteArray Format(const QList<TSection>& sections);

 private:
  enum class TState { Missing, Loaded, Unusable };

  QString m_fileName;
  TState m_state = TState::Missing;
  QList<TSection> m_sections;
  bool m_changed = false;
};
