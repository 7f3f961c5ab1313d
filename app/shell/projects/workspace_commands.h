// The main window's workspace commands: the project manager shown for the current workspace and
// its answer carried out (the projects of the workspace left behind closed, the chosen project
// opened or its window brought forward, or a new project started), every project window closed,
// and the flag picture of a project's design standard.
#pragma once

#include "project_manager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class frmPelmora;

// What the commands need of the main window.
struct WorkspaceCommandsHost {
  // Shows the dialog modally; it runs the dialog's Activate when it first shows.
  std::function<void(dlgProjectManager&)> ShowModal;
  // The active child window, and a window's own close (false when it stays open).
  std::function<frmPelmora*()> ActiveProject;
  std::function<bool(frmPelmora&)> UnloadProjectWindow;
  // Brings an open window forward, maximised and focused.
  std::function<void(frmPelmora&)> ActivateProjectWindow;
  // Opens the project file at path (a full path), or sets up a new project when NewPrj is set.
  std::function<void(bool NewPrj, const std::string& path, std::int32_t PrjType)> OpenPrj;
};

class WorkspaceCommands {
public:
  WorkspaceCommands(ProjectManagerContext context, WorkspaceCommandsHost host);

  // The project transfers handed to every dialog shown.
  ProjectManagerServices ManagerServices;

  // The first activation's manager; an error on the way is shown by its description alone.
  void OpenCurWorkspace();
  // The "Workspaces..." command; always false.
  bool ShowWorkspaceManager();
  // Shows the manager for the workspace (the callers pass CurWorkSpace itself) and acts on its
  // answer; true when an error stopped it.
  bool ShowProjectManager(std::string& workspace);
  // Closes the active project window until none is left or one stays open; true when the last
  // attempt closed a window or none was open.
  bool CloseAllPrjWindows();
  bool CloseCurWorkspace() { return CloseAllPrjWindows(); }
  // The New command: the manager while no workspace is current, else a new project at once.
  void NewProject();

  const std::string& LastError() const { return lastError_; }

private:
  ProjectManagerContext context_;
  WorkspaceCommandsHost host_;
  std::string lastError_;
};

// The flag image of a design standard in the project window's image list: its position from 1 and
// its key; nothing for a code without a flag (the picture then stays as it was).
struct StandardFlag {
  std::int16_t Index;
  std::string_view Key;
};
std::optional<StandardFlag> ShowStandardFlag(std::string_view prjStandard);
