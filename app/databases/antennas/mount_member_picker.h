// The data editor as the loading editor's mount member picker: the members of an antenna's mount,
// drawing only, with the "Set" button that takes a clicked mounting pipe.
#pragma once

#include "antenna_folders.h"
#include "panel_antenna_da.h"

#include <string>

class TowerModel;

// The editor loaded and set up for the mount of that name, whose members the model then holds
// (feet, sections in inches). False, with the model untouched, when neither the user's mount
// database nor the program's holds the mount.
bool PrepareMountMemberPicker(frmPanelAntennaDA& editor, TowerModel& model, const AntennaDatabaseFolders& folders,
                              frmPelmora* CurrForm, const std::string& mountName);

// The vertical size, in feet, of the section of a member the picker read: the model's section at
// the position the member's material id gives.
float MemberSectionHeight(const TowerModel& model, const clsDiscreteApp& member);
