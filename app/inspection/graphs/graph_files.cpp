#include "graph_files.h"

#include "file_test.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "file_system.h"
#include "vb_rules.h"

namespace fs = std::filesystem;

namespace GraphFiles {

bool FreeImageAvailable() {
  const char* version = FreeImage_GetVersion();
  return version && *version;
}

namespace {

// The PNG bytes last written to each file, with the key of the picture they were encoded from: a
// save of the same picture writes them again instead of encoding it anew, the slow part of a save.
struct EncodedPicture {
  PictureKey key;
  std::string png;
  std::uint64_t lastUsed = 0;
};

bool SameKey(const PictureKey& a, const PictureKey& b) {
  return a.Fingerprint == b.Fingerprint && a.Width == b.Width && a.Height == b.Height && a.DotsPerInch == b.DotsPerInch;
}

class EncodedPictures {
public:
  // The bytes kept for the file when they were encoded from the same picture; none otherwise.
  std::optional<std::string> find(const std::string& path, const PictureKey& key) {
    std::lock_guard lock(mutex_);
    const auto kept = byPath_.find(path);
    if (kept == byPath_.end() || !SameKey(kept->second.key, key)) return std::nullopt;
    kept->second.lastUsed = ++clock_;
    return kept->second.png;
  }
  void keep(const std::string& path, const PictureKey& key, std::string png) {
    std::lock_guard lock(mutex_);
    ++encodings_;
    byPath_[path] = {key, std::move(png), ++clock_};
    // Graphs of projects no longer saved are dropped, least recently written first.
    if (byPath_.size() > kMostKept)
      byPath_.erase(std::min_element(byPath_.begin(), byPath_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
      }));
  }
  std::size_t encodings() {
    std::lock_guard lock(mutex_);
    return encodings_;
  }

private:
  static constexpr std::size_t kMostKept = 64;
  std::mutex mutex_;
  std::unordered_map<std::string, EncodedPicture> byPath_;
  std::uint64_t clock_ = 0;
  std::size_t encodings_ = 0;
};

EncodedPictures& Encoded() {
  static EncodedPictures pictures;
  return pictures;
}

// The picture as a 24-bit PNG with its resolution; none when FreeImage fails.
std::optional<std::string> EncodePng(const RasterImage& image, unsigned perMetre) {
  std::vector<uint8_t> bits = image.Bgra;
  FIBITMAP* raw = FreeImage_ConvertFromRawBits(bits.data(), image.Width, image.Height, image.Width * 4, 32,
                                               FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
  if (!raw) return std::nullopt;
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(raw);
  FreeImage_Unload(raw);
  if (!rgb) return std::nullopt;
  FreeImage_SetDotsPerMeterX(rgb, perMetre);
  FreeImage_SetDotsPerMeterY(rgb, perMetre);
  std::optional<std::string> png;
  if (FIMEMORY* memory = FreeImage_OpenMemory()) {
    BYTE* data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(FIF_PNG, rgb, memory, PNG_DEFAULT) && FreeImage_AcquireMemory(memory, &data, &size))
      png.emplace(reinterpret_cast<const char*>(data), size);
    FreeImage_CloseMemory(memory);
  }
  FreeImage_Unload(rgb);
  return png;
}

}  // namespace

void SavePng(const std::string& path, const PictureKey& key, const std::function<RasterImage()>& paint) {
  if (key.Width <= 0 || key.Height <= 0 || !(key.DotsPerInch > 0)) throw VB::Error(5);
  std::optional<std::string> png = Encoded().find(path, key);
  const bool encoded = !png;
  if (encoded) {
    const RasterImage image = paint();
    if (image.Width != key.Width || image.Height != key.Height ||
        image.Bgra.size() != size_t(image.Width) * size_t(image.Height) * 4)
      throw VB::Error(5);
    png = EncodePng(image, unsigned(key.DotsPerInch / 0.0254 + 0.5));
  }
  if (!png) throw VB::Error(7);
  if (!platform::ReplaceFileBytes(platform::ToPath(path), *png)) throw VB::Error(75);
  if (encoded) Encoded().keep(path, key, std::move(*png));
}

void SavePng(const RasterImage& image, const std::string& path, double dotsPerInch) {
  const std::string_view pixels(reinterpret_cast<const char*>(image.Bgra.data()), image.Bgra.size());
  SavePng(path, {std::hash<std::string_view>{}(pixels), image.Width, image.Height, dotsPerInch},
          [&image] { return image; });
}

std::size_t PngEncodings() { return Encoded().encodings(); }

void DeletePngFilesStartingWith(const std::string& folder, std::string_view prefix) {
  std::error_code ec;
  std::vector<fs::path> old;
  for (fs::directory_iterator it(platform::ToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // A name the program cannot spell is no graph of its own.
    const std::string name = platform::ExactFromPath(it->path().filename()).value_or(std::string());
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
