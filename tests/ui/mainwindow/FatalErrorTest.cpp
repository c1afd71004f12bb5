// An error nobody handled ends the program after its message; the model's file errors and
// the programming errors reach the person through the dialogs.
#include "ui/app/FatalErrors.h"

#include "model/EnergyHelper.h"
#include "seam/ProgramErrors.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(FatalErrorTest, UnhandledErrorShowsItsMessageThenEndsTheProgram) {
  TScriptedDialogSeam dialogs;
  TDialogSeamScope scope(dialogs);
  int ended = 0;
  const TTerminator previous = InstallTerminator([&ended] { ++ended; });

  HandleApplicationException(std::make_exception_ptr(std::runtime_error("Access violation")));
  ASSERT_EQ(dialogs.Messages().size(), 1);
  EXPECT_EQ(dialogs.Messages().at(0).Text, u"Exception Error: Access violation; Program Aborted."_s);
  EXPECT_EQ(dialogs.Messages().at(0).Kind, TMsgKind::Error);
  EXPECT_EQ(dialogs.Messages().at(0).Buttons, mbOK);
  EXPECT_EQ(ended, 1);

  RouteFileErrorsToDialogs();
  RouteProgramErrorsToDialogs();
  EXPECT_TRUE(ShowFileError(true));
  ReportProgramError(u"Default.NewPrm(): Invalid Parameter; Num = 12"_s);
  EXPECT_EQ(dialogs.MessageTexts().mid(1),
            (QStringList{u"File Error."_s, u"Default.NewPrm(): Invalid Parameter; Num = 12"_s}));
  EXPECT_EQ(dialogs.Messages().at(1).Kind, TMsgKind::Warning);
  EXPECT_EQ(ended, 2);
  InstallTerminator(previous);
}
