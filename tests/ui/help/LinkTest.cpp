// The hyperlink label: hover colour and cursor come and go exactly, and a click either
// opens the address or runs the form's handler, never both.
#include "ui/help/Launch.h"
#include "ui/help/LinkLabel.h"

#include <QEnterEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records the addresses that would be opened.
struct TRecordingLauncher {
  TRecordingLauncher() {
    previous = InstallAddressLauncher([this](const QString& address) {
      opened << address;
      return true;
    });
  }
  ~TRecordingLauncher() { InstallAddressLauncher(previous); }
  QStringList opened;
  TAddressLauncher previous;
};

void Hover(TLinkLabel& link) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(&link, &enter);
}

void Leave(TLinkLabel& link) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&link, &leave);
}

}  // namespace

TEST(LinkTest, HoverRestoresTheColourAndCursorTheFormLastSet) {
  TLinkLabel link(u"www"_s, nullptr);
  EXPECT_EQ(link.FontColor(), QColor(0, 0, 255));
  EXPECT_TRUE(link.font().underline());

  link.SetHoverColor(QColor(255, 128, 64));
  link.SetFontColor(QColor(Qt::darkGreen));  // changed by the form after creation
  link.setCursor(Qt::IBeamCursor);
  Hover(link);
  EXPECT_EQ(link.FontColor(), QColor(255, 128, 64));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  Hover(link);  // a second enter must not remember the hover colour as the normal one
  Leave(link);
  EXPECT_EQ(link.FontColor(), QColor(Qt::darkGreen));
  EXPECT_EQ(link.cursor().shape(), Qt::IBeamCursor);
}

TEST(LinkTest, ClickOpensTheAddressOrRunsTheFormsHandler) {
  TRecordingLauncher launcher;
  TLinkLabel link(u"Visit us"_s, nullptr);
  link.resize(80, 20);
  QSignalSpy clicked(&link, &TLinkLabel::clicked);

  QTest::mouseClick(&link, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_TRUE(launcher.opened.isEmpty());

  link.SetURL(u"https://www.corvane.example/wattlore"_s);
  QTest::mouseClick(&link, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1) << "a link with an address never runs the form's handler";
  EXPECT_EQ(launcher.opened, QStringList{u"https://www.corvane.example/wattlore"_s});
}

TEST(LinkTest, CalculatorIsTheFirstProgramOfTheListThatExists) {
  QTemporaryDir bin;
  const QByteArray oldPath = qgetenv("PATH");
  auto makeProgram = [&](const QString& name) {
    QFile file(bin.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  };
  qputenv("PATH", bin.path().toLocal8Bit());
  EXPECT_TRUE(FindCalculatorProgram().isEmpty());
  makeProgram(u"xcalc"_s);
  makeProgram(u"kcalc"_s);
  EXPECT_EQ(FindCalculatorProgram(), bin.filePath(u"kcalc"_s));
  qputenv("PATH", oldPath);
}
