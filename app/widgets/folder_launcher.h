// The folder picker and the folder launcher of the project manager and the main window.
#pragma once

#include "prompter.h"

#include <functional>
#include <optional>
#include <string>

namespace BrowesFolders {
// The chosen folder, or "" when the user cancels.
std::string BrowseForFolder(Prompter& prompter, const std::string& sPrompt, const std::string& sStartFolder);
}  // namespace BrowesFolders

// Shows a folder in the desktop's file manager. Only an existing folder is shown: a path that
// names a file, or nothing, is refused, so a document is never opened or a program started.
class cLaunchExplorer {
public:
  std::string sPath;
  bool bExplorerFormat = false;
  // Each argument given replaces its property first; true when the folder was shown.
  bool Launch(std::optional<std::string> vntPath = std::nullopt, std::optional<bool> vntExplorerFormat = std::nullopt);
  // The desktop's opener; tests put their own.
  std::function<bool(const std::string&)> open;
};
