/*
 * Tests PrivateTemporaryFolderIn, which returns a folder under a base path named wattlore- plus
 * the user id. The folder is created on the first call, found again on the next, and has no group
 * or other permission bits. If that name has been opened to others or replaced by a symbolic link,
 * the function returns a different owner-only folder.
 */
#include "data/PrivateTemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>

namespace {

// True only for a real directory, not a link to one, whose group and other read, write and execute
// bits are all clear.
bool OwnerOnly(const QString& folder) {
  const QFileInfo info(folder);
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  return info.isDir() && !info.isSymLink() && (info.permissions() & others) == 0;
}

}  // namespace

TEST(PrivateTemporaryFolder, IsOneOwnerOnlyFolderPerUserAndSurvivesASquattedName) {
  QTemporaryDir base;
  const QString expected = base.path() + QStringLiteral("/wattlore-") + QString::number(::getuid());

  // Created on first use, found again on the next.
  EXPECT_EQ(PrivateTemporaryFolderIn(base.path() + QStringLiteral("/")), expected);
  // The same base given without the trailing slash must yield the identical path.
  EXPECT_EQ(PrivateTemporaryFolderIn(base.path()), expected);
  EXPECT_TRUE(OwnerOnly(expected));

  // Someone left the name open to others, or planted a link in its place: another folder.
  QFile::setPermissions(expected, QFileInfo(expected).permissions() | QFileDevice::WriteOther);
  // Write access for others alone must be enough to make the function refuse the existing folder.
  const QString replacement = PrivateTemporaryFolderIn(base.path());
  EXPECT_NE(replacement, expected);
  EXPECT_TRUE(OwnerOnly(replacement));

  // The expected name is removed and recreated as a link to a real directory, so being a link is
  // the only reason left to refuse it.
  QTemporaryDir other;
  QDir(expected).removeRecursively();
  ASSERT_TRUE(QFile::link(other.path(), expected));
  const QString notTheLink = PrivateTemporaryFolderIn(base.path());
  EXPECT_NE(notTheLink, expected);
  EXPECT_TRUE(OwnerOnly(notTheLink));
}
#endif
