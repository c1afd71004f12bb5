#include "data/IniSettingsFile.h"
#include "data/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kSetupPath = u"SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP"_s;

// Each test gets its own configuration folder, so stored values never leak between tests.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_config.isValid());
    m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_store.SetPath(kSetupPath);
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

  QString IniFile() const { return m_config.path() + u"/CORVANE/KTRV32M_US/SETUP.ini"_s; }
  void WriteIni(const QByteArray& content) const {
    QDir().mkpath(m_config.path() + u"/CORVANE/KTRV32M_US"_s);
    QFile file(IniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray ReadIni() const {
    QFile file(IniFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir m_config;
  QByteArray m_previous;
  TSettingsStore m_store;
};

TEST_F(SettingsStoreTest, WritesTheProgramKeyAsOneIniFileWithSections) {
  m_store.WriteBoolean(u"PROGRAM"_s, u"L1"_s, true);
  m_store.WriteInteger(u"PROGRAM"_s, u"CS"_s, 2);
  m_store.WriteString(u"USER"_s, u"PREP"_s, u"Line 1\nLine 2\\x"_s);
  EXPECT_EQ(ReadIni(), "[PROGRAM]\nL1=1\nCS=2\n\n[USER]\nPREP=Line 1\\nLine 2\\\\x\n");
  EXPECT_EQ(m_store.ReadString(u"USER"_s, u"PREP"_s, {}), u"Line 1\nLine 2\\x"_s);
  EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, u"CS"_s, 1), 2);
}

TEST_F(SettingsStoreTest, ReadsTextWithTheIntegerAndBooleanRules) {
  struct Case {
    QString stored;
    bool boolean;  // read with default true
    int integer;   // read with default 42
  };
  const Case cases[] = {
      {u"2"_s, true, 2},           {u"-1"_s, false, -1},
      {u"0"_s, false, 0},          {u"yes"_s, true, 42},
      {u"12a"_s, true, 42},        {u" 1"_s, true, 42},
      {u"+7"_s, true, 7},          {u""_s, true, 42},
      {u"2147483648"_s, true, 42}, {u"-2147483648"_s, false, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    m_store.WriteString(u"PROGRAM"_s, u"V"_s, c.stored);
    EXPECT_EQ(m_store.ReadBoolean(u"PROGRAM"_s, u"V"_s, true), c.boolean) << c.stored.toStdString();
    EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, u"V"_s, 42), c.integer) << c.stored.toStdString();
  }
}

TEST_F(SettingsStoreTest, LimitsApplyTheMinimumFirstThenTheMaximum) {
  const TKeyValueSettings_Integer setting{3, 1, 5, u"N"_s};
  m_store.WriteString(u"PROGRAM"_s, u"N"_s, u"9"_s);
  EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, setting), 5);
  m_store.WriteString(u"PROGRAM"_s, u"N"_s, u"0"_s);
  EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, setting), 1);
  EXPECT_EQ(m_store.ReadIntegerAsString(u"PROGRAM"_s, u"N"_s, 5, 1, 3), u"1"_s);
  // A minimum above the maximum yields the maximum.
  EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, u"N"_s, 2, 4, 3), 2);

  m_store.WriteInteger(u"PROGRAM"_s, setting, 99);
  EXPECT_EQ(m_store.ReadString(u"PROGRAM"_s, u"N"_s, {}), u"5"_s);
  m_store.WriteIntegerAsString(u"PROGRAM"_s, setting, u"-4"_s);
  EXPECT_EQ(m_store.ReadString(u"PROGRAM"_s, u"N"_s, {}), u"1"_s);
  m_store.WriteIntegerAsString(u"PROGRAM"_s, setting, u"four"_s);
  EXPECT_EQ(m_store.ReadString(u"PROGRAM"_s, u"N"_s, {}), u"1"_s);
}

TEST_F(SettingsStoreTest, MissingValuesGiveTheDefaultAndRecordsMatchThePlainForms) {
  EXPECT_FALSE(QFile::exists(IniFile()));
  EXPECT_EQ(m_store.ReadString(u"PROGRAM"_s, u"CC"_s, u"-"_s), u"-"_s);
  EXPECT_TRUE(m_store.ReadBoolean(u"PROGRAM"_s, TKeyValueSettings_Boolean{true, u"L1"_s}));
  EXPECT_EQ(m_store.ReadString(u"EFF"_s, TKeyValueSettings_String{u"Custom 1"_s, u"CUSTOM1TITLE"_s}),
            u"Custom 1"_s);
  EXPECT_FALSE(QFile::exists(IniFile())) << "reading creates nothing";
  m_store.WriteBoolean(u"EFF"_s, TKeyValueSettings_Boolean{true, u"DAMPER"_s}, false);
  EXPECT_FALSE(m_store.ReadBoolean(u"EFF"_s, u"DAMPER"_s, true));
}

