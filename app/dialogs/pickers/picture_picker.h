// The picture pickers that float beside the table grids: a row of pictures, each standing for a
// code; a click highlights a picture, a double-click also enters its code into the active cell of
// the active project window's grid. One engine; each picker is a declaration of its pictures.
#pragma once

#include "picker_host.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One picture of a picker: its control index (from 1), the label under it, the code it enters
// and, for the material picker, the shape type name of the shapes database kept in its Tag.
struct PickerPicture {
  std::int16_t index = 0;
  std::string_view label;
  std::string_view code;
  std::string_view tag;
};

// A picker's window as designed: caption, pictures left to right, the width its codes are padded
// to on a double-click (0: not padded), and its screen place and size in twips.
struct PickerSpec {
  std::string_view caption;
  std::vector<PickerPicture> pictures;
  std::size_t padTo = 0;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};

extern const PickerSpec kPanelTypesSpec;
extern const PickerSpec kAntTypesSpec;
extern const PickerSpec kMaterialTypesSpec;

// How a picture is drawn after a click: the clicked one raised on black and filled with style 2,
// the others flat on white with style 1.
struct PictureLook {
  bool raised = false;
  std::int32_t backColor = 0;
  std::int16_t fillStyle = 1;
};

class PicturePicker {
public:
  explicit PicturePicker(const PickerSpec& spec) : spec_(spec) {}
  virtual ~PicturePicker() = default;

  const PickerSpec& spec() const { return spec_; }
  // The last chosen code; empty from the load on.
  const std::string& code() const { return code_; }
  // The picture of a control index; nullptr for an index the picker has not.
  const PickerPicture* picture(std::int16_t index) const;
  // The control index highlighted last, 0 before any click.
  std::int16_t highlighted() const { return highlighted_; }
  // The look of the picture of a control index; before any click every picture is plain.
  PictureLook look(std::int16_t index) const;

  void Click(std::int16_t index);
  // The code of the picture becomes the picker's and, with a project window open, is entered into
  // the active cell of its target grid.
  void DblClick(std::int16_t index, PickerHost& host);

protected:
  // The code as a double-click enters it: padded with blanks to the picker's width.
  std::string paddedCode(const PickerPicture& picture) const;

private:
  const PickerSpec& spec_;
  std::string code_;
  std::int16_t highlighted_ = 0;
};

class dlgPanelTypes : public PicturePicker {
public:
  dlgPanelTypes() : PicturePicker(kPanelTypesSpec) {}
  const std::string& panelType() const { return code(); }
};

class dlgAntTypes : public PicturePicker {
public:
  dlgAntTypes() : PicturePicker(kAntTypesSpec) {}
  const std::string& AntennaType() const { return code(); }
};
