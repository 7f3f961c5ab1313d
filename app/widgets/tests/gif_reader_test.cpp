#include "gif_reader.h"

#include "gif_fixtures.h"

#include "peak_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {

using namespace gif_fixture;

TEST(ReadGif, OneImageWithoutExtensions) {
  Bytes b = Header("87a");
  Append(b, Image(0));
  b.push_back(0x3B);
  const GifData gif = ReadGif(b);
  EXPECT_EQ(gif.Version, "87a");
  ASSERT_EQ(gif.Frames.size(), 1u);
  EXPECT_EQ(gif.Frames[0].Delay, 1);
  EXPECT_EQ(gif.Frames[0].Disposal, 0);
  EXPECT_FALSE(gif.Frames[0].Transparent);
  EXPECT_EQ(gif.BackColor, 65536 * 0xFF);  // entry 1, blue
  // the one-image file is the header, the frame and a trailer
  Bytes want = Header("87a");
  Append(want, Image(0));
  want.push_back(0x3B);
  EXPECT_EQ(gif.Frames[0].OneImage, want);
}

TEST(ReadGif, FramesCommentsAndTiming) {
  const GifData gif = ReadGif(TwoFrames());
  EXPECT_EQ(gif.xWidth, 2);
  EXPECT_EQ(gif.yHeight, 1);
  EXPECT_EQ(gif.Comments, "ab\r\ncd\r\nef\r\n");  // not the comment after the last image
  ASSERT_EQ(gif.Frames.size(), 2u);
  EXPECT_EQ(gif.Frames[0].Delay, 10);
  EXPECT_EQ(gif.Frames[0].Disposal, 2);
  EXPECT_TRUE(gif.Frames[0].Transparent);
  EXPECT_EQ(gif.Frames[1].Delay, 25);
  EXPECT_EQ(gif.Frames[1].Left, 1);
  Bytes second = Header();
  Append(second, Comment({"ab", "cd"}));
  Append(second, Netscape());
  Append(second, Control(1, false, 25));
  Append(second, Comment({"ef"}));
  Append(second, Image(1));
  second.push_back(0x3B);
  EXPECT_EQ(gif.Frames[1].OneImage, second);
  const size_t leading = Header().size() + Comment({"ab", "cd"}).size() + Netscape().size();
  EXPECT_EQ(ImageCount(TwoFrames(), static_cast<int32_t>(leading)), 2);
}

TEST(ReadGif, SignatureAndNoTable) {
  Bytes lower = TwoFrames();
  lower[0] = 'g';
  try {
    ReadGif(lower);
    FAIL();
  } catch (const GifError& e) {
    EXPECT_STREQ(e.what(), kNotAGif);
  }
  EXPECT_THROW(ReadGif({}), GifError);
  Bytes plain = Header();
  plain[10] = 0;  // no global colour table: no back colour
  plain.resize(13);
  Append(plain, Image(0));
  plain.push_back(0x3B);
  EXPECT_FALSE(ReadGif(plain).BackColor.has_value());
}

TEST(ReadGif, EveryTruncationFailsCleanly) {
  const Bytes full = TwoFrames();
  const size_t firstFrameEnd = Header().size() + Comment({"ab", "cd"}).size() + Netscape().size() +
                               Control(2, true, 10).size() + Image(0).size();
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    try {
      const GifData gif = ReadGif(cut);
      // only a cut right after a whole frame loads, with the frames before it
      EXPECT_TRUE(n == firstFrameEnd || n == full.size() - Comment({"late"}).size() - 1) << n;
      EXPECT_GE(gif.Frames.size(), 1u);
    } catch (const GifError&) {
    }
  }
}

TEST(ReadGif, GarbageNeverOverReads) {
  std::mt19937 random(7);
  const Bytes base = TwoFrames();
  for (int round = 0; round < 3000; ++round) {
    Bytes b = base;
    const int flips = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < flips; ++i) b[6 + random() % (b.size() - 6)] = static_cast<uint8_t>(random());
    if (round % 3 == 0) b.resize(6 + random() % (b.size() - 6));
    try {
      const GifData gif = ReadGif(b);
      for (const GifFrameData& f : gif.Frames) EXPECT_LE(f.OneImage.size(), b.size() + 1);
    } catch (const GifError&) {
    }
  }
  Bytes noise{'G', 'I', 'F', '8', '9', 'a'};
  for (int i = 0; i < 4000; ++i) noise.push_back(static_cast<uint8_t>(random()));
  try {
    ReadGif(noise);
  } catch (const GifError&) {
  }
}

// A long comment before the first frame and the most frames a file may have: every one-image file
// would repeat the comment, gigabytes in all, so the file is refused before any is made.
TEST(ReadGif, LongHeaderBeforeManyFramesIsRefusedWithinBounds) {
  constexpr int64_t kPeakPerFileByte = 16;
  Bytes b = Header();
  Append(b, Comment(std::vector<std::string>(257, std::string(255, 'c'))));
  for (int k = 0; k < 32767; ++k) Append(b, Image(0));
  b.push_back(0x3B);
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  const int64_t peak = peak::peakBytesOf([&] {
    try {
      ReadGif(b);
    } catch (const GifError& e) {
      error = e.what();
    }
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(error, kDamagedGif);
  // Bounded, not fast: an endless or growing walk takes minutes, while a second may go to a
  // loaded machine's other tests.
  EXPECT_LT(seconds, 30.0);
  if (peak >= 0) {
    EXPECT_LE(peak, kPeakPerFileByte * static_cast<int64_t>(b.size()));
  }
  // The same frames behind the short header read whole, each with the header.
  Bytes plain = Header();
  for (int k = 0; k < 32767; ++k) Append(plain, Image(k % 2));
  plain.push_back(0x3B);
  const GifData gif = ReadGif(plain);
  ASSERT_EQ(gif.Frames.size(), 32767u);
  Bytes last = Header();
  Append(last, Image(0));
  last.push_back(0x3B);
  EXPECT_EQ(gif.Frames.back().OneImage, last);
}

TEST(NextFrame, WalksAndWraps) {
  int16_t index = 0, last = 0;
  std::vector<int> drawn;
  FrameStep s = NextFrame(index, true, 3, last);
  drawn.push_back(s.draw);
  EXPECT_EQ(s.dispose, -1);
  for (int i = 0; i < 4; ++i) drawn.push_back(NextFrame(index, false, 3, last).draw);
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 0, 1}));
  index = -1;  // the last disposed frame, then the one after it
  s = NextFrame(index, false, 3, last);
  EXPECT_EQ(s.dispose, 0);
  EXPECT_EQ(s.draw, 1);
  index = 7;   // past the end: frame 0 is disposed, frame 1 drawn
  s = NextFrame(index, false, 3, last);
  EXPECT_EQ(s.dispose, 0);
  EXPECT_EQ(s.draw, 1);
  index = 0;
  EXPECT_EQ(NextFrame(index, false, 1, last).draw, 0);  // a single frame again
}

}  // namespace
