/*
 * Loads, converts, rescales and saves picture files through FreeImage and paints raw pixel images
 * onto each other. Paths first pass TypeOf, so a file's extension never decides how it is loaded.
 * Load and LoadJpeg then meet in LoadChecked, where the pixel limit is applied. An empty Bitmap
 * stands for failure and the functions that take a Bitmap accept it, so a caller can chain several
 * steps and test the last result. RasterImage data is four bytes a pixel, top row first, with no
 * padding between rows.
 */
#include "attachment_pictures.h"

#include "file_system.h"
#include "file_test.h"
#include "vb_rules.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace AttachmentPictures {

namespace {

// The long long parameters keep the product exact: 100000 × 100000 is 10,000,000,000, more than a
// 32-bit int holds. 10000 × 6400 meets the limit exactly and passes.
bool WithinLimit(long long width, long long height) {
  return width > 0 && height > 0 && width * height <= kMaxPixels;
}

std::string NativePath(std::string_view path) { return platform::ToPath(path).string(); }

FREE_IMAGE_FORMAT TypeOf(std::string_view path) {
  const std::string file = NativePath(path);
  std::error_code ec;
  // An empty path, a folder or a missing file ends here as FIF_UNKNOWN, before FreeImage opens
  // anything.
  if (file.empty() || !fs::is_regular_file(file, ec)) return FIF_UNKNOWN;
  // Goes by the file's signature: a PNG named photo.jpg is FIF_PNG, so LoadJpeg refuses it while
  // Load reads it.
  return FreeImage_GetFileType(file.c_str(), 0);
}

void Discard(FREE_IMAGE_FORMAT, const char*) {}

// The header first: a file that claims more pixels than a picture of the program can have is not
// loaded, so a foreign or damaged file never makes the load ask for gigabytes.
Bitmap LoadChecked(FREE_IMAGE_FORMAT type, const std::string& file, int flags) {
  Bitmap header(FreeImage_Load(type, file.c_str(), flags | FIF_LOAD_NOPIXELS));
  if (!header || !WithinLimit(header.Width(), header.Height())) return {};
  // A format that does not support header-only loading comes back with its pixels; that bitmap is
  // used as it is instead of reading the file twice.
  if (FreeImage_HasPixels(header.get())) return header;
  return Bitmap(FreeImage_Load(type, file.c_str(), flags));
}

}  // namespace

Bitmap::Bitmap(FIBITMAP* dib) : dib_(dib) {}
void Bitmap::Unload::operator()(FIBITMAP* dib) const { FreeImage_Unload(dib); }
int Bitmap::Width() const { return dib_ ? int(FreeImage_GetWidth(dib_.get())) : 0; }
int Bitmap::Height() const { return dib_ ? int(FreeImage_GetHeight(dib_.get())) : 0; }

void SilenceLibraryErrors() { FreeImage_SetOutputMessage(Discard); }

bool IsPicture(std::string_view path) {
  const FREE_IMAGE_FORMAT type = TypeOf(path);
  return type != FIF_UNKNOWN && FreeImage_FIFSupportsReading(type);
}

bool IsPng(std::string_view path) { return TypeOf(path) == FIF_PNG; }

void ConvertBmpViewsToPng(const std::string& folder) {
  SilenceLibraryErrors();
  std::error_code ec;
  // Collected before the work starts, because the second loop adds and deletes entries in the
  // folder being listed.
  std::vector<fs::path> listed;
  for (const auto& entry : fs::directory_iterator(platform::ToPath(folder), ec))
    if (VB::LCase(entry.path().extension().string()) == ".bmp") listed.push_back(entry.path());
  for (const fs::path& file : listed) {
    if (TypeOf(platform::FromPath(file)) == FIF_BMP) {
      const Bitmap picture = Load(platform::FromPath(file));

      const Bitmap colour(picture ? FreeImage_ConvertTo24Bits(picture.get()) : nullptr);
      const std::string name = file.filename().string();
      // Only the last extension is replaced: "view.1.bmp" becomes "view.1.png". The dot is sure to
      // exist, since the extension matched above.
      const fs::path png = file.parent_path() / (name.substr(0, name.rfind('.')) + ".png");
      fs::remove(png, ec);
      if (colour) FreeImage_Save(FIF_PNG, colour.get(), png.string().c_str(), PNG_INTERLACED);
    }
    if (!fs::is_directory(file, ec)) fs::remove(file, ec);
  }
}

Bitmap Load(std::string_view path) {
  const FREE_IMAGE_FORMAT type = TypeOf(path);
  if (type == FIF_UNKNOWN) return {};
  return LoadChecked(type, NativePath(path), 0);
}

Bitmap LoadJpeg(std::string_view path) {
  if (TypeOf(path) != FIF_JPEG) return {};
  return LoadChecked(FIF_JPEG, NativePath(path), JPEG_DEFAULT);
}

Bitmap Rescale(const Bitmap& source, int width, int height) {
  if (!source || !WithinLimit(width, height)) return {};
  return Bitmap(FreeImage_Rescale(source.get(), width, height, FILTER_BICUBIC));
}

int HeightFor(const Bitmap& source, int width) {
  // 4000 × 3000 at width 800 gives 800 / 1.333 = 600. A 2000 × 1 strip gives 0.4, which rounds to
  // 0, and Rescale then returns an empty bitmap.
  return source.Width() > 0 ? VB::CLng(double(width) / (double(source.Width()) / source.Height())) : 0;
}

