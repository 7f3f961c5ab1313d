// The Calculate Resistances command of a lattice project window: every panel of "LATTICE PANEL
// GEOMETRY" with its leg, diagonal, horizontal, internal bracing and gusset, computed by the member
// resistance driver into the calculated resistance table, the results file of the workspace folder
// and the window's resistance records.
#pragma once

#include <string>

class frmPelmora;
class clsResistValuesCollect;
class dlgResisProgress;

// What the command asks of the subsystems around it.
class ResistanceCommandServices {
public:
  virtual ~ResistanceCommandServices() = default;
  // The project's data check with its logs written and its messages shown; true when valid.
  virtual bool CheckAllTbls(frmPelmora& win) = 0;
  // The main window's error list from the check's log.
  virtual void DisplayErrors(frmPelmora& win) = 0;
  // The closing data check, without its confirmation message.
  virtual void ShowErrors(frmPelmora& win) = 0;
  // The messages window, loaded when it is not, shown modeless behind the main window.
  virtual dlgResisProgress& ShowProgressDialog() = 0;
  virtual void UnloadProgressDialog() = 0;
  virtual std::string WorkspaceFolder() const = 0;
  // The project window's caption: the project name, or "Project " and a number when not saved.
  virtual std::string Caption(const frmPelmora& win) const = 0;
  // The window's resistance records, emptied at every run.
  virtual clsResistValuesCollect& Resistances(frmPelmora& win) = 0;
};

void CalculateResistances(frmPelmora& win, ResistanceCommandServices& services);
