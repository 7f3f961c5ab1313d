#include "antenna_group_picker.h"

#include "form_errors.h"

frmAntennaDBList::frmAntennaDBList(Prompter& prompter, AntennaDatabaseFolders folders)
    : prompter_(prompter), folders_(std::move(folders)) {}

void frmAntennaDBList::Form_Load() {
  TrappedInForm(prompter_, "Form_Load", "frmAntennaDBList", [&] {
    tree.nodes.clear();
    DatabaseListing listing;
    if (modDataToColeection::loadExternalDB(prompter_, folders_, listing, true, dbType, "txt"))
      modDataToColeection::loadExternalDBtoTV(prompter_, folders_, tree, listing, true, dbType, true);
  });
}

void frmAntennaDBList::tvPanelAntennas_DblClick(int node) {
  if (node < 0 || node >= static_cast<int>(tree.nodes.size())) return;
  foldPath = tree.nodes[static_cast<std::size_t>(node)].tag;
  hidden = true;
}
