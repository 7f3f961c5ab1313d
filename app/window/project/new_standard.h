// Carrying a project over to another design standard: a new project named after the target
// standard, written from the open window under the target's number and opened in a window of its
// own. The open project keeps its name, values and flags.
#pragma once

#include "open_windows.h"
#include "save_project.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class frmPelmora;

// An option of the standard dialog: its caption, the standard code and the new name's label.
struct StandardOption {
  std::string_view caption, code, label;
};
// Options 1 to 9 at indexes 0 to 8.
extern const std::array<StandardOption, 9> kStandardOptions;

// The options the dialog offers for the project's own standard and tower type.
std::array<bool, 9> EnabledStandardOptions(std::string_view standard, std::int16_t towerType);

// What the conversion needs of the main window.
class NewStandardHost {
public:
  virtual ~NewStandardHost() = default;
  // The standard dialog with those options enabled and option 1 selected: the option chosen
  // (1 to 9), nothing when cancelled.
  virtual std::optional<std::int16_t> AskStandard(const std::array<bool, 9>& enabled) = 0;
  // The window maximised and given the focus.
  virtual void Activate(frmPelmora& win) = 0;
  // The main window's opening of an existing project file of the kind.
  virtual void OpenPrj(const std::string& path, std::int32_t PrjType) = 0;
  // The new window's exposure tables adapted from the old standard to the new one.
  virtual void AdjustExposureType(frmPelmora& win, std::string_view NewStd, std::string_view OldStd) = 0;
};

struct NewStandardConversion {
  ProjectSaving& saving;
  OpenPrjWindows& open;
  NewStandardHost& host;
  std::string CountyFile;  // County.txt of the program folder: the G defaults' county values
};

// The new project's window after the conversion, or nothing when it ended early (cancelled, a
// window of the new name already open, a refused replace, a failed write, no window opened).
frmPelmora* OpenPrjUnderNewStd(frmPelmora& win, NewStandardConversion& conversion);
