// The help component: a missing help file disables help silently, and a topic opens
// its ".htm" page of the help collection in the program's viewer.
#include "ui/help/HelpLauncher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef WATTLORE_HAVE_QTHELP
#include "ui/help/HelpViewer.h"
#endif

using namespace Qt::StringLiterals;

TEST(HelpTest, MissingHelpFileKeepsHelpQuietAndKeepsTheFileInUse) {
  THelpLauncher help;
  help.SetChmFile(u"KTRV32M_US_does_not_exist"_s);
  EXPECT_TRUE(help.ChmFile().isEmpty());
  EXPECT_EQ(help.HelpTopic(u"HLP_CONTENTS"_s), 0);
  EXPECT_EQ(help.Viewer(), nullptr);

#ifdef WATTLORE_HELP_COLLECTION
  help.SetChmFile(QStringLiteral(WATTLORE_HELP_COLLECTION));
  const QString inUse = help.ChmFile();
  ASSERT_FALSE(inUse.isEmpty());
  help.SetChmFile(u"/nowhere/KTRV32M_US"_s);
  EXPECT_EQ(help.ChmFile(), inUse) << "a missing file leaves the selected one in use";
#endif
}

#if defined(WATTLORE_HELP_COLLECTION) && defined(WATTLORE_HAVE_QTHELP)
TEST(HelpTest, EveryTopicTheProgramOpensIsAPageOfTheCollection) {
  THelpLauncher help;
  // Any extension of the name is replaced by the help file's own.
  QString name = QStringLiteral(WATTLORE_HELP_COLLECTION);
  name.replace(u".qhc"_s, u".chm"_s);
  help.SetChmFile(name);
  ASSERT_TRUE(help.ChmFile().endsWith(u"KTRV32M_US.qhc"_s));

  const QStringList topics = {u"HLP_CONTENTS"_s, u"contents"_s, u"NEW_PROJECT"_s, u"Step_1"_s,  u"Step_2"_s,
                              u"Step_3"_s,       u"Step_4"_s,   u"Step_5"_s,      u"FORMULAS"_s};
  for (const QString& topic : topics) {
    EXPECT_EQ(help.HelpTopic(topic), 1) << topic.toStdString();
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->CurrentPage().toString().endsWith(u'/' + topic + u".htm"_s))
        << help.Viewer()->CurrentPage().toString().toStdString();
    EXPECT_FALSE(help.Viewer()->CurrentTitle().isEmpty()) << topic.toStdString();
  }
  // A topic given with an extension opens the same ".htm" page; an unknown one nothing.
  EXPECT_EQ(help.HelpTopic(u"FORMULAS.html"_s), 1);
  EXPECT_TRUE(help.Viewer()->CurrentPage().toString().endsWith(u"/FORMULAS.htm"_s));
  EXPECT_EQ(help.HelpTopic(u"NO_SUCH_TOPIC"_s), 0);
}
#endif
