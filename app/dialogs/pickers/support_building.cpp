/*
 * Resolves the drawing's path under the program folder and computes the window's size and place;
 * FitToPicture has to come before PlaceBeside, which adds the Height it sets.
 */
#include "support_building.h"

#include "file_test.h"
#include "path_helpers.h"
#include "vb_rules.h"

#include <filesystem>

void dlgSupportBuilding::Form_Load(std::string_view programFolder) {
  const std::string path =
      platform::FromPath(platform::ToPath(programFolder) / kPictureFolder / kPictureFile);

  // The check comes before the assignment, so a failed load keeps the previous path.
  if (!General::FileExists(path)) throw VB::Error(53);
  picturePath_ = path;
}

void dlgSupportBuilding::FitToPicture(std::int32_t pictureWidth, std::int32_t pictureHeight) {
  Width = pictureWidth + 100;
  Height = pictureHeight + 200;
}

void dlgSupportBuilding::PlaceBeside(std::int32_t splitRight, std::int32_t splitTop) {
  Left = splitRight;
  Top = splitTop + Height;
}
