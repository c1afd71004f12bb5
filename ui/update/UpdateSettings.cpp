/*
 * Maps TUpdateSettings to and from the text values of a TUpdateValueStore. It also provides an
 * INI-backed store that puts every name under "UPDATE/", so all values sit in one section.
 * LoadUpdateSettings reads each value with its default and rejects malformed ones.
 * StoreUpdateSettings writes back only the values a person edits; the feed address is never
 * written.
 */
#include "ui/update/UpdateSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kCheck = u"CHECK"_s;
const QString kFeedUrl = u"FEEDURL"_s;
const QString kUseProxy = u"PROXY"_s;
const QString kProxyHost = u"PROXYHOST"_s;
const QString kProxyPort = u"PROXYPORT"_s;
const QString kProxyUser = u"PROXYUSER"_s;

// Each instance opens the INI file in the user's generic configuration folder when it is
// constructed.
class TIniUpdateValueStore final : public TUpdateValueStore {
 public:
  TIniUpdateValueStore()
      : m_settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       u"/CORVANE/KTRV32M_US/SETUP.ini"_s,
                   QSettings::IniFormat) {}

  QString ReadString(const QString& name, const QString& defaultValue) const override {
    const QVariant value = m_settings.value(Key(name));
    // Only an absent key yields the default. A stored empty string is valid and comes back as
    // empty.
    return value.isValid() ? value.toString() : defaultValue;
  }

  void WriteString(const QString& name, const QString& value) override {
    m_settings.setValue(Key(name), value);
    // Syncing after every write puts each value on disk at once, instead of when the store is
    // destroyed.
    m_settings.sync();
  }

 private:
  static QString Key(const QString& name) { return u"UPDATE/"_s + name; }
  QSettings m_settings;
};

// Booleans are stored as the settings store does: an integer above 0 is true.
bool ReadBool(const TUpdateValueStore& store, const QString& name, bool defaultValue) {
  bool ok = false;
  // For example, "1" or "2" read as true and "0" or "-1" as false. An empty string or "yes" is not
  // a number and yields the default.
  const int value = store.ReadString(name, QString()).trimmed().toInt(&ok);
  return ok ? value > 0 : defaultValue;
}

QString BoolText(bool value) {
  // This writes exactly what ReadBool reads back: "1" is above 0 and "0" is not.
  return value ? u"1"_s : u"0"_s;
}

}  // namespace

std::unique_ptr<TUpdateValueStore> CreateIniUpdateValueStore() {
  return std::make_unique<TIniUpdateValueStore>();
}

QString DefaultUpdateFeedUrl() {
  // The maker's update address is not known yet; a reserved name never reaches anybody.
  return u"https://updates.corvane.example/wattlore/update.json"_s;
}

TUpdateSettings LoadUpdateSettings(const TUpdateValueStore& store) {
  TUpdateSettings settings;
  settings.CheckForUpdates = ReadBool(store, kCheck, settings.CheckForUpdates);
  settings.FeedUrl = store.ReadString(kFeedUrl, QString()).trimmed();
  // A stored address that is empty or only whitespace falls back to the default.
  if (settings.FeedUrl.isEmpty()) settings.FeedUrl = DefaultUpdateFeedUrl();
  settings.UseProxy = ReadBool(store, kUseProxy, settings.UseProxy);
  settings.ProxyHost = store.ReadString(kProxyHost, QString()).trimmed();
  bool ok = false;
  const int port = store.ReadString(kProxyPort, QString()).trimmed().toInt(&ok);
  // For example, "70000", "0" or "abc" leave the default port 8080 in place.
  if (ok && port >= 1 && port <= 65535) settings.ProxyPort = port;
  // Unlike the host, the user name is not trimmed, so surrounding spaces are kept.
  settings.ProxyUser = store.ReadString(kProxyUser, QString());
  return settings;
}

void StoreUpdateSettings(TUpdateValueStore& store, const TUpdateSettings& settings) {
  store.WriteString(kCheck, BoolText(settings.CheckForUpdates));
  store.WriteString(kUseProxy, BoolText(settings.UseProxy));
  store.WriteString(kProxyHost, settings.ProxyHost);
  store.WriteString(kProxyPort, QString::number(settings.ProxyPort));
  store.WriteString(kProxyUser, settings.ProxyUser);
}
