// The window's timed backups: every ten minutes a dated copy of the project as the window holds
// it, in a folder named after the project beside its file, at most five of them.
#pragma once

#include "save_project.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class frmPelmora;

// The local time now.
std::tm LocalTimeNow();

// The one loading-file store of the process is open: a save, an export, a check or a run is under
// way (the timer also fires inside their modal loops).
bool LoadingFileStoreInUse();

// Writes the backup; the path written, or nothing for a project that has no project file yet or
// whose backup could not be written.
std::optional<std::string> AutoSaveProject(frmPelmora& win, ProjectSaving& saving, const std::tm& now);

// The timer of one window: the program calls Tick at every Interval.
class AutoSaveTimer {
public:
  static constexpr std::int32_t Interval = 600000;  // ms

  AutoSaveTimer(frmPelmora& win, ProjectSaving& saving) : win_(win), saving_(saving) {}

  std::function<std::tm()> clock = LocalTimeNow;
  std::function<bool()> storeInUse = LoadingFileStoreInUse;
  // The status bar's extra panel: shown with the text, then removed (empty text).
  std::function<void(std::string_view)> statusPanel;

  // Does nothing while the store is in use; the next tick tries again.
  std::optional<std::string> Tick();

private:
  frmPelmora& win_;
  ProjectSaving& saving_;
};
