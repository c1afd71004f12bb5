/*
 * Stores each setting as text under a root, a key path, a section and a value name. It uses one
 * backend chosen at build time: QSettings on the native registry on Windows, and one INI file per
 * key path elsewhere. The typed readers and writers all go through ReadText or WriteString, which
 * pass the store's root and path with the caller's section. On the INI side, BeginUpdate and
 * EndUpdate bracket a batch: inside it, files are cached and saved once at the outermost
 * EndUpdate; outside it, every call rereads the file and every write saves it.
 */
#include "data/SettingsStore.h"

#include "data/IniSettingsFile.h"

#include <QDir>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <algorithm>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Empty pieces are dropped, so "\SOFTWARE\\A\" gives the two levels SOFTWARE and A.
QStringList PathParts(const QString& path) {
  return path.split(u'\\', Qt::SkipEmptyParts);
}

// A section given with trailing backslashes names the same key as without them.
QString SectionName(const QString& section) {
  // Only the ends are trimmed: "\Setup\\" becomes "Setup", and an all-backslash section becomes
  // empty.
  QString name = section;
  while (name.endsWith(u'\\')) name.chop(1);
  while (name.startsWith(u'\\')) name.remove(0, 1);
  return name;
}

#ifdef Q_OS_WIN

// Each call builds its own QSettings on the full registry key, so nothing stays open between
// calls. BeginUpdate and EndUpdate keep the empty base versions, so batching delays no write here.
class TRegistryBackend final : public TSettingsBackend {
 public:
  bool KeyExists(TRoot root, const QString& path, const QString& section) override {
    QSettings settings(KeyName(root, path), QSettings::NativeFormat);
    return settings.childGroups().contains(SectionName(section), Qt::CaseInsensitive);
  }
  std::optional<QString> Read(TRoot root, const QString& path, const QString& section,
                              const QString& name) override {
    QSettings settings(KeyName(root, path), QSettings::NativeFormat);
    const QString key = SectionName(section) + u'/' + name;
    if (settings.status() != QSettings::NoError || !settings.contains(key)) return std::nullopt;
    return settings.value(key).toString();
  }
  void Write(TRoot root, const QString& path, const QString& section, const QString& name,
             const QString& value) override {
    QSettings settings(KeyName(root, path), QSettings::NativeFormat);
    settings.setValue(SectionName(section) + u'/' + name, value);
  }

 private:
  static QString KeyName(TRoot root, const QString& path) {
    // Example: current user with path "SOFTWARE\A\\B\" gives "HKEY_CURRENT_USER\SOFTWARE\A\B"; any
    // other root maps to the local machine.
    return (root == rHKEY_CURRENT_USER ? u"HKEY_CURRENT_USER\\"_s : u"HKEY_LOCAL_MACHINE\\"_s) +
           PathParts(path).join(u'\\');
  }
};

#else

// A path that maps to no file name makes reads return nullopt and KeyExists false, and makes
// writes do nothing.
class TIniBackend final : public TSettingsBackend {
 public:
  bool KeyExists(TRoot root, const QString& path, const QString& section) override {
    TIniSettingsFile* file = Open(root, path);
    if (!file) return false;
    if (SectionName(section).isEmpty()) return file->IsReadable();
    return file->SectionExists(SectionName(section));
  }
  std::optional<QString> Read(TRoot root, const QString& path, const QString& section,
                              const QString& name) override {
    TIniSettingsFile* file = Open(root, path);
    return file ? file->ReadValue(SectionName(section), name) : std::nullopt;
  }
  void Write(TRoot root, const QString& path, const QString& section, const QString& name,
             const QString& value) override {
    if (TIniSettingsFile* file = Open(root, path)) {
      file->SetValue(SectionName(section), name, value);
      // Outside an update each write is saved at once; inside one, the change waits in the cached
      // file for EndUpdate.
      if (m_updates == 0) file->Save();
    }
  }
  void BeginUpdate() override { ++m_updates; }
  void EndUpdate() override {
    // An EndUpdate without a BeginUpdate is ignored, and an inner one only counts down. Begin,
    // Begin, End, End saves once, at the second End.
    if (m_updates == 0 || --m_updates > 0) return;
    for (auto& [name, file] : m_files) file.Save();
    m_files.clear();
  }

