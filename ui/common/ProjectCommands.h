#pragma once
// The project commands that the main window's menu and the wizard's menu both offer, with
// their texts and keys: the program's own key first (the menu shows it), then the
// platform's standard keys for the same command. Both windows take them from here, so a
// command reads and answers the same wherever the person is.

class QAction;
class QMenu;

enum class TProjectCommand {
  NewProject,
  ActiveProject,
  OpenProject,
  SaveProjectAs,
  SaveProject,
  CloseProject,
  ImportSystems,
  ExportSystems,
  ProgramSetup,
  HelpContents,
  Exit,
};

// Adds the command to `menu` with its text and keys and returns its action (owned by the
// menu); the caller connects it.
QAction* AddProjectCommand(QMenu& menu, TProjectCommand command);
