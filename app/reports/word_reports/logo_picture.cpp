/*
 * Loads a picture file through FreeImage, encodes it again in memory as PNG and returns those
 * bytes with a display size in EMU. The size comes from the pixel counts and the file's own
 * resolution, taken separately for each axis and then halved. Each step that is checked ends in
 * the same error 481.
 */
#include "logo_picture.h"

#include "vb_rules.h"

#include <FreeImage.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace modWordAutomation {

namespace {

constexpr double kEmuPerInch = 914400;
constexpr double kScreenDpi = 96;  // a picture that names no resolution

VB::Error invalidPicture() { return VB::Error(481, "Invalid picture"); }

int64_t halfSizeEmu(unsigned pixels, unsigned dotsPerMetre) {
  // Files keep dots per metre; 3780 is the 96 dpi they were made at.
  const double dpi = dotsPerMetre ? std::max(1.0, std::round(dotsPerMetre * 0.0254)) : kScreenDpi;
  // 300 pixels at 3780 dots per metre: 3780 * 0.0254 = 96.012 rounds to 96 dpi, and 300 / 96 *
  // 914400 * 0.5 = 1428750 EMU.
  return static_cast<int64_t>(pixels / dpi * kEmuPerInch * 0.5);
}

}  // namespace

WordDoc::Picture HalfSizeLogo(const std::filesystem::path& file) {
  const std::string name = file.string();
  const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.c_str(), 0);
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) throw invalidPicture();
  std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap(FreeImage_Load(format, name.c_str(), 0),
                                                                 &FreeImage_Unload);
  if (!bitmap) throw invalidPicture();
  std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> memory(FreeImage_OpenMemory(nullptr, 0),
                                                                     &FreeImage_CloseMemory);
  if (!memory || !FreeImage_SaveToMemory(FIF_PNG, bitmap.get(), memory.get(), PNG_DEFAULT)) throw invalidPicture();
  // FreeImage lends a pointer into the memory stream's own buffer, so the bytes are copied into
  // the picture before memory closes.
  BYTE* bytes = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory.get(), &bytes, &size);
  WordDoc::Picture picture;
  picture.png.assign(reinterpret_cast<const char*>(bytes), size);
  picture.widthEmu = halfSizeEmu(FreeImage_GetWidth(bitmap.get()), FreeImage_GetDotsPerMeterX(bitmap.get()));
  picture.heightEmu = halfSizeEmu(FreeImage_GetHeight(bitmap.get()), FreeImage_GetDotsPerMeterY(bitmap.get()));
  return picture;
}

}  // namespace modWordAutomation
