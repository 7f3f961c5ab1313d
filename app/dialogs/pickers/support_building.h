// The drawing that explains the tower positions on a supporting building, shown beside the table
// tree while a supporting-building table is chosen. Sizes in twips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class dlgSupportBuilding {
public:
  // The drawing of the program folder, in its "pic" folder.
  static constexpr std::string_view kPictureFolder = "pic";
  static constexpr std::string_view kPictureFile = "Definition of Roof Tower Positions.svg";

  // The load step: the drawing's path; a missing file is error 53 (File not found), which the
  // table tree's click handling reports.
  void Form_Load(std::string_view programFolder);
  const std::string& PicturePath() const { return picturePath_; }

  // The window takes the drawing's size with its margins.
  void FitToPicture(std::int32_t pictureWidth, std::int32_t pictureHeight);
  // Left at the splitter bar's right edge, top at the bar's top plus the window's own height.
  void PlaceBeside(std::int32_t splitRight, std::int32_t splitTop);

  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;

private:
  std::string picturePath_;
};