int WidthFor(const Bitmap& source, int height) {
  return source.Height() > 0 ? VB::CLng(double(height) * source.Width() / source.Height()) : 0;
}

std::string Comment(const Bitmap& bitmap) {
  FITAG* tag = nullptr;
  if (!bitmap || !FreeImage_GetMetadata(FIMD_COMMENTS, bitmap.get(), "Comment", &tag) || !tag) return {};
  const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
  if (!value) return {};
  // The tag's length counts its closing NUL; a foreign file's tag need not have one.
  const std::size_t length = std::min<std::size_t>(FreeImage_GetTagLength(tag), std::strlen(value));
  return std::string(value, length);
}

bool SetComment(Bitmap& bitmap, std::string_view comment) {
  if (!bitmap) return false;
  // The view need not end in a NUL, which FreeImage's C string does, hence the copy.
  const std::string text(comment);
  return FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, bitmap.get(), "Comment", text.c_str());
}

bool SaveJpeg(const Bitmap& bitmap, std::string_view path, int flags) {
  if (!bitmap) return false;
  // Declared out here because dib may come to point into it, and it must live until the save below
  // has run.
  Bitmap converted;
  FIBITMAP* dib = bitmap.get();
  const unsigned bpp = FreeImage_GetBPP(dib);
  // Eight bits are saved directly only when 0 is black; a palette or an inverted grey scale goes
  // through 24-bit colour.
  const bool grey = bpp == 8 && FreeImage_GetColorType(dib) == FIC_MINISBLACK;
  if (bpp != 24 && !grey) {
    converted = Bitmap(FreeImage_ConvertTo24Bits(dib));
    if (!converted) return false;
    // The converted bitmap is saved in place of the caller's, so the description in the comment
    // tag has to go with it.
    FreeImage_CloneMetadata(converted.get(), dib);
    dib = converted.get();
  }
  return platform::ReplaceFileWith(platform::ToPath(path), [dib, flags](const fs::path& partial) {
    return FreeImage_Save(FIF_JPEG, dib, partial.string().c_str(), flags) != 0;
  });
}

RasterImage Pixels(const Bitmap& bitmap) {
  RasterImage image;
  if (!bitmap) return image;
  // At 32 bits a row is exactly Width * 4 bytes, so each one can be copied whole; 24-bit rows may
  // carry padding.
  const Bitmap bgra(FreeImage_ConvertTo32Bits(bitmap.get()));
  if (!bgra) return image;
  image.Width = bgra.Width();
  image.Height = bgra.Height();
  image.Bgra.resize(std::size_t(image.Width) * std::size_t(image.Height) * 4);
  for (int y = 0; y < image.Height; ++y) {
    // FreeImage keeps the bottom row first.
    const BYTE* row = FreeImage_GetScanLine(bgra.get(), image.Height - 1 - y);
    std::memcpy(&image.Bgra[std::size_t(y) * std::size_t(image.Width) * 4], row, std::size_t(image.Width) * 4);
  }
  return image;
}

Bitmap FromPixels(const RasterImage& image) {
  // The buffer must match the stated size, since FreeImage reads by width and height alone: 2 × 3
  // pixels need 24 bytes.
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Bgra.size() != std::size_t(image.Width) * std::size_t(image.Height) * 4)
    return {};
  // FreeImage takes a non-const pointer, hence this copy. The new bitmap gets its own bits, so the
  // vector may end with the function; the closing TRUE says that the top row comes first.
  std::vector<BYTE> bits(image.Bgra.begin(), image.Bgra.end());
  return Bitmap(FreeImage_ConvertFromRawBits(bits.data(), image.Width, image.Height, image.Width * 4, 32,
                                             FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE));
}

RasterImage WhiteImage(int width, int height) {
  RasterImage image;
  image.Width = std::max(width, 0);
  image.Height = std::max(height, 0);
  // 0xFF in all four bytes is opaque white; a negative size has become 0 and gives an empty
  // buffer.
  image.Bgra.assign(std::size_t(image.Width) * std::size_t(image.Height) * 4, 0xFF);
  return image;
}

void Paste(RasterImage& canvas, const RasterImage& picture, int x, int y) {
  for (int row = 0; row < picture.Height; ++row) {
    // x and y may be negative: with x = -10 the picture's column 10 is the first to land, on
    // canvas column 0.
    const int cy = y + row;
    if (cy < 0 || cy >= canvas.Height) continue;
    for (int col = 0; col < picture.Width; ++col) {
      const int cx = x + col;
      if (cx < 0 || cx >= canvas.Width) continue;
      // A picture's transparent parts show the canvas.
      std::uint8_t* to = &canvas.Bgra[(std::size_t(cy) * std::size_t(canvas.Width) + std::size_t(cx)) * 4];
      const std::uint8_t* from = &picture.Bgra[(std::size_t(row) * std::size_t(picture.Width) + std::size_t(col)) * 4];
      const unsigned alpha = from[3];
      // Adding 127 rounds the division to the nearest value: 10 over 255 at alpha 64 is (640 +
      // 48705 + 127) / 255 = 194, where plain truncation would give 193.
      for (int c = 0; c < 3; ++c) to[c] = std::uint8_t((from[c] * alpha + to[c] * (255 - alpha) + 127) / 255);
      to[3] = 0xFF;
    }
  }
}

}  // namespace AttachmentPictures
