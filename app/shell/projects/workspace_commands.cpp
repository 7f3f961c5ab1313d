/*
 * Shows the project manager dialog and turns what it leaves behind (a tag, a selected project, a
 * close-all flag) into calls on the host's callbacks. ShowProjectManager does this for
 * OpenCurWorkspace, ShowWorkspaceManager and NewProject. The shared CurWorkSpace ties the steps
 * together: the dialog may change it, so windows are closed under the old value before a project
 * is opened under the new one. A step whose callback is unset is skipped.
 */
#include "workspace_commands.h"

#include "project_names.h"
#include "vb_rules.h"

WorkspaceCommands::WorkspaceCommands(ProjectManagerContext context, WorkspaceCommandsHost host)
    : context_(std::move(context)), host_(std::move(host)) {}

void WorkspaceCommands::OpenCurWorkspace() {
  if (ShowProjectManager(context_.CurWorkSpace)) context_.prompter.tell(lastError_);
}

bool WorkspaceCommands::ShowWorkspaceManager() {
  // The error flag is dropped here; the description stays in lastError_ until the next showing
  // clears it.
  ShowProjectManager(context_.CurWorkSpace);
  return false;
}

bool WorkspaceCommands::ShowProjectManager(std::string& workspace) {
  lastError_.clear();
  try {
    // Copied before the dialog runs, since the dialog can change CurWorkSpace.
    const std::string previous = context_.CurWorkSpace;
    std::int32_t tag = 0;
    std::string name;
    std::int32_t kind = 0;
    bool closeAll = false;
    {
      dlgProjectManager dlg(context_, ManagerServices);
      dlg.Load();
      dlg.LoadPrjLst(workspace);
      if (!dlg.lstProjects.Items.empty()) dlg.SelectItem(0);
      dlg.SetLabelCaption(dlg.lblWorkSpName, workspace);
      if (host_.ShowModal) host_.ShowModal(dlg);
      // Text without a leading number counts as 0, which matches neither answer below, so no
      // project opens.
      tag = VB::CLng(VB::Int(VB::Val(dlg.Tag)));
      if (const ProjectListItem* item = dlg.SelectedItem()) {
        name = item->Text;
        const std::int16_t byText = MRegistry::EditionModeFromTitle(item->KindText());
        kind = byText == 1 || byText == 2 ? byText : 0;
      }
      closeAll = dlg.CloseAllProjects;
      dlg.Unload();
    }
    if (closeAll) {
      // The windows close (and offer to save) against the workspace they belong to.
      const std::string chosen = context_.CurWorkSpace;
      context_.CurWorkSpace = previous;
      CloseCurWorkspace();
      context_.CurWorkSpace = chosen;
    }
    if (tag == 1 && !name.empty()) {
      const auto activate = [this](frmPelmora& win) {
        if (host_.ActivateProjectWindow) host_.ActivateProjectWindow(win);
      };
      if (MRegistry::FindOpenPrjForm(context_.open, name, activate) < 0 && host_.OpenPrj)
        host_.OpenPrj(false, context_.CurWorkSpace + "/" + MRegistry::PrjFileName(context_.prompter, name, kind), kind);
    } else if (tag == 2 && host_.OpenPrj) {
      host_.OpenPrj(true, "", context_.setup.EditionMode);
    }
  } catch (const VB::Error& e) {
    lastError_ = e.description();
    return true;
  } catch (const std::exception& e) {
    lastError_ = e.what();
    return true;
  }
  return false;
}

bool WorkspaceCommands::CloseAllPrjWindows() {
  bool result = true;
  // No count equals -1, so the first round always gets its try. With 3 windows of which the second
  // refuses, the count goes 3, 2, 2: result turns false, and the next round stops because the
  // count still equals previous.
  std::int32_t previous = -1;
  while (host_.ActiveProject && host_.UnloadProjectWindow) {
    frmPelmora* win = host_.ActiveProject();
    if (!win || context_.open.OpenPrjCount == previous) break;
    previous = context_.open.OpenPrjCount;
    host_.UnloadProjectWindow(*win);
    result = context_.open.OpenPrjCount != previous;
  }
  return result;
}

void WorkspaceCommands::NewProject() {
  if (context_.CurWorkSpace.empty()) ShowProjectManager(context_.CurWorkSpace);
  else if (host_.OpenPrj) host_.OpenPrj(true, "", context_.setup.EditionMode);
}

std::optional<StandardFlag> ShowStandardFlag(std::string_view prjStandard) {
  if (prjStandard == "H" || prjStandard == "U" || prjStandard == "G") return StandardFlag{1, "imgUSA"};
  if (prjStandard == "C18" || prjStandard == "C12" || prjStandard == "C") return StandardFlag{2, "imgCAN"};
  if (prjStandard == "A1170" || prjStandard == "A") return StandardFlag{3, "imgAUS"};
  if (prjStandard == "I") return StandardFlag{4, "imgIND"};
  return std::nullopt;
}
