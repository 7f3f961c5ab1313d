// The search box beside a name cell of the loading editor: the names of every entry of one kind,
// the program database's then the user's, narrowed as the user types. It hands back the accepted
// name, or asks for the full browser.
#pragma once

#include "antenna_folders.h"
#include "prompter.h"

#include <cstdint>
#include <string>
#include <vector>

class dlgAntennaSearch {
public:
  dlgAntennaSearch(Prompter& prompter, AntennaDatabaseFolders folders);

  // ---- the callers' interface ----
  std::int32_t dbType = 1;
  std::string selectedAnt;  // empty when the box was cancelled
  bool isExpand = false;    // the user asked for the full browser

  // ---- what the window shows ----
  std::string text;                 // the combo box's edit field
  std::vector<std::string> listed;  // its list
  bool loadingShown = false;
  bool hidden = false;  // the modal display is over

  void Form_Load();
  void cmbAntennas_KeyUp(int keyCode);
  void cmbAntennas_KeyPress(std::int16_t KeyAscii);
  // A double click on a listed name takes it into the box and accepts it.
  void cmbAntennas_DblClick(int item);
  void picExpand_Click();
  void Form_QueryUnload();

private:
  void accept();

  Prompter& prompter_;
  AntennaDatabaseFolders folders_;
  // One element per entry file; an empty one stands for a folder without entries or for a name
  // offered already (the other database's copy), and is not offered.
  std::vector<std::string> antNames_;
};
