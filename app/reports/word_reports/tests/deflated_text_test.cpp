#include "deflated_text.h"

#include "vb_rules.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The pieces inflated as one raw deflate stream, as an unzipping reader takes the entry; fails
// the test unless the stream ends exactly at the end of the last piece.
std::string Inflated(const DeflatedPieces& part) {
  std::string bytes;
  for (std::string_view piece : part.pieces) bytes += piece;
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string text;
  int result = Z_OK;
  while (result == Z_OK) {
    char out[4096];
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = sizeof out;
    result = inflate(&stream, Z_NO_FLUSH);
    text.append(out, sizeof out - stream.avail_out);
  }
  EXPECT_EQ(result, Z_STREAM_END);
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the last block";
  inflateEnd(&stream);
  return text;
}

std::uint32_t Crc(const std::string& text) {
  return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// Several megabytes that hardly compress, so that the output outgrows every buffer.
std::string Noise(std::size_t size) {
  std::mt19937 random(7);
  std::string text(size, ' ');
  for (char& c : text) c = static_cast<char>('a' + random() % 26);
  return text;
}

// Stretches sealed one after the other, a text between them deflated on its own (as the contents
// are), and the last finished: one stream holding all the texts in order, of their CRC and length.
TEST(DeflatedText, SealedStretchesAndTheLastMakeOneStream) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> stretches;  // the texts of each stretch
    std::string between;
    std::vector<std::string> tail;
  };
  const std::string big = Noise(3 << 20);
  const std::vector<Case> cases = {
      {"one stretch", {{"<a>", "<b/>", "</a>"}}, "", {"<c/>", "</d>"}},
      {"no tail", {{"<a>", "x"}}, "", {}},
      {"an empty stretch between two texts", {{"<a>"}, {}, {"<b>", "<b>"}}, "<toc/>", {"</a>"}},
      {"nothing at all", {{}}, "", {}},
      {"large stretches", {{big, "<p/>"}, {big.substr(1000)}}, big.substr(0, 70000), {big.substr(5)}},
  };
  for (const Case& c : cases) {
    std::vector<DeflatedText> stretches(c.stretches.size());
    std::string expected;
    for (std::size_t i = 0; i < c.stretches.size(); ++i) {
      for (const std::string& text : c.stretches[i]) stretches[i].append(text), expected += text;
      if (i + 1 < c.stretches.size()) stretches[i].seal(), expected += c.between;
    }
    for (const std::string& text : c.tail) expected += text;
    std::uint32_t betweenCrc = 0;
    const std::string between = DeflatedText::Sealed(c.between, betweenCrc);
    DeflatedPieces part;
    for (std::size_t i = 0; i + 1 < stretches.size(); ++i) {
      stretches[i].appendTo(part);
      part.append(between, betweenCrc, c.between.size());
    }
    std::string held;
    stretches.back().appendFinishedTo(part, {c.tail.begin(), c.tail.end()}, held);
    EXPECT_EQ(Inflated(part), expected) << c.name;
    EXPECT_EQ(part.size, expected.size()) << c.name;
    EXPECT_EQ(part.crc, Crc(expected)) << c.name;
  }
}

// Finishing a stretch leaves it as it was: text appended after a finish follows the text before
// it, not the finished tail.
TEST(DeflatedText, FinishingLeavesTheStretchOpen) {
  DeflatedText stretch;
  stretch.append("<w:body>");
  for (int i = 0; i < 3; ++i) {
    DeflatedPieces first;
    std::string held;
    stretch.appendFinishedTo(first, {"<open/>", "</w:body>"}, held);
    EXPECT_EQ(Inflated(first), "<w:body><open/></w:body>");
  }
  stretch.append("<p/>");
  DeflatedPieces second;
  std::string held;
  stretch.appendFinishedTo(second, {"</w:body>"}, held);
  EXPECT_EQ(Inflated(second), "<w:body><p/></w:body>");
  EXPECT_EQ(second.crc, Crc("<w:body><p/></w:body>"));
}

// The last save finishes the stretch itself: the same stream as a finished copy gives, and the
// stretch takes no more text after it.
TEST(DeflatedText, FinishedInPlaceTakesNoMore) {
  const std::string big = Noise(200000);
  DeflatedText copied, inPlace;
  for (DeflatedText* stretch : {&copied, &inPlace}) stretch->append("<w:body>"), stretch->append(big);
  DeflatedPieces byCopy, itself;
  std::string held;
  copied.appendFinishedTo(byCopy, {"<p/>", "</w:body>"}, held);
  inPlace.finish(itself, {"<p/>", "</w:body>"});
  EXPECT_EQ(Inflated(itself), "<w:body>" + big + "<p/></w:body>");
  EXPECT_EQ(Inflated(itself), Inflated(byCopy));
  EXPECT_EQ(itself.crc, byCopy.crc);
  EXPECT_EQ(itself.size, byCopy.size);
  EXPECT_THROW(inPlace.append("<p/>"), VB::Error);
}

}  // namespace
