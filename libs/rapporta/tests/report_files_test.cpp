/*
 * Writes small files into a temporary folder and compares their hex text with the expected digits,
 * two upper-case digits a byte. Failures come back as an empty string or an untouched target plus
 * a recorded message, so the tests check both the result and the messages.
 */
#include "report_files.h"

#include "recorded_messages.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

using ReportFiles = RecordedMessages;

TEST_F(ReportFiles, HexOfBytesAndFiles) {
  EXPECT_EQ(modCommon::BytesToHex({0, 10, 255}), "000AFF");
  EXPECT_EQ(modCommon::BytesToHex({}), "");

  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("rapporta_files_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "picture.bin";
  // The length is given because the data holds a zero byte. The temporary stream closes at the end
  // of the statement, so the bytes are on disk before the read.
  std::ofstream(file, std::ios::binary).write("\x01\xAB\x00\x7F", 4);
  EXPECT_EQ(modCommon::FileToHex(platform::FromPath(file)), "01AB007F");
  std::ofstream(dir / "empty.bin", std::ios::binary).close();
  EXPECT_EQ(modCommon::FileToHex(platform::FromPath(dir / "empty.bin")), "");
  EXPECT_TRUE(messages.empty());

  // An empty file gave "" without a message; these three give "" with one each. Only the empty
  // path counts as not found; a missing file and a folder both fail at opening.
  EXPECT_EQ(modCommon::FileToHex(""), "");
  EXPECT_EQ(modCommon::FileToHex(platform::FromPath(dir / "missing.bin")), "");
  EXPECT_EQ(modCommon::FileToHex(platform::FromPath(dir)), "");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "Can't find the file");
  EXPECT_EQ(messages[1].text, "Can't open the file");
  EXPECT_EQ(messages[2].text, "Can't open the file");
  for (const auto& m : messages) {
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, MessageIcon::Critical);
  }

  EXPECT_TRUE(modCommon::FolderExists(platform::FromPath(dir)));
  EXPECT_FALSE(modCommon::FolderExists(platform::FromPath(file)));
  EXPECT_FALSE(modCommon::FolderExists(""));
  fs::remove_all(dir);
  EXPECT_FALSE(modCommon::FolderExists(platform::FromPath(dir)));
}

// A photo's file runs past any one block the reading takes: every byte value, at every place, in a
// file of more than one such block, and the text goes behind what the target held.
TEST_F(ReportFiles, HexOfAFileLongerThanABlock) {
  const fs::path dir = fs::temp_directory_path() / ("rapporta_long_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string bytes, hex;
  for (size_t i = 0; i < 200'003; ++i) {
    // As 7 is odd, each full run of 256 bytes holds every value once, and i / 256 shifts the next
    // run by one: byte 0 is 0, byte 256 is 1. A block repeated, dropped or swapped would therefore
    // change the text.
    const auto byte = static_cast<unsigned char>((i * 7 + i / 256) % 256);
    bytes += static_cast<char>(byte);
    char two[3];
    std::snprintf(two, sizeof two, "%02X", byte);
    hex += two;
  }
  const fs::path file = dir / "photo.jpg";
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_EQ(modCommon::FileToHex(platform::FromPath(file)), hex);

  std::string group = "{\\pict ";
  modCommon::AppendFileHex(platform::FromPath(file), group);
  EXPECT_EQ(group, "{\\pict " + hex);
  // A file that can't be opened adds nothing, so the target keeps the hex from the call before.
  modCommon::AppendFileHex(platform::FromPath(dir / "missing.jpg"), group);
  EXPECT_EQ(group, "{\\pict " + hex);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Can't open the file");
  fs::remove_all(dir);
}