 private:
  // The file of a key, read afresh for every operation outside an update so that
  // changes by other programs are seen; kept for the length of an update.
  TIniSettingsFile* Open(TRoot root, const QString& path) {
    const QString fileName = TSettingsStore::IniFileName(root, path);
    if (fileName.isEmpty()) return nullptr;
    // Clearing here ends the life of the pointer from an earlier Open, so callers use the pointer
    // only until their next Open.
    if (m_updates == 0) m_files.clear();
    auto it = m_files.find(fileName);
    // Entries are keyed by file name, so "SOFTWARE\A" and "A", which name the same file, share one
    // entry during an update.
    if (it == m_files.end()) it = m_files.emplace(fileName, TIniSettingsFile(fileName)).first;
    return &it->second;
  }

  int m_updates = 0;
  std::map<QString, TIniSettingsFile> m_files;
};

#endif

std::int32_t Limit(std::int32_t value, std::int32_t maxValue, std::int32_t minValue) {
  // The minimum first, then the maximum: a minimum above the maximum yields the maximum.
  if (value < minValue) value = minValue;
  if (value > maxValue) value = maxValue;
  return value;
}

}  // namespace

TSettingsStore::TSettingsStore()
#ifdef Q_OS_WIN
    : m_Registry(std::make_unique<TRegistryBackend>())
#else
    : m_Registry(std::make_unique<TIniBackend>())
#endif
{
}

TSettingsStore::~TSettingsStore() = default;

