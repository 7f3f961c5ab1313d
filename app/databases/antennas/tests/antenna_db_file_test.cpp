#include "antenna_fixture.h"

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
  const std::string path = entry("G/e.txt", plain);
  const std::string bytes = Bytes(path);
  ASSERT_EQ(bytes.size(), plain.size());
  EXPECT_EQ(bytes[0], '\0');
  EXPECT_EQ(bytes, modEncryption::CryptText(plain, AntennaDBFile::kKey));
  const auto lines = AntennaDBFile::ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (AntennaDBFile::Fields{std::string(1, AntennaDBFile::kKey[1]), "Type"}));
  EXPECT_EQ(lines[1], (AntennaDBFile::Fields{"1", "PIPE", "2"}));
  EXPECT_EQ(lines[2], AntennaDBFile::Fields{""});
  // A shorter text replaces the whole file.
  entry("G/e.txt", "U");
  EXPECT_EQ(Bytes(path).size(), 1u);
}

TEST(SplitAt, KeepsEmptyPieces) {
  EXPECT_EQ(AntennaDBFile::SplitAt("a,,b,", ','), (AntennaDBFile::Fields{"a", "", "b", ""}));
  EXPECT_EQ(AntennaDBFile::SplitAt("", ','), AntennaDBFile::Fields{""});
}

}  // namespace
