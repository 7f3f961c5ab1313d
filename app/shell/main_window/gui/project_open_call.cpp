#include "project_open_call.h"

#include "project_opening.h"

void OpenPrjOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                         ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                         bool NewPrj, const std::string& path, std::int32_t PrjType) {
  MainWindowProjects projects{prompter, catalogue, open, host, EditionMode, CurWorkSpace};
  frmMain::OpenPrj(projects, NewPrj, path, PrjType);
}