TEST_F(SettingsStoreTest, PathAndSectionSpellingsAddressTheSameKey) {
  m_store.WriteString(u"PRG\\"_s, u"A"_s, u"x"_s);
  TSettingsStore other;
  other.SetPath(kSetupPath + u"\\"_s);
  EXPECT_EQ(other.ReadString(u"PRG"_s, u"A"_s, {}), u"x"_s);
  EXPECT_EQ(other.ReadString(u"prg"_s, u"a"_s, {}), u"x"_s) << "names are matched without case";
  EXPECT_EQ(ReadIni(), "[PRG]\nA=x\n");

  other.SetSection(u"PRG"_s);
  EXPECT_TRUE(other.Open());
  other.SetSection(u"NOPE"_s);
  EXPECT_FALSE(other.Open());
  EXPECT_EQ(other.Root(), rHKEY_CURRENT_USER);
}

TEST_F(SettingsStoreTest, WritingCreatesTheMissingFolders) {
  TSettingsStore deep;
  deep.SetPath(u"SOFTWARE\\A\\B\\C"_s);
  deep.WriteString(u"S"_s, u"V"_s, u"1"_s);
  EXPECT_TRUE(QFile::exists(m_config.path() + u"/A/B/C.ini"_s));
  EXPECT_EQ(deep.ReadInteger(u"S"_s, u"V"_s, 0), 1);
}

TEST_F(SettingsStoreTest, ACorruptFileReadsAsDefaultsAndIsNeverOverwritten) {
  const QByteArray corrupt[] = {
      "[PROGRAM\nCS=2\n",
      "garbage line\n[PROGRAM]\nCS=2\n",
      QByteArray("[PROGRAM]\nCS=2\n\0\0", 18),
      "[PROGRAM]\nCS=2\n\xff\xfe\n",
      "CS=2\n",
      "[PROGRAM]\nCS=2\\q\n",
  };
  for (const QByteArray& content : corrupt) {
    WriteIni(content);
    EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, u"CS"_s, 1), 1) << content.constData();
    m_store.WriteInteger(u"PROGRAM"_s, u"CS"_s, 3);
    EXPECT_EQ(ReadIni(), content) << "left untouched";
  }
}

TEST_F(SettingsStoreTest, HandWrittenFilesWithCommentsAndCrLfAreRead) {
  WriteIni("; written by hand\r\n[ PROGRAM ]\r\nCS=2\r\n\r\n[EFF]\r\nCUSTOM1TITLE= a, b \r\n");
  EXPECT_EQ(m_store.ReadInteger(u"PROGRAM"_s, u"CS"_s, 1), 2);
  EXPECT_EQ(m_store.ReadString(u"EFF"_s, u"CUSTOM1TITLE"_s, {}), u" a, b "_s);
}

TEST(SettingsStoreFileName, FollowsXdgConfigHome) {
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/cfg");
  EXPECT_EQ(TSettingsStore::IniFileName(rHKEY_CURRENT_USER, kSetupPath),
            u"/cfg/CORVANE/KTRV32M_US/SETUP.ini"_s);
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TSettingsStore::IniFileName(rHKEY_CURRENT_USER, u"\\SOFTWARE\\X\\"_s),
            QDir::homePath() + u"/.config/X.ini"_s);
  EXPECT_TRUE(TSettingsStore::IniFileName(rHKEY_CURRENT_USER, u"SOFTWARE\\..\\X"_s).isEmpty());
  qputenv("XDG_CONFIG_HOME", previous);
}

}  // namespace

namespace {

TEST_F(SettingsStoreTest, AnUpdateStoresItsWritesAtTheEnd) {
  m_store.BeginUpdate();
  m_store.WriteString(u"PROGRAM"_s, u"CC"_s, u"CHF"_s);
  m_store.WriteInteger(u"PROGRAM"_s, u"CS"_s, 3);
  EXPECT_EQ(m_store.ReadString(u"PROGRAM"_s, u"CC"_s, {}), u"CHF"_s) << "reads see pending writes";
  EXPECT_FALSE(QFile::exists(IniFile()));
  m_store.EndUpdate();
  EXPECT_EQ(ReadIni(), "[PROGRAM]\nCC=CHF\nCS=3\n");
}

}  // namespace
