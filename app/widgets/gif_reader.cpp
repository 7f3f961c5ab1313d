#include "gif_reader.h"

const char* const kNotAGif = "Not a gif file: File format is not supported.";
const char* const kDamagedGif = "Damaged gif file: a block runs past the end of the file.";

namespace {

class Walker {
public:
  explicit Walker(const std::vector<uint8_t>& b, size_t start = 0) : pos(start), b_(b) {}
  bool atEnd() const { return pos >= b_.size(); }
  uint8_t at(size_t p) const {
    if (p >= b_.size()) throw GifError(kDamagedGif);
    return b_[p];
  }
  uint8_t peek() const { return at(pos); }
  int32_t le16(size_t p) const { return at(p) | (at(p + 1) << 8); }
  void skip(size_t n) {
    if (n > b_.size() - std::min(pos, b_.size())) throw GifError(kDamagedGif);
    pos += n;
  }
  // Data sub-blocks through their terminator; each one's bytes to text when asked.
  void subBlocks(std::string* text = nullptr) {
    for (;;) {
      const uint8_t size = at(pos);
      ++pos;
      if (size == 0) return;
      if (text) {
        if (size > b_.size() - pos) throw GifError(kDamagedGif);
        text->append(reinterpret_cast<const char*>(b_.data() + pos), size);
        text->append("\r\n");
      }
      skip(size);
    }
  }
  size_t pos;

private:
  const std::vector<uint8_t>& b_;
};

struct Walked {
  std::vector<GifFrameData> frames;
  std::vector<std::pair<size_t, size_t>> spans;  // each frame's bytes
  std::string comments;
};

// The frames from start: an optional graphic control extension, comments and other extensions,
// then an image descriptor with its colour table and data, until the trailer.
Walked WalkFrames(const std::vector<uint8_t>& b, size_t start) {
  Walked out;
  Walker w(b, start);
  for (;;) {
    if (w.atEnd()) {
      if (out.frames.empty()) throw GifError(kDamagedGif);
      return out;  // the trailer is missing after whole frames
    }
    const size_t frameStart = w.pos;
    GifFrameData f;
    std::string pending;
    while (!w.atEnd() && w.peek() == 0x21) {
      const uint8_t label = w.at(w.pos + 1);
      if (label == 0xF9) {
        const uint8_t size = w.at(w.pos + 2);
        if (size < 4) throw GifError(kDamagedGif);
        const uint8_t packed = w.at(w.pos + 3);
        f.Disposal = (packed >> 2) & 7;
        f.Transparent = packed & 1;
        f.Delay = static_cast<int16_t>(w.le16(w.pos + 4));
        w.skip(3 + size);
        w.subBlocks();
      } else {
        w.skip(2);
        w.subBlocks(label == 0xFE ? &pending : nullptr);
      }
    }
    if (w.atEnd()) throw GifError(kDamagedGif);  // blocks with no image after them
    const uint8_t next = w.peek();
    if (next == 0x3B) return out;  // comments after the last image are not collected
    if (next != 0x2C) throw GifError(kDamagedGif);
    f.Left = w.le16(w.pos + 1);
    f.Top = w.le16(w.pos + 3);
    f.Width = w.le16(w.pos + 5);
    f.Height = w.le16(w.pos + 7);
    const uint8_t packed = w.at(w.pos + 9);
    w.skip(10);
    if (packed & 0x80) w.skip(3u << ((packed & 7) + 1));
    w.skip(1);  // LZW minimum code size
    w.subBlocks();
    out.comments += pending;
    out.frames.push_back(std::move(f));
    out.spans.emplace_back(frameStart, w.pos);
    if (out.frames.size() > 32767) throw GifError(kDamagedGif);
  }
}

}  // namespace

GifData ReadGif(const std::vector<uint8_t>& b) {
  GifData gif;
  gif.Signature.assign(b.begin(), b.begin() + static_cast<long>(std::min<size_t>(3, b.size())));
  if (gif.Signature != "GIF") throw GifError(kNotAGif);
  Walker w(b);
  w.at(12);
  gif.Version.assign(b.begin() + 3, b.begin() + 6);
  gif.xWidth = w.le16(6);
  gif.yHeight = w.le16(8);
  const uint8_t packed = b[10], background = b[11];
  w.pos = 13;
  if (packed & 0x80) {
    const size_t entries = size_t(2) << (packed & 7);
    w.skip(3 * entries);
    gif.GlobalColourTable.assign(b.begin() + 13, b.begin() + 13 + static_cast<long>(3 * entries));
    if (background < entries) {
      const uint8_t* e = &gif.GlobalColourTable[3 * background];
      gif.BackColor = e[0] + 256 * e[1] + 65536 * e[2];
    }
  }
  // Leading blocks up to the first frame's graphic control extension.
  while (!w.atEnd() && w.peek() == 0x21 && w.at(w.pos + 1) != 0xF9) {
    const uint8_t label = w.at(w.pos + 1);
    if (label == 0xFF) {
      const uint8_t size = w.at(w.pos + 2);
      w.skip(3 + size);
    } else {
      w.skip(2);
    }
    w.subBlocks(label == 0xFE ? &gif.Comments : nullptr);
  }
  const size_t headerEnd = w.pos;
  Walked walked = WalkFrames(b, headerEnd);
  // Every one-image file repeats the header: a file of many frames behind a long header would take
  // many times its size, and is refused before any of them is made.
  size_t oneImages = 0;
  for (const auto& [first, last] : walked.spans) oneImages += headerEnd + (last - first) + 1;
  if (oneImages > kOneImageBytesPerByte * b.size()) throw GifError(kDamagedGif);
  gif.Comments += walked.comments;
  for (size_t i = 0; i < walked.frames.size(); ++i) {
    GifFrameData& f = walked.frames[i];
    f.OneImage.reserve(headerEnd + (walked.spans[i].second - walked.spans[i].first) + 1);
    f.OneImage.assign(b.begin(), b.begin() + static_cast<long>(headerEnd));
    f.OneImage.insert(f.OneImage.end(), b.begin() + static_cast<long>(walked.spans[i].first),
                      b.begin() + static_cast<long>(walked.spans[i].second));
    f.OneImage.push_back(0x3B);
  }
  gif.Frames = std::move(walked.frames);
  return gif;
}

int16_t ImageCount(const std::vector<uint8_t>& buffer, int32_t start) {
  if (start < 0) throw GifError(kDamagedGif);
  return static_cast<int16_t>(WalkFrames(buffer, static_cast<size_t>(start)).frames.size());
}

FrameStep NextFrame(int16_t& index, bool firstTime, int frameCount, int16_t& lastFrame) {
  if (frameCount <= 0) return {-1, -1};
  if (index < 0) index = lastFrame;
  if (index > frameCount - 1) index = 0;
  FrameStep step{-1, 0};
  if (firstTime) {
    index = 0;
  } else {
    step.dispose = index;
    lastFrame = index;
    index = static_cast<int16_t>(index + 1 > frameCount - 1 ? 0 : index + 1);
  }
  step.draw = index;
  return step;
}
