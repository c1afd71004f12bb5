#include "ui/common/ProjectCommands.h"

#include "ui/common/Branding.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct TCommandText {
  TProjectCommand Command;
  const char16_t* Text;
  const char16_t* OwnKey;
  QKeySequence::StandardKey Standard;
  const char16_t* Icon;
};

constexpr TCommandText Commands[] = {
    {TProjectCommand::NewProject, u"&New Project", u"Ctrl+N", QKeySequence::New, u"new_project.svg"},
    {TProjectCommand::ActiveProject, u"&Active Project", u"Ctrl+A", QKeySequence::UnknownKey,
     u"active_project.svg"},
    {TProjectCommand::OpenProject, u"&Open Project", u"Ctrl+O", QKeySequence::Open, u"open_project.svg"},
    {TProjectCommand::SaveProjectAs, u"Save Project &As...", u"F3; Ctrl+Shift+S", QKeySequence::SaveAs, u""},
    {TProjectCommand::SaveProject, u"&Save Project", u"F2", QKeySequence::Save, u""},
    {TProjectCommand::CloseProject, u"&Close Project", u"Ctrl+W", QKeySequence::Close, u""},
    {TProjectCommand::ImportSystems, u"&Import Systems...", u"", QKeySequence::UnknownKey, u""},
    {TProjectCommand::ExportSystems, u"&Export Systems...", u"", QKeySequence::UnknownKey, u""},
    {TProjectCommand::ProgramSetup, u"Program Set&up", u"F5", QKeySequence::UnknownKey, u""},
    {TProjectCommand::HelpContents, u"&Contents and Index", u"F1", QKeySequence::HelpContents, u""},
    {TProjectCommand::Exit, u"E&xit Program", u"Alt+X", QKeySequence::Quit, u""},
};

// The keys of a command: its `own` keys, then the platform's `standard` keys.
QList<QKeySequence> WithStandardKeys(const QList<QKeySequence>& own, QKeySequence::StandardKey standard) {
  QList<QKeySequence> keys;
  for (const QKeySequence& key : own)
    if (!key.isEmpty() && !keys.contains(key)) keys << key;
  for (const QKeySequence& key : QKeySequence::keyBindings(standard))
    if (!keys.contains(key)) keys << key;
  return keys;
}

}  // namespace

QAction* AddProjectCommand(QMenu& menu, TProjectCommand command) {
  const auto* entry = std::find_if(std::begin(Commands), std::end(Commands),
                                   [command](const TCommandText& c) { return c.Command == command; });
  QAction* action = menu.addAction(QString::fromUtf16(entry->Text));
  action->setShortcuts(
      WithStandardKeys(QKeySequence::listFromString(QString::fromUtf16(entry->OwnKey)), entry->Standard));
  const QString icon = QString::fromUtf16(entry->Icon);
  if (!icon.isEmpty()) action->setIcon(ResourceIcon(icon));
  return action;
}
