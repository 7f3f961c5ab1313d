/*
 * Converts a project by lending its open window the target's values for the length of one write.
 * The chosen option picks a row of the standards table, whose code goes into ConvTargetStd and
 * whose label starts the new project's name. Site values that the target replaces are copied out
 * beforehand and put back afterwards, whether the write succeeds, fails or throws. The written
 * file is then opened through the host, and its window is looked up by name in the list of open
 * windows.
 */
#include "new_standard.h"

#include "county_site_data.h"
#include "file_test.h"
#include "pelmora.h"

#include <filesystem>
#include <system_error>

// The order is fixed: a row's index is the dialog's option number less 1, and
// EnabledStandardOptions addresses rows 4 and 5 directly. A label gives names such as
// "TIA-222-G_Tower1" for a project called Tower1.
const std::array<StandardOption, 9> kStandardOptions{{
    {"TIA/EIA-222-F", "U", "EIA-222-F"},
    {"TIA-222-G", "G", "TIA-222-G"},
    {"CAN/CSA-S37-13", "C12", "CSA-S37-13"},
    {"CAN/CSA-S37-01", "C", "CSA-S37-01"},
    {"AU 3995:1994", "A", "AU3995"},
    {"IS 875", "I", "IS875"},
    {"TIA-222-H", "H", "TIA-222-H"},
    {"AU 1170:2002", "A1170", "AS_NZS 1170"},
    {"CAN/CSA-S37-18", "C18", "CSA-S37-18"},
}};

std::array<bool, 9> EnabledStandardOptions(std::string_view standard, std::int16_t towerType) {
  std::array<bool, 9> enabled;
  enabled.fill(true);
  // A project's own standard is not offered, but U and A1170 may be chosen again; options 5 and
  // 6 have no poles of tower type 3.
  for (std::size_t k = 0; k < kStandardOptions.size(); ++k)
    if (standard == kStandardOptions[k].code && standard != "U" && standard != "A1170") enabled[k] = false;
  // Index 4 is option 5, code A: an A1170 project keeps its own option 8 but cannot go to A.
  if (standard == "A1170" || towerType == 3) enabled[4] = false;
  if (towerType == 3) enabled[5] = false;
  return enabled;
}

namespace {

// The values that the defaults of the target replace while the converted project is written.
struct TargetDefaults {
  std::string PrjExpCateg, PrjState, PrjCounty, PrjNotes;
  std::int16_t PrjStructureClass, PrjTopogCateg, PrjStateInd, PrjCountyInd;
  std::int32_t PrjTopoMethod;
  float PrjTopoL, PrjTopoX, PrjZs;
  CountySiteValues county;

