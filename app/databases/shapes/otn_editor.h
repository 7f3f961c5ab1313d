// The tower drawing information editor (frmOTN): the title block, the member strengths, the bolt
// schedule, the antennas, the notes and the custom category of the outside drawing program, kept
// in the project's ".OTN" file of the workspace folder. The window shows this state in six tabs
// and forwards the user's events to it.
#pragma once

#include "workbook.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Clipboard;
class Prompter;

class frmOTN {
public:
  static constexpr std::string_view kCaption = "Tower Drawing Information";
  // The tabs that hold a grid.
  static constexpr std::int16_t kBoltsTab = 2, kAntennasTab = 3, kNotesTab = 4, kCustomTab = 5;

  frmOTN(Prompter& prompter, Clipboard& clipboard, std::string curWorkSpace);

  // Set by the opener.
  std::string prjName, prjUnits;
  // Project Number, Client Name, Tower Location, Standard Used, Wind and Ice Loading.
  std::array<std::string, 5> txtPI;
  // Legs, Diagonals, Horizontals, Internal Brace, Sub-Diagonal, Sub-Horizontal, Brace Bolts.
  std::array<std::string, 7> txtMS;
  std::array<bool, 7> txtMSEnabled{true, true, true, true, true, true, true};
  std::string txtName;  // the custom category
  Workbook F1Bolts, F1Antenna, F1Notes, F1Custom;
  std::int16_t Tab = 0;

  bool Changed() const { return changed_; }
  bool Loading() const { return loading_; }
  bool CopyPasteHandled() const { return copyPaste_; }

  // ---- lifecycle ----
  void Form_Load();
  // Each activation: the file's values over what the fields hold.
  void Form_Activate();
  // The file in the workspace folder, named after the project; nothing without a workspace.
  std::optional<std::filesystem::path> FilePath() const;

  // ---- the file ----
  // Save: the fields and grids written, the changed mark cleared and the user told; false (the old
  // file kept, the mark left) when it cannot be written.
  bool cmdSave_Click();
  void loadExistingOTN();

  // ---- editing ----
  // Exit or Esc: the save question when something changed; the window then closes.
  void cmdExit_Click();
  // A field typed by the user.
  void txtPI_Change(std::size_t index, std::string text);
  void txtMS_Change(std::size_t index, std::string text);
  void txtName_Change(std::string text);
  // Refuses ";", which would split the value when the file is read.
  static void FieldKeyPress(std::int16_t& keyAscii);
  void SSTab1_Click(std::int16_t tab);
  // The grid of the current tab; none on the first two.
  Workbook* TabGrid();
  // Ctrl+C and Ctrl+V on a tab with a grid: copied or pasted, and the key taken (set to 0).
  void KeyDown(int& keyCode, int shift);
  void mnuCopy_Click();
  void mnuPaste_Click();
  // The selected rows of the current tab's grid deleted after the question.
  void mnuDelete_Click();
  void BookDblClick();
  void BookStartEdit(std::string& text, bool& cancel);
  // The entry kept as text, without ";"; the changed mark when it differs from the cell.
  void BookEndEdit(Workbook& grid, std::string& text);

  // The headings of a grid's columns in the project's units and the factors of their widths.
  struct ColumnHeading {
    std::string Text;
    double WidthFactor = 0;  // 0: the grid's width less 1,000 twips
  };
  std::vector<ColumnHeading> ColumnHeadings(const Workbook& grid) const;

private:
  void deleteRow(Workbook& grid);
  // The strength section and the grid sections after the five project lines.
  std::string fileText();
  std::string saveOtnData(const Workbook& grid, std::string_view header, const std::string* nameLine) const;
  void placeLine(std::string_view line);

  Prompter& prompter_;
  Clipboard& clipboard_;
  std::string curWorkSpace_;
  bool changed_ = false, loading_ = false, copyPaste_ = false;
  // The reader's place in the file.
  struct ReadState {
    std::int32_t projectLine = 0, row = 0;
    int section = -1;  // an index into the section names; -1 before the first header
    bool customNameRead = false, customNameNext = false;
  } read_;
};
