// The graph pictures of a project in its workspace folder: saved as PNG through FreeImage, and the
// old ones deleted by their exact file-name prefix.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "picture_surface.h"

namespace GraphFiles {

// Whether the FreeImage library answers its version query.
bool FreeImageAvailable();
// Writes the picture as a PNG file at its resolution, so that a reader shows it at the size it was
// drawn for, replacing one of that name only once the new one is complete. A failure throws. The
// encoded bytes are kept by file: the same picture saved there again is not encoded again.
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