  // Filled by position, so the order here must match the member declarations. The nine county
  // values must also match the index constants that Into reads them with.
  static TargetDefaults Of(const frmPelmora& w) {
    return {w.PrjExpCateg,   w.PrjState,      w.PrjCounty,
            w.PrjNotes,      w.PrjStructureClass,
            w.PrjTopogCateg, w.PrjStateInd,   w.PrjCountyInd,
            w.PrjTopoMethod, w.PrjTopoL,      w.PrjTopoX,
            w.PrjZs,         {w.PrjV_min, w.PrjV_max, w.PrjVi_min, w.PrjVi_max, w.PrjTi_min, w.PrjTi_max,
                              w.PrjDepth, w.PrjSS_min, w.PrjSS_max}};
  }
  // Writes back each field that Of reads; a field added to one belongs in the other, or it would
  // not be restored.
  void Into(frmPelmora& w) const {
    w.PrjExpCateg = PrjExpCateg;
    w.PrjState = PrjState;
    w.PrjCounty = PrjCounty;
    w.PrjNotes = PrjNotes;
    w.PrjStructureClass = PrjStructureClass;
    w.PrjTopogCateg = PrjTopogCateg;
    w.PrjStateInd = PrjStateInd;
    w.PrjCountyInd = PrjCountyInd;
    w.PrjTopoMethod = PrjTopoMethod;
    w.PrjTopoL = PrjTopoL;
    w.PrjTopoX = PrjTopoX;
    w.PrjZs = PrjZs;
    w.PrjV_min = county[kVMin];
    w.PrjV_max = county[kVMax];
    w.PrjVi_min = county[kViMin];
    w.PrjVi_max = county[kViMax];
    w.PrjTi_min = county[kTiMin];
    w.PrjTi_max = county[kTiMax];
    w.PrjDepth = county[kFrostDepth];
    w.PrjSS_min = county[kSsMin];
    w.PrjSS_max = county[kSsMax];
  }
};

// Targets other than G and H are written with the window's own values. Starting from Of means that
// whatever a branch leaves unset, such as the state for H, carries over.
void SetTargetDefaults(frmPelmora& win, std::string_view target, const std::string& countyFile) {
  if (target != "G" && target != "H") return;
  TargetDefaults d = TargetDefaults::Of(win);
  d.PrjExpCateg = "C";
  d.PrjStructureClass = 2;
  d.PrjTopogCateg = 1;
  if (target == "G") {
    d.PrjState = "AK";
    d.PrjStateInd = 0;
    d.PrjCounty = "ALEUTIANS EAST";
    d.PrjCountyInd = 0;
    General::GetCountySiteData(countyFile, d.PrjState, d.PrjCounty, d.county, d.PrjNotes);
  } else {
    d.PrjTopoMethod = 1;
    d.PrjTopoL = 0;
    d.PrjTopoX = 0;
    d.PrjZs = 0;
  }
  d.Into(win);
}

}  // namespace

frmPelmora* OpenPrjUnderNewStd(frmPelmora& win, NewStandardConversion& conversion) {
  const auto option = conversion.host.AskStandard(EnabledStandardOptions(win.prjStandard, win.PrjTowerType));
  if (!option || *option < 1 || *option > 9) return nullptr;
  const StandardOption& target = kStandardOptions[static_cast<std::size_t>(*option - 1)];
  const std::string newName = std::string(target.label) + "_" + win.prjName;

  const auto activate = [&](frmPelmora& w) { conversion.host.Activate(w); };
  // A window that already has the new name is brought forward by activate, and the conversion ends
  // there.
  if (MRegistry::FindOpenPrjForm(conversion.open, newName, activate) >= 0) return nullptr;
  const auto path = PrjFilePath(win, conversion.saving, newName);
  if (!path) return nullptr;
  std::error_code ec;
  if (std::filesystem::exists(platform::ToPath(*path), ec) && !AsksToReplacePrj(win.prompter(), newName))
    return nullptr;

  // Runs before the window is altered, so the run-state file is saved from the project's own
  // values. The copy in kept must likewise precede SetTargetDefaults.
  PreparNewStdSaveAs(win, conversion.saving, newName);
  const TargetDefaults kept = TargetDefaults::Of(win);
  win.ConvTargetStd = target.code;
  SetTargetDefaults(win, target.code, conversion.CountyFile);
  std::string message = "Creating project...";
  bool written = false;
  try {
    written = conversion.saving.writer.Write(win, *path, true, message, 0);
  } catch (...) {
    win.ConvTargetStd.clear();
    kept.Into(win);
    throw;
  }
  // Restored before the result is looked at, so a failed write also gives the window its values
  // back.
  win.ConvTargetStd.clear();
  kept.Into(win);
  if (!written) return nullptr;

  conversion.host.OpenPrj(*path, win.PrjType);
  // OpenPrj returns nothing, so a missing entry in the list is the sign that no window was opened.
  const std::int16_t at = MRegistry::FindOpenPrjForm(conversion.open, newName, activate);
  if (at < 0) return nullptr;
  frmPelmora& opened = *conversion.open.OpenPrjForms[static_cast<std::size_t>(at)];
  conversion.host.AdjustExposureType(opened, target.code, win.prjStandard);
  conversion.host.Activate(opened);
  return &opened;
}
