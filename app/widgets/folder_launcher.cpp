#include "folder_launcher.h"

#include "file_system.h"
#include "process.h"

#include <filesystem>

namespace BrowesFolders {
std::string BrowseForFolder(Prompter& prompter, const std::string& sPrompt, const std::string& sStartFolder) {
  return prompter.pickFolder(sPrompt, sStartFolder).value_or("");
}
}  // namespace BrowesFolders

bool cLaunchExplorer::Launch(std::optional<std::string> vntPath, std::optional<bool> vntExplorerFormat) {
  if (vntPath) sPath = *vntPath;
  if (vntExplorerFormat) bExplorerFormat = *vntExplorerFormat;
  std::error_code ec;
  if (sPath.empty() || !std::filesystem::is_directory(platform::ToPath(sPath), ec)) return false;
  // Both the explorer view and the plain view are the file manager's folder window here.
  return open ? open(sPath) : platform::OpenWithDesktop(sPath);
}
