#include "antenna_fixture.h"
#include "peak_bytes.h"

#include <fstream>
#include <iterator>

namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CryptText, EmptyTextAndRoundTripOfEveryByte) {
  EXPECT_EQ(modEncryption::CryptText("", AntennaDBFile::kKey), "");
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string special("\0\n\r,\0", 5);
  for (const std::string& text : {all, special}) {
    const std::string once = modEncryption::CryptText(text, AntennaDBFile::kKey);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_NE(once, text);
    EXPECT_EQ(modEncryption::CryptText(once, AntennaDBFile::kKey), text);
  }
}

TEST(CryptText, PositionsPairWithTheKeyShiftedByOne) {
  // Zero bytes show the key byte each position takes.
  const std::string key = "ABCDEFGHIJKL";
  const std::string out = modEncryption::CryptText(std::string(14, '\0'), key);
  EXPECT_EQ(out, "BCDEFGHIJKLABC");
  // A byte equal to its key byte becomes 0.
  EXPECT_EQ(modEncryption::CryptText("B", key), std::string(1, '\0'));
}

TEST_F(AntennaFolder, FileIsThePlainTextXorTheKeyAndReadsPastZeroBytes) {
  // The key's second byte at the first position enciphers to a NUL; the file keeps it.
  const std::string plain = std::string(1, AntennaDBFile::kKey[1]) + ",Type\n1,PIPE,2\n";
  const std::filesystem::path path = platform::ToPath(entry("G/e.txt", plain));
  const std::string bytes = Bytes(path);
  ASSERT_EQ(bytes.size(), plain.size());
  EXPECT_EQ(bytes[0], '\0');
  EXPECT_EQ(bytes, modEncryption::CryptText(plain, AntennaDBFile::kKey));
  const auto lines = AntennaDBFile::ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text(), std::string(1, AntennaDBFile::kKey[1]) + ",Type");
  EXPECT_EQ(lines[1].text(), "1,PIPE,2");
  EXPECT_EQ(lines[2].text(), "");
  // A shorter text replaces the whole file.
  entry("G/e.txt", "U");
  EXPECT_EQ(Bytes(path).size(), 1u);
}

// Each field of a line where it lies: as many as the line has commas and one more, empty past the
// last, the same as the line split at every comma.
TEST(EntryLine, FieldsAreThePiecesBetweenCommas) {
  for (const char* text : {"", "a", "a,,b,", ",", "User, Panel Antenna ,x", "1,PIPE,2,2,0.1,0,490,0,0,0,0,90,48"}) {
    const AntennaDBFile::EntryLine line(text);
    const AntennaDBFile::Fields pieces = AntennaDBFile::SplitAt(text, ',');
    ASSERT_EQ(line.size(), pieces.size()) << text;
    for (std::size_t k = 0; k < pieces.size(); ++k) EXPECT_EQ(line[k], pieces[k]) << text << " field " << k;
    EXPECT_EQ(line[pieces.size()], "") << text;
    EXPECT_EQ(line[pieces.size() + 7], "") << text;
  }
}

// The largest entry read (4 MB) in the shapes that cost the splitting most, four million empty
// lines or one line of four million empty fields: its lines take a small multiple of the file,
// where a piece for every line and field took a hundred times the file.
TEST_F(AntennaFolder, LinesOfAnyShapeTakeASmallMultipleOfTheFile) {
  constexpr std::size_t kFile = std::size_t{4} << 20;
  for (const char piece : {'\n', ','}) {
    const std::filesystem::path path = platform::ToPath(entry("G/e.txt", std::string(kFile, piece)));
    std::size_t lines = 0, fields = 0;
    std::string last = "x";
    const std::int64_t peakBytes = peak::peakBytesOf([&] {
      const AntennaDBFile::EntryLines read = AntennaDBFile::ReadLines(path);
      lines = read.size();
      fields = read[0].size();
      last = std::string(read[lines - 1][fields - 1]);
    });
    EXPECT_EQ(lines, piece == '\n' ? kFile + 1 : 1);
    EXPECT_EQ(fields, piece == ',' ? kFile + 1 : 1);
    EXPECT_EQ(last, "");
    if (!peak::kResidentMemoryTells) continue;  // the address sanitizer's own memory hides it
    ASSERT_GE(peakBytes, 0) << "the kernel gives no peak memory";
    EXPECT_LT(peakBytes, static_cast<std::int64_t>(8 * kFile)) << piece;
  }
}

TEST(SplitAt, KeepsEmptyPieces) {
  EXPECT_EQ(AntennaDBFile::SplitAt("a,,b,", ','), (AntennaDBFile::Fields{"a", "", "b", ""}));
  EXPECT_EQ(AntennaDBFile::SplitAt("", ','), AntennaDBFile::Fields{""});
}

}  // namespace
