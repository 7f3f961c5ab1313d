// The main window's error strip: the messages of a project's last data check or the loads
// program's ERR.LOG, one grid row each, with the load case, sheet, row and column of a check
// message kept beside it so a double click can show that cell.
#pragma once

#include "error_strip.h"
#include "pelmora.h"
#include "prompter.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TreeNode;

// What the strip asks of its window and of the project windows on screen.
class ErrorListHost {
public:
  virtual ~ErrorListHost() = default;
  virtual void SetStripVisible(bool visible) = 0;
  virtual void SetStripTitle(std::string_view title) = 0;
  // Maximizes the project window and makes it the active one.
  virtual void ShowProjectWindow(frmPelmora& win) = 0;
  // Scrolls the grid of the window so its cursor cell is in view, and focuses the window.
  virtual void ScrollToCursor(frmPelmora& win, Workbook& grid) = 0;
  // The project window's own node click (clickNodeExtern): shows the node's table.
  virtual void ClickNodeExtern(frmPelmora& win, TreeNode& node) = 0;
};

class ErrorListStrip : public ErrorStrip {
public:
  ErrorListStrip(ErrorListHost& host, Prompter& prompter);

  void SetStripVisible(bool visible) override { host_.SetStripVisible(visible); }
  void SetStripTitle(std::string_view title) override { host_.SetStripTitle(title); }
  Workbook& ErrorGrid() override { return bkError; }
  // Both loaders stop quietly at a missing file or a bad record; the rows read so far stay.
  void LoadErrorsBin(const std::string& path) override;
  void LoadErrPelmora(const std::string& path) override;

  // The double click on the grid's cursor row.
  void ErrorDoubleClick();

  Workbook bkError;

private:
  // A line of the grid: the message, then the load case, sheet, row and column it is about.
  static constexpr std::int32_t kLineCells = 5;
  using Line = std::array<CellValue, kLineCells>;
  // Puts the first line into the grid's existing first row and the others in new rows after its
  // last.
  void AddLines(const std::vector<Line>& lines);

  ErrorListHost& host_;
  Prompter& prompter_;
};

// Shows the table of the load case (0: project-wide) in the main pane of the window. False, after
// a message, when the load case has no node in the table tree or no sheet of that title.
bool GoToTable(frmPelmora& win, ErrorListHost& host, Prompter& prompter, std::int16_t LoadCase,
               const std::string& TableName);
