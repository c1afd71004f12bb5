#pragma once
// The automatic update's own settings: whether to check at start-up, where the feed is,
// and the proxy server. They live in section UPDATE of the program's settings, every
// value as text. The proxy password is never stored (see TProxyPasswordCache).

#include <QString>

#include <memory>

// Reads and writes single text values of the update's section. Kept this small so that
// the INI file below can be replaced by the program's settings store without touching
// the rest of the update code.
class TUpdateValueStore {
 public:
  virtual ~TUpdateValueStore() = default;
  virtual QString ReadString(const QString& name, const QString& defaultValue) const = 0;
  virtual void WriteString(const QString& name, const QString& value) = 0;
};

// The settings INI file of the program (SETUP.ini below CORVANE/KTRV32M_US in the user's
// configuration folder), section UPDATE.
std::unique_ptr<TUpdateValueStore> CreateIniUpdateValueStore();

struct TUpdateSettings {
  bool CheckForUpdates = true;  // check at start-up ("Check for updates")
  QString FeedUrl;              // the stored address, else the default one
  bool UseProxy = false;
  QString ProxyHost;
  int ProxyPort = 8080;
  QString ProxyUser;
};

// The feed address used when none is stored.
QString DefaultUpdateFeedUrl();

// Every value read with its default; a port that is not a number from 1 to 65535 reads
// as the default port.
TUpdateSettings LoadUpdateSettings(const TUpdateValueStore& store);
// Writes the values a person edits. The feed address is only read: it is set by whoever
// installs the program, and a default that is never written can change with a version.
void StoreUpdateSettings(TUpdateValueStore& store, const TUpdateSettings& settings);
