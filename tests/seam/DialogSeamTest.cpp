#include "seam/DialogSeam.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DialogSeam, ScriptedSeamRecordsMessagesAndAnswersInOrder) {
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  seam.QueueAnswer(TMsgResult::mrNo);
  EXPECT_EQ(Dialogs().ShowMessage(u"Save active project?"_s, TMsgKind::Confirmation, mbYesNoCancel),
            TMsgResult::mrNo);
  // An empty script answers OK where the box has OK.
  EXPECT_EQ(Dialogs().ShowMessage(u"File Error."_s, TMsgKind::Warning, mbOK), TMsgResult::mrOk);
  EXPECT_EQ(seam.MessageTexts(), (QStringList{u"Save active project?"_s, u"File Error."_s}));
  EXPECT_FALSE(Dialogs().GetOpenFileName({}).Accepted);
}

TEST(DialogSeam, QuietSeamIsRestoredAfterScope) {
  {
    TScriptedDialogSeam seam;
    TDialogSeamScope scope(seam);
  }
  EXPECT_EQ(Dialogs().ShowMessage(u"x"_s, TMsgKind::Error, mbOK), TMsgResult::mrNone);
}

TEST(DialogSeam, FilterConversion) {
  EXPECT_EQ(ToQtFileFilter(u"Project Files|*.KTRVProj|All Files|*.*"_s),
            u"Project Files (*.KTRVProj);;All Files (*.*)"_s);
  EXPECT_EQ(ToQtFileFilter(u"Pictures|*.bmp;*.jpg"_s), u"Pictures (*.bmp *.jpg)"_s);
  EXPECT_EQ(ToQtFileFilter(u"Images (*.png)"_s), u"Images (*.png)"_s);
  // A description that names its patterns shows them once.
  EXPECT_EQ(ToQtFileFilter(u"Motor Energy Files (*.KTRVProj)|*.KTRVProj|"_s),
            u"Motor Energy Files (*.KTRVProj)"_s);
  EXPECT_EQ(ToQtFileFilter(u"Adobe PDF Files (*.pdf)|*.pdf|"_s), u"Adobe PDF Files (*.pdf)"_s);
  // ... also when it names them with blanks, as the report export's filters do.
  EXPECT_EQ(ToQtFileFilter(u"HTML File (*.html *.htm)|*.html;*.htm"_s), u"HTML File (*.html *.htm)"_s);
  EXPECT_EQ(ToQtFileFilter(u"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|All (*.*)|*.*|"_s),
            u"Pictures (*.bmp *.jpg);;All (*.*)"_s);
}
