#include "graph_files.h"

#include <FreeImage.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "file_system.h"
#include "vb_rules.h"

namespace fs = std::filesystem;

namespace GraphFiles {

bool FreeImageAvailable() {
  const char* version = FreeImage_GetVersion();
  return version && *version;
}

void SavePng(const RasterImage& image, const std::string& path, double dotsPerInch) {
  if (image.Width <= 0 || image.Height <= 0 || !(dotsPerInch > 0) ||
      image.Bgra.size() != size_t(image.Width) * size_t(image.Height) * 4)
    throw VB::Error(5);
  std::vector<uint8_t> bits = image.Bgra;
  FIBITMAP* raw = FreeImage_ConvertFromRawBits(bits.data(), image.Width, image.Height, image.Width * 4, 32,
                                               FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
  if (!raw) throw VB::Error(7);
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(raw);
  FreeImage_Unload(raw);
  if (!rgb) throw VB::Error(7);
  const unsigned perMetre = unsigned(dotsPerInch / 0.0254 + 0.5);
  FreeImage_SetDotsPerMeterX(rgb, perMetre);
  FreeImage_SetDotsPerMeterY(rgb, perMetre);
  const bool saved = platform::ReplaceFileWith(path, [rgb](const fs::path& partial) {
    return FreeImage_Save(FIF_PNG, rgb, partial.c_str(), PNG_DEFAULT) != 0;
  });
  FreeImage_Unload(rgb);
  if (!saved) throw VB::Error(75);
}

void DeletePngFilesStartingWith(const std::string& folder, std::string_view prefix) {
  std::error_code ec;
  std::vector<fs::path> old;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() >= prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".png") &&
        it->is_regular_file(ec))
      old.push_back(it->path());
  }
  for (const fs::path& p : old) fs::remove(p, ec);
}

std::string NumberText(double value) { return VB::CStr(VB::Round(value, 2)); }

std::string FileNumberText(double value) {
  std::string text = NumberText(value);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace GraphFiles
