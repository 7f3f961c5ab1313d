// The material shape picker: its pictures enter a member shape code, and the drop-down arrow
// under each picture fetches a whole shape of that type from the structural shapes database
// through the shape picker list, filling the row's four dimensions as well.
#pragma once

#include "picture_picker.h"
#include "shape_list_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Where the picker stands and what the screen offers, in twips.
struct DropDownPlace {
  std::int32_t pickerLeft = 0, pickerTop = 0, pickerHeight = 0;
  std::int32_t arrowLeft = 0;  // the arrow's left inside the picker
  std::int32_t screenWidth = 0;
};

// The file of the structural shapes database in the user application directory; the arrows are
// shown only while it exists.
constexpr std::string_view kShapesDatabaseFile = "MaterialI.db";
bool MaterialArrowsVisible(std::string_view userAppDir);

class dlgMaterialTypes : public PicturePicker {
public:
  dlgMaterialTypes() : PicturePicker(kMaterialTypesSpec) {}
  const std::string& MatType() const { return code(); }

  // Drop-down arrow i: the list of picture i's shape type below the picker; a confirmed pick with
  // a designation enters the unpadded code and the dimensions into columns 5 to 8 of the row.
  void DropDownClick(std::int16_t index, PickerHost& host, ShapeListDialog& list,
                     const DropDownPlace& place);
};
