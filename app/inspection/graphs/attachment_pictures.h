// The raster pictures of the attachments through FreeImage: the type found from a file's content,
// loading, bicubic rescaling, the "Comment" tag and JPEG saving, and the thumbnails drawn from them.
#pragma once

#include "picture_surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct FIBITMAP;

namespace AttachmentPictures {

// One FreeImage bitmap, unloaded with its owner.
class Bitmap {
public:
  Bitmap() = default;
  explicit Bitmap(FIBITMAP* dib);
  explicit operator bool() const { return dib_ != nullptr; }
  FIBITMAP* get() const { return dib_.get(); }
  int Width() const;
  int Height() const;

private:
  struct Unload {
    void operator()(FIBITMAP* dib) const;
  };
  std::unique_ptr<FIBITMAP, Unload> dib_;
};

// FreeImage's own error output goes nowhere.
void SilenceLibraryErrors();

// A picture type FreeImage reads, found from the file's content; PNG alone.
bool IsPicture(std::string_view path);
bool IsPng(std::string_view path);

// The drawing program's BMP views of a folder as PNG files: every entry named "*.bmp" (letter case
// ignored) that holds a BMP becomes a 24-bit interlaced PNG of its name, replacing an older PNG
// of that name, and each such entry that is a file is then deleted, converted or not.
void ConvertBmpViewsToPng(const std::string& folder);

// The most pixels a picture loaded or made here has (a 10000 × 6400 photograph).
inline constexpr long long kMaxPixels = 64'000'000;

// The file loaded by its content's type, or as a JPEG only; empty when it does not load or has
// more pixels than kMaxPixels.
Bitmap Load(std::string_view path);
Bitmap LoadJpeg(std::string_view path);

// The bitmap at that size with the bicubic filter; empty on failure or beyond kMaxPixels.
Bitmap Rescale(const Bitmap& source, int width, int height);
// Of the width: the height that keeps the aspect ratio, rounded as the old conversions round.
int HeightFor(const Bitmap& source, int width);
int WidthFor(const Bitmap& source, int height);

// The "Comment" tag of the comments metadata model; "" when there is none.
std::string Comment(const Bitmap& bitmap);
bool SetComment(Bitmap& bitmap, std::string_view comment);

// JPEG with FreeImage's flags (a picture of another depth is saved as 24-bit colour, the only
// colour depth a JPEG holds). The file is replaced only once the new one is complete.
inline constexpr int kJpegGoodQuality = 0x0100, kJpegNoSubsampling = 0x10000;
bool SaveJpeg(const Bitmap& bitmap, std::string_view path, int flags);

// The bitmap's pixels, top row first, and a bitmap of pixels.
RasterImage Pixels(const Bitmap& bitmap);
Bitmap FromPixels(const RasterImage& image);

// A white picture, and one painted onto another at x, y (clipped to it, its transparency over
// what the canvas shows).
RasterImage WhiteImage(int width, int height);
void Paste(RasterImage& canvas, const RasterImage& picture, int x, int y);

}  // namespace AttachmentPictures
