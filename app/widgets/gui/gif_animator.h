// clsGIFanimator: an animated GIF cut into frames, each decoded once into an image of its own
// (transparent pixels in the key colour), drawn one frame at a time onto the caller's surface.
#pragma once

#include "gif_reader.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The drawing surface the animator draws on: an image and its back colour.
struct GifSurface {
  QImage image;
  int32_t BackColor = 0;
};

class clsGIFanimator {
public:
  bool LoadGIF(GifSurface& surface, const std::string& path);
  bool LoadGIF(GifSurface& surface, const std::vector<uint8_t>& bytes);
  // Disposes the frame on screen, draws the next one; its display time (Delay x Speed).
  int16_t DisplayFrame(int16_t& index, bool firstTime);

  int16_t Speed = 10, xLeft = 0, yTop = 0;
  int16_t FrameCount() const { return static_cast<int16_t>(frames_.size()); }
  int32_t xWidth() const { return gif_.xWidth; }
  int32_t yHeight() const { return gif_.yHeight; }
  const std::string& Comments() const { return gif_.Comments; }
  const std::string& Version() const { return gif_.Version; }
  const std::string& FileName() const { return fileName_; }
  int32_t BackColor() const { return backColor_; }
  int32_t TransparentColor(int16_t frame) const;
  bool isTransparent(int16_t frame) const;
  const GifFrameData* frame(int16_t index) const;

  std::function<void(const std::string& message)> GIFError;
  std::function<void(int16_t index)> frameChange;

private:
  struct Frame {
    GifFrameData data;
    QImage image;  // the frame at its own size, transparent pixels in the key colour
  };
  void draw(const Frame& f);

  GifData gif_;
  std::vector<Frame> frames_;
  std::string fileName_, signature_;
  int32_t backColor_ = 0, keyColour_ = 0;
  int16_t lastFrame_ = 0;
  GifSurface* surface_ = nullptr;
};
