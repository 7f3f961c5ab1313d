/*
 * Turns a GIF, read from a path or from memory, into ready images and paints them one at a time on
 * a surface the caller owns. The path loader checks and reads the file, then passes its bytes to
 * the other loader, which decodes the frames and keeps the surface's address. DisplayFrame
 * therefore needs a successful load first, and the surface must outlive those calls. Loading and
 * drawing share the key colour, which stands for transparent pixels in the stored images.
 */
#include "gif_animator.h"

#include "file_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// An animation larger than this is no picture the program shows.
constexpr std::uintmax_t kMaxGifBytes = 64u << 20;

// Red sits in the low byte of the colour, so 0x0000FF gives pure red; the result is opaque.
QRgb Rgb(int32_t colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

bool clsGIFanimator::LoadGIF(GifSurface& surface, const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = platform::ToPath(path);
  if (path.empty() || !std::filesystem::is_regular_file(p, ec)) {
    if (GIFError) GIFError("File Does Not Exist.");
    return false;
  }
  fileName_ = path;
  const std::uintmax_t size = std::filesystem::file_size(p, ec);
  if (ec || size > kMaxGifBytes) {
    if (GIFError) GIFError(kDamagedGif);
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(p, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read that ends early, or a file that would not open, leaves just the bytes that arrived for
  // the parser to judge.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return LoadGIF(surface, bytes);
}

bool clsGIFanimator::LoadGIF(GifSurface& surface, const std::vector<uint8_t>& bytes) {
  signature_.assign(bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(3, bytes.size())));
  GifData gif;
  try {
    gif = ReadGif(bytes);
  } catch (const GifError& e) {
    if (GIFError) GIFError(e.what());
    return false;
  }
  if (gif.BackColor) {
    backColor_ = keyColour_ = *gif.BackColor;
    surface.BackColor = *gif.BackColor;
  }
  // Without frames the load fails with no GIFError call; version and comments are taken over,
  // while the earlier frames stay.
  if (gif.Frames.empty()) {
    gif_.Version = gif.Version;
    gif_.Comments = gif.Comments;
    return false;
  }
  // Every frame is decoded before the previous animation is let go.
  std::vector<Frame> frames;
  for (GifFrameData& data : gif.Frames) {
    const QImage decoded = QImage::fromData(data.OneImage.data(), static_cast<int>(data.OneImage.size()), "GIF")
                               .convertToFormat(QImage::Format_ARGB32);
    if (decoded.isNull()) {
      if (GIFError) GIFError(kDamagedGif);
      return false;
    }
    // A QImage with a zero side is null, hence the minimum of one pixel. Pixels not copied below
    // keep the key colour.
    QImage image(std::max(1, data.Width), std::max(1, data.Height), QImage::Format_RGB32);
    image.fill(Rgb(keyColour_));
    // The decoder gives either the frame alone or the frame on the logical screen.
    const bool alone = decoded.width() == data.Width && decoded.height() == data.Height;
    for (int y = 0; y < data.Height; ++y)
      for (int x = 0; x < data.Width; ++x) {
        // For a frame at Left 5, Top 3, pixel (0, 0) is read at (0, 0) when it was decoded alone,
        // and at (5, 3) on a full screen.
        const int sx = alone ? x : data.Left + x, sy = alone ? y : data.Top + y;
        if (sx >= decoded.width() || sy >= decoded.height()) continue;
        const QRgb px = decoded.pixel(sx, sy);
        if (qAlpha(px) != 0) image.setPixel(x, y, px | 0xFF000000);
      }
    frames.push_back({std::move(data), std::move(image)});
  }
  // The frame records were moved out above, so the emptied shells are dropped before the rest is
  // kept.
  gif.Frames.clear();
  gif_ = std::move(gif);
  frames_ = std::move(frames);
  surface.image = QImage(std::max(1, gif_.xWidth), std::max(1, gif_.yHeight), QImage::Format_RGB32);
  surface.image.fill(Rgb(surface.BackColor));
  surface_ = &surface;
  return true;
}

void clsGIFanimator::draw(const Frame& f) {
  QImage& target = surface_->image;
  // The second limit matters for a frame of zero width or height: its image still has one pixel,
  // which must not be drawn.
  for (int y = 0; y < f.image.height() && y < f.data.Height; ++y)
    for (int x = 0; x < f.image.width() && x < f.data.Width; ++x) {
      const QRgb px = f.image.pixel(x, y);
      if (f.data.Transparent && (px & 0xFFFFFF) == (Rgb(keyColour_) & 0xFFFFFF)) continue;
      const int tx = xLeft + f.data.Left + x, ty = yTop + f.data.Top + y;
      if (target.rect().contains(tx, ty)) target.setPixel(tx, ty, px);
    }
}

int16_t clsGIFanimator::DisplayFrame(int16_t& index, bool firstTime) {
  if (signature_.empty() || !surface_ || frames_.empty()) return 0;
  const FrameStep step = NextFrame(index, firstTime, FrameCount(), lastFrame_);
  if (firstTime) surface_->image.fill(Rgb(surface_->BackColor));
  // A negative index means no frame to dispose. Disposal 2 clears the old frame's area to the key
  // colour, and this has to come before the new frame is drawn over it.
  if (step.dispose >= 0 && frames_[step.dispose].data.Disposal == 2) {
    const GifFrameData& d = frames_[step.dispose].data;
    const QRect r(xLeft + d.Left, yTop + d.Top, d.Width, d.Height);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (surface_->image.rect().contains(x, y)) surface_->image.setPixel(x, y, Rgb(keyColour_));
  }
  const Frame& f = frames_[step.draw];
  draw(f);
  if (frameChange) frameChange(static_cast<int16_t>(step.draw));
  // The display time is a 16-bit count: longer delays are held at its largest value.
  return static_cast<int16_t>(std::clamp<int32_t>(int32_t(f.data.Delay) * Speed, 0, 32767));
}

int32_t clsGIFanimator::TransparentColor(int16_t index) const {
  return isTransparent(index) ? keyColour_ : -1;
}

bool clsGIFanimator::isTransparent(int16_t index) const {
  const GifFrameData* f = frame(index);
  return f && f->Transparent;
}

// The pointer leads into the frame list, so a later successful load makes it invalid.
const GifFrameData* clsGIFanimator::frame(int16_t index) const {
  return index >= 0 && index < FrameCount() ? &frames_[index].data : nullptr;
}
