#include "mount_member_picker.h"

#include "antenna_readers.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

namespace {
constexpr float kPickerScale = 10;
constexpr std::int32_t kPickerColour = 0xFF0000;
}  // namespace

bool PrepareMountMemberPicker(frmPanelAntennaDA& editor, TowerModel& model, const AntennaDatabaseFolders& folders,
                              frmPelmora* CurrForm, const std::string& mountName) {
  editor.scaledraw = kPickerScale;
  editor.Form_Load();
  editor.CurrForm = CurrForm;
  editor.dbType = AntennaDatabases::kMountKind;
  editor.isSetBtnOn = true;
  editor.clickeditemId = 0;
  editor.isOnlyDrawing = true;
  editor.mountname = mountName;
  Prompter& prompter = model.prompter();
  // The user's mount of that name first, then the program's.
  const std::string file = FileFunctions::CleanString(mountName, false) + ".txt";
  std::string path = FileFunctions::LocateFileInFolder(
      prompter, AntennaDatabases::DatabaseFolder(folders, AntennaDatabases::kMountKind, true), file);
  if (path.empty())
    path = FileFunctions::LocateFileInFolder(
        prompter, AntennaDatabases::DatabaseFolder(folders, AntennaDatabases::kMountKind, false), file);
  if (path.empty()) return false;
  editor.mountpath = CommonFunctions::GetFolderPath(path);
  model.colMaterialTypes.Clear();
  model.colDiscreteApp.Clear();
  std::string marker, entryType;
  float unitWeight = 0;
  modDataToColeection::readAntennaFileToDA(model, path, "I", 0, kPickerColour, true, marker, entryType, unitWeight);
  return true;
}

float MemberSectionHeight(const TowerModel& model, const clsDiscreteApp& member) {
  return model.colMaterialTypes.item(VB::CInt(VB::Val(member.MatId)))->GetV();
}
