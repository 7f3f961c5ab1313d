// The grid editing's host of one project window: the real cell check, the comment dialog, the
// main window's database requests and help, and the window's grids on screen, whose events it
// routes to the grid editing. Kept apart from the project window's host, whose place type shares
// the grid editing's name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CheckServices;
class GridViews;
class QWidget;
class TableCommandHost;
class Workbook;
class WorkbookView;
class frmPelmora;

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
    std::function<void(std::int16_t)> showHelpTopic;
    std::function<void(Workbook&)> showCellPosition, showCellNote;
  };
  explicit ProgramGridHost(Parts parts);
  ~ProgramGridHost();
  ProgramGridHost(const ProgramGridHost&) = delete;
  ProgramGridHost& operator=(const ProgramGridHost&) = delete;

  // Routes the events of one of the window's four table grids on screen to the grid editing.
  void Wire(WorkbookView& grid);

  // The grid's end-of-edit handling, as the grid editing runs it after a typed entry.
  void EndEdit(Workbook& grid, std::string& editText, bool& cancel);
  // A right click on the grid's cell: the cursor there and the grid menu for its table.
  void RightButton(Workbook& grid, std::int32_t row, std::int32_t col);
  // A key on the grid outside its editor: a row appended past the last one, the undo snapshot
  // before Delete, the grid menu's key.
  void KeyDown(Workbook& grid, std::int16_t& keyCode, std::int16_t shift);

private:
  class Host;
  std::unique_ptr<Host> host_;
  std::unique_ptr<GridViews> views_;
};
