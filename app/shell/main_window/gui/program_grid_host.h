// The grid editing's host of one project window: the real cell check, the comment dialog with
// the system dictionary's spelling check, the main window's database requests, help and status
// bar, and the window's grids on screen, whose events it routes to the grid editing, with the
// list button, the pick lists and the picture mark over them, the column notes' footer of a
// heading click, and the picture pickers that the selection handling shows over the main window.
// Kept apart from the project window's host, whose place type shares the grid editing's name.
#pragma once

#include "antenna_folders.h"
#include "database_lookups.h"
#include "shape_tables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CheckServices;
class QWidget;
class TableCommandHost;
struct PastedEntry;
class clsResistValuesCollect;
class Workbook;
class frmPelmora;
class frmPelmoraView;

class ProgramGridHost {
public:
  struct Parts {
    frmPelmora& win;
    TableCommandHost& commands;
    CheckServices& checks;
    QWidget* owner;  // of the modal dialogs
    // The main window's grid-menu requests "Add to Antenna DB" and "Add to Antenna Mount DB".
    bool& antennaRequest;
    bool& mountRequest;
    // The main window's "Pop-up Dialogs" setting.
    const bool& showPopUps;
    DatabaseFolders folders;  // the pick lists' reference databases
    // The antenna and mount databases as the settings give them now, and the program's title.
    std::function<AntennaDatabaseFolders()> antennaFolders;
    std::string appTitle;
    const ShapeArrays& shapes;  // the shapes database's tables, the main window's
    std::function<void(std::int16_t)> showHelpTopic;
    std::function<void(std::string_view)> showStatus;  // the cell position
    std::function<void(Workbook&)> showCellNote;
  };
  explicit ProgramGridHost(Parts parts);
  ~ProgramGridHost();
  ProgramGridHost(const ProgramGridHost&) = delete;
  ProgramGridHost& operator=(const ProgramGridHost&) = delete;

  // Routes the events of the window's four table grids to the grid editing and puts the list
  // button and the pick lists on the window.
  void Wire(frmPelmoraView& view);

  // The grid's end-of-edit handling, as the grid editing runs it after a typed entry.
  void EndEdit(Workbook& grid, std::string& editText, bool& cancel);
  // The same for the cells a paste wrote, the grid's cursor left where it is.
  void CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries);
  // The selection handling of the grid, as its selection change runs it (the load-case operations
  // run it for the load-case grids after renumbering their sheets).
  void SelChange(Workbook& grid);
  // The active cell's position in the status bar.
  void ShowCellPosition(Workbook& grid);
  // Closes the window's picker or footer of a form name ("dlgPanelTypes", "dlgMaterialTypes",
  // "dlgAntTypes", "frmFooter", "dlgSupportBuilding").
  void UnloadDialog(std::string_view name);
  // Closes the pickers, the footer and the supporting-building drawing.
  void ClosePickers();
  // The supporting-building drawing beside the tree's splitter bar (twips of the project window).
  void ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop);
  // The records of the last resistance run, whose details a click on a result table shows.
  clsResistValuesCollect& Resistances();

private:
  class Host;
  std::unique_ptr<Host> host_;
};
