/*
 * Prepares the data editor as a drawing-only picker for the members of one mount. It loads the
 * editor, looks for the mount's file in the user's database and then in the program's, and reads
 * the members into the model, from which section heights can be taken afterwards.
 */
#include "mount_member_picker.h"

#include "antenna_readers.h"
#include "file_test.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <filesystem>

namespace {
constexpr float kPickerScale = 10;
constexpr std::int32_t kPickerColour = 0xFF0000;
}  // namespace

bool PrepareMountMemberPicker(frmPanelAntennaDA& editor, TowerModel& model, const AntennaDatabaseFolders& folders,
                              frmPelmora* CurrForm, const std::string& mountName) {
  // Set before Form_Load; the fields below follow it, so loading cannot overwrite them.
  editor.scaledraw = kPickerScale;
  editor.Form_Load();
  editor.CurrForm = CurrForm;
  editor.dbType = AntennaDatabases::kMountKind;
  editor.isSetBtnOn = true;
  editor.clickeditemId = 0;
  editor.isOnlyDrawing = true;
  editor.mountname = mountName;
  Prompter& prompter = model.prompter();
  // The user's mount of that name first, then the program's; a database not made yet holds none.
  const std::string file = FileFunctions::CleanString(mountName, false) + ".txt";
  const auto locate = [&](bool user) {
    const std::string folder = AntennaDatabases::DatabaseFolder(folders, AntennaDatabases::kMountKind, user);
    // With an error code the check does not throw; a missing folder just counts as not found.
    std::error_code ec;
    if (!std::filesystem::is_directory(platform::ToPath(folder), ec)) return std::string();
    return FileFunctions::LocateFileInFolder(prompter, folder, file);
  };
  std::string path = locate(true);
  if (path.empty()) path = locate(false);
  // The model is still untouched here, though the editor has already been set up.
  if (path.empty()) return false;
  editor.mountpath = CommonFunctions::GetFolderPath(path);
  // Emptied so that only this mount's members and materials remain after the read.
  model.colMaterialTypes.Clear();
  model.colDiscreteApp.Clear();
  std::string marker, entryType;
  float unitWeight = 0;
  modDataToColeection::readAntennaFileToDA(model, path, "I", 0, kPickerColour, true, marker, entryType, unitWeight);
  return true;
}

float MemberSectionHeight(const TowerModel& model, const clsDiscreteApp& member) {
  // MatId is text: "3" becomes 3, the position in colMaterialTypes.
  return model.colMaterialTypes.item(VB::CInt(VB::Val(member.MatId)))->GetV();
}
