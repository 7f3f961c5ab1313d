// The category picker: the groups of the user database of one kind as a tree; a double click hands
// back the chosen group's folder.
#pragma once

#include "antenna_folders.h"
#include "database_listing.h"
#include "prompter.h"

#include <cstdint>
#include <string>

class frmAntennaDBList {
public:
  frmAntennaDBList(Prompter& prompter, AntennaDatabaseFolders folders);

  std::int32_t dbType = 1;
  std::string foldPath;  // the chosen group's folder; empty when none was chosen
  GroupTree tree;
  bool hidden = false;

  void Form_Load();
  void tvPanelAntennas_DblClick(int node);

private:
  Prompter& prompter_;
  AntennaDatabaseFolders folders_;
};