QString TSettingsStore::IniFileName(TRoot root, const QString& path) {
  QStringList parts = PathParts(path);
  // A leading SOFTWARE level, in any case, is dropped; a path of "SOFTWARE" alone therefore leaves
  // no parts and gets no file.
  if (!parts.isEmpty() && parts.constFirst().compare(u"SOFTWARE"_s, Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  // An empty path, or any level equal to "." or "..", gives an empty name, which the INI backend
  // treats as having no file.
  if (parts.isEmpty() || parts.contains(u".."_s) || parts.contains(u"."_s)) return {};

  QString base;
  if (root == rHKEY_CURRENT_USER) {
    base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + u"/.config"_s;
  } else {
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    // For the local machine, only the first directory in XDG_CONFIG_DIRS is used, or /etc/xdg when
    // that list is empty.
    base = dirs.isEmpty() ? u"/etc/xdg"_s : dirs.constFirst();
  }
  // Example: current user, path "SOFTWARE\A\B", XDG_CONFIG_HOME unset and home /home/u give
  // /home/u/.config/A/B.ini.
  return base + u'/' + parts.join(u'/') + u".ini"_s;
}

std::optional<std::int32_t> TSettingsStore::ParseInteger(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  // A sign is consumed; empty text, or text that is only a sign, fails at the next check.
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i >= text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    // The bound is one above the int32 maximum so that "-2147483648" still reads; the check after
    // each digit keeps the 64-bit value from growing past it.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // "2147483648" passes the loop but is refused here, while its negation is the int32 minimum and
  // passes. "-0" gives 0.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<QString> TSettingsStore::ReadText(const QString& section, const QString& name) const {
  return m_Registry->Read(m_Root, m_Path, section, name);
}

bool TSettingsStore::ReadBoolean(const QString& section, const QString& name, bool defaultValue) const {
  const std::optional<QString> text = ReadText(section, name);
  if (!text) return defaultValue;
  const std::optional<std::int32_t> value = ParseInteger(*text);
  // Any value above zero is true: "2" is true, "0" and "-1" are false, and non-integer text gives
  // the default.
  return value ? *value > 0 : defaultValue;
}

std::int32_t TSettingsStore::ReadInteger(const QString& section, const QString& name,
                                         std::int32_t defaultValue) const {
  const std::optional<QString> text = ReadText(section, name);
  if (!text) return defaultValue;
  // A missing value, or text outside the integer rule such as "3000000000" or "1.5", gives the
  // default.
  return ParseInteger(*text).value_or(defaultValue);
}

std::int32_t TSettingsStore::ReadInteger(const QString& section, const QString& name, std::int32_t maxValue,
                                         std::int32_t minValue, std::int32_t defaultValue) const {
  // The default is clamped too: a default of 50 with range 0 to 10 reads as 10.
  return Limit(ReadInteger(section, name, defaultValue), maxValue, minValue);
}

QString TSettingsStore::ReadIntegerAsString(const QString& section, const QString& name,
                                            std::int32_t maxValue, std::int32_t minValue,
                                            std::int32_t defaultValue) const {
  return QString::number(ReadInteger(section, name, maxValue, minValue, defaultValue));
}

QString TSettingsStore::ReadString(const QString& section, const QString& name,
                                   const QString& defaultValue) const {
  return ReadText(section, name).value_or(defaultValue);
}

bool TSettingsStore::ValueExists(const QString& section, const QString& name) const {
  return ReadText(section, name).has_value();
}

void TSettingsStore::WriteBoolean(const QString& section, const QString& name, bool value) {
  WriteString(section, name, value ? u"1"_s : u"0"_s);
}

void TSettingsStore::WriteInteger(const QString& section, const QString& name, std::int32_t value) {
  WriteString(section, name, QString::number(value));
}

void TSettingsStore::WriteInteger(const QString& section, const QString& name, std::int32_t maxValue,
                                  std::int32_t minValue, std::int32_t value) {
  WriteInteger(section, name, Limit(value, maxValue, minValue));
}

void TSettingsStore::WriteIntegerAsString(const QString& section, const QString& name, std::int32_t maxValue,
                                          std::int32_t minValue, const QString& text) {
  // Text that is not a plain integer writes nothing and leaves any stored value as it was.
  if (const std::optional<std::int32_t> value = ParseInteger(text))
    WriteInteger(section, name, maxValue, minValue, *value);
}

void TSettingsStore::WriteString(const QString& section, const QString& name, const QString& text) {
  m_Registry->Write(m_Root, m_Path, section, name, text);
}

bool TSettingsStore::ReadBoolean(const QString& section, const TKeyValueSettings_Boolean& setting) const {
  return ReadBoolean(section, setting.KeyName, setting.DefaultValue);
}

std::int32_t TSettingsStore::ReadInteger(const QString& section,
                                         const TKeyValueSettings_Integer& setting) const {
  return ReadInteger(section, setting.KeyName, setting.MaxValue, setting.MinValue, setting.DefaultValue);
}

QString TSettingsStore::ReadIntegerAsString(const QString& section,
                                            const TKeyValueSettings_Integer& setting) const {
  return ReadIntegerAsString(section, setting.KeyName, setting.MaxValue, setting.MinValue,
                             setting.DefaultValue);
}

QString TSettingsStore::ReadString(const QString& section, const TKeyValueSettings_String& setting) const {
  return ReadString(section, setting.KeyName, setting.DefaultValue);
}

void TSettingsStore::WriteBoolean(const QString& section, const TKeyValueSettings_Boolean& setting,
                                  bool value) {
  WriteBoolean(section, setting.KeyName, value);
}

void TSettingsStore::WriteInteger(const QString& section, const TKeyValueSettings_Integer& setting,
                                  std::int32_t value) {
  WriteInteger(section, setting.KeyName, setting.MaxValue, setting.MinValue, value);
}

void TSettingsStore::WriteIntegerAsString(const QString& section, const TKeyValueSettings_Integer& setting,
                                          const QString& text) {
  WriteIntegerAsString(section, setting.KeyName, setting.MaxValue, setting.MinValue, text);
}

void TSettingsStore::WriteString(const QString& section, const TKeyValueSettings_String& setting,
                                 const QString& text) {
  WriteString(section, setting.KeyName, text);
}

bool TSettingsStore::Open() {
  // This checks the store's own section, whereas reads and writes use the section passed to each
  // call.
  return m_Registry->KeyExists(m_Root, m_Path, m_Section);
}

// Every operation opens and closes its key itself, so there is nothing left open here.
void TSettingsStore::Close() {}
