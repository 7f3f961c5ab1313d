// The shape picker list (dlgMaterialList) as its callers use it (the material picker, the 3-D
// editor's member type panel): loaded for one shape type in the project's units, placed and shown
// modally, then read and unloaded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ShapeListDialog {
public:
  struct Pick {
    bool confirmed = false;  // the list's Tag reads as 1
    std::string designation;
    std::array<float, 4> dimensions{};  // height, width, thickness, flange thickness
  };
  virtual ~ShapeListDialog() = default;
  // Reads the whole database for the type; 0 when the list can be shown.
  virtual std::int32_t LoadEntireDB(std::string_view shapeName, std::string_view units) = 0;
  virtual std::int32_t Width() const = 0;  // twips
  virtual Pick ShowModal(std::int32_t left, std::int32_t top) = 0;
  virtual void Unload() = 0;
};

