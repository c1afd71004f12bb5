#pragma once
// The settings store: program-wide settings addressed by a key path, a section and a
// value name, always read with a default and never raising. Every value is stored as
// text. On Windows the key lives in the registry; elsewhere each key path below
// SOFTWARE\ is one INI file below $XDG_CONFIG_HOME (~/.config when unset), e.g.
// SOFTWARE\CORVANE\KTRV32M_US\SETUP -> $XDG_CONFIG_HOME/CORVANE/KTRV32M_US/SETUP.ini,
// whose INI sections are the registry sections.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

enum TRoot { rHKEY_CURRENT_USER, rHKEY_LOCAL_MACHINE };

struct TKeyValueSettings_Boolean {
  bool DefaultValue;
  QString KeyName;
};

struct TKeyValueSettings_Integer {
  std::int32_t DefaultValue;
  std::int32_t MinValue;
  std::int32_t MaxValue;
  QString KeyName;
};

struct TKeyValueSettings_String {
  QString DefaultValue;
  QString KeyName;
};

// Reads and writes the text of one value; implemented by the registry and the INI backend.
class TSettingsBackend {
 public:
  virtual ~TSettingsBackend() = default;
  virtual bool KeyExists(TRoot root, const QString& path, const QString& section) = 0;
  virtual std::optional<QString> Read(TRoot root, const QString& path, const QString& section,
                                      const QString& name) = 0;
  virtual void Write(TRoot root, const QString& path, const QString& section, const QString& name,
                     const QString& value) = 0;
  // Writes between BeginUpdate and EndUpdate may be collected and stored at EndUpdate.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};

class TSettingsStore {
 public:
  TSettingsStore();
  virtual ~TSettingsStore();
  TSettingsStore(const TSettingsStore&) = delete;
  TSettingsStore& operator=(const TSettingsStore&) = delete;

  const QString& Path() const { return m_Path; }
  void SetPath(const QString& value) { m_Path = value; }
  const QString& Section() const { return m_Section; }
  void SetSection(const QString& value) { m_Section = value; }
  TRoot Root() const { return m_Root == rHKEY_CURRENT_USER ? rHKEY_CURRENT_USER : rHKEY_LOCAL_MACHINE; }
  void SetRoot(TRoot value) { m_Root = value; }

  bool ReadBoolean(const QString& section, const QString& name, bool defaultValue) const;
  std::int32_t ReadInteger(const QString& section, const QString& name, std::int32_t defaultValue) const;
  std::int32_t ReadInteger(const QString& section, const QString& name, std::int32_t maxValue,
                           std::int32_t minValue, std::int32_t defaultValue) const;
  QString ReadIntegerAsString(const QString& section, const QString& name, std::int32_t maxValue,
                              std::int32_t minValue, std::int32_t defaultValue) const;
  QString ReadString(const QString& section, const QString& name, const QString& defaultValue) const;
  // Whether the value exists (and its key can be opened).
  bool ValueExists(const QString& section, const QString& name) const;

  void WriteBoolean(const QString& section, const QString& name, bool value);
  void WriteInteger(const QString& section, const QString& name, std::int32_t value);
  void WriteInteger(const QString& section, const QString& name, std::int32_t maxValue, std::int32_t minValue,
                    std::int32_t value);
  void WriteIntegerAsString(const QString& section, const QString& name, std::int32_t maxValue,
                            std::int32_t minValue, const QString& text);
  void WriteString(const QString& section, const QString& name, const QString& text);

  bool ReadBoolean(const QString& section, const TKeyValueSettings_Boolean& setting) const;
  std::int32_t ReadInteger(const QString& section, const TKeyValueSettings_Integer& setting) const;
  QString ReadIntegerAsString(const QString& section, const TKeyValueSettings_Integer& setting) const;
  QString ReadString(const QString& section, const TKeyValueSettings_String& setting) const;
  void WriteBoolean(const QString& section, const TKeyValueSettings_Boolean& setting, bool value);
  void WriteInteger(const QString& section, const TKeyValueSettings_Integer& setting, std::int32_t value);
  void WriteIntegerAsString(const QString& section, const TKeyValueSettings_Integer& setting,
                            const QString& text);
  void WriteString(const QString& section, const TKeyValueSettings_String& setting, const QString& text);

  // Collects the writes until the matching EndUpdate stores them at once (reads see
  // them meanwhile). Nested pairs store at the outermost EndUpdate.
  void BeginUpdate() { m_Registry->BeginUpdate(); }
  void EndUpdate() { m_Registry->EndUpdate(); }

  // Whether the key Path\Section (the component's own section) exists; creates nothing.
  bool Open();
  void Close();

  // The plain decimal integer rule of the store: optional sign, digits, nothing else,
  // within 32 bits.
  static std::optional<std::int32_t> ParseInteger(const QString& text);
  // Where the INI backend keeps the key `path` below `root` (not used on Windows).
  static QString IniFileName(TRoot root, const QString& path);

 private:
  std::optional<QString> ReadText(const QString& section, const QString& name) const;

  std::unique_ptr<TSettingsBackend> m_Registry;
  QString m_Path;
  QString m_Section;
  TRoot m_Root = rHKEY_CURRENT_USER;
};
