// The graph pictures of a project in its workspace folder: saved as PNG through FreeImage, and the
// old ones deleted by their exact file-name prefix.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "picture_surface.h"

namespace GraphFiles {

// Whether the FreeImage library answers its version query.
bool FreeImageAvailable();
// What a picture's PNG is made from: a fingerprint of its drawing or of its pixels, its size in
// pixels and the resolution it was drawn for.
struct PictureKey {
  std::size_t Fingerprint = 0;
  int Width = 0, Height = 0;
  double DotsPerInch = 0;
};
// Writes the PNG file of the picture the key names, at its resolution, so that a reader shows it at
// the size it was drawn for, replacing one of that name only once the new one is complete: the
// bytes kept from the file's last save when its key was the same, else the picture that paint()
// gives, encoded. A failure throws.
void SavePng(const std::string& path, const PictureKey& key, const std::function<RasterImage()>& paint);
// The same for a picture at hand, known by its pixels.
void SavePng(const RasterImage& image, const std::string& path, double dotsPerInch);
// How many pictures SavePng has encoded in this process.
std::size_t PngEncodings();
// Deletes every PNG file in the folder whose name begins with the prefix, taken literally: the
// prefix holds a project name, whose characters are never read as a pattern.
void DeletePngFilesStartingWith(const std::string& folder, std::string_view prefix);

// A value rounded to two decimals in its shortest form; in file names with a comma for the mark.
std::string NumberText(double value);
std::string FileNumberText(double value);

}  // namespace GraphFiles
