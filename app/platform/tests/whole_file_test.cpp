#include "whole_file.h"

#include "refused_files.h"
#include "ladrix_test/temp_dir.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr platform::FileKind kSmall{"test input", std::uintmax_t{1} << 20};

TEST(ReadWholeFile, ReadsEveryByteOfAFile) {
  ladrix_test::TempDir folder;
  for (size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{65537}, size_t{300000}}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + size);
    const platform::WholeFile read = platform::ReadWholeFile(folder.write("in.bin", bytes), kSmall);
    EXPECT_EQ(read.bytes, bytes) << size;
    EXPECT_EQ(read.refusal, "") << size;
  }
  // Exactly the largest size is still of the kind.
  const std::string largest(kSmall.largest, 'x');
  EXPECT_EQ(platform::ReadWholeFile(folder.write("largest.bin", largest), kSmall).bytes, largest);
  // A file that tells no size (0) and still holds bytes is read to its end.
  const std::optional<std::string> status = platform::ReadWholeFile("/proc/self/status", kSmall).bytes;
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->starts_with("Name:"));
}

TEST(ReadWholeFile, AFileThatCannotBeOpenedHasNoRefusal) {
  ladrix_test::TempDir folder;
  const platform::WholeFile read = platform::ReadWholeFile(folder.path() / "missing.bin", kSmall);
  EXPECT_FALSE(read.bytes.has_value());
  EXPECT_EQ(read.refusal, "");
  try {
    platform::WholeFileBytes(folder.path() / "missing.bin", kSmall, 53);
    ADD_FAILURE() << "a missing file was read";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(e.description(), "File not found");
  }
}

// A file that is there but may not be read is told as such, in the system's words.
TEST(ReadWholeFile, AFileThatIsThereButMayNotBeReadSaysWhy) {
  ladrix_test::TempDir folder;
  const fs::path unreadable = folder.path() / "kept.eri";
  if (!platform_test::MakeUnreadableFile(unreadable)) GTEST_SKIP() << "no file here that this user may not read";
  const platform::WholeFile read = platform::ReadWholeFile(unreadable, kSmall);
  EXPECT_FALSE(read.bytes.has_value());
  EXPECT_EQ(read.refusal, "cannot be read: Permission denied");
  // The readers that report by an error, whole-file or by their own stream, name the file and why;
  // a file that is not there is not found.
  const std::string why = "The file kept.eri cannot be read: Permission denied";
  const struct {
    const char* reader;
    std::function<void()> read;
    const char* description;
  } cases[] = {
      {"whole", [&] { platform::WholeFileBytes(unreadable, kSmall, 53); }, why.c_str()},
      {"stream", [&] { platform::ThrowUnopened(unreadable); }, why.c_str()},
      {"stream, missing", [&] { platform::ThrowUnopened(folder.path() / "missing.bin"); }, "File not found"},
  };
  for (const auto& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << c.reader << ": no error";
    } catch (const VB::Error& e) {
      EXPECT_EQ(e.number(), 53) << c.reader;
      EXPECT_EQ(e.description(), c.description) << c.reader;
    }
  }
}

// What is no regular file, or far larger than any of its kind, is refused at once: it is neither
// waited on nor read.
TEST(ReadWholeFile, RefusesAtOnceWhatNoFileOfTheKindIs) {
  ladrix_test::TempDir folder;
  platform_test::UnwrittenPipe pipe(folder.path() / "pipe.eri");
  fs::create_symlink("/dev/zero", folder.path() / "zero.eri");
  platform_test::MakeSparseFile(folder.path() / "huge.eri", std::uintmax_t{2} << 30);
  platform_test::MakeSparseFile(folder.path() / "over.eri", kSmall.largest + 1);
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {{"pipe.eri", "is not a regular file"},
               {"zero.eri", "is not a regular file"},
               {".", "is not a regular file"},
               {"huge.eri", "is larger than any test input file (1 MB)"},
               {"over.eri", "is larger than any test input file (1 MB)"}};
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const platform::WholeFile read = platform::ReadWholeFile(folder.path() / c.name, kSmall);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.name;
    EXPECT_FALSE(read.bytes.has_value()) << c.name;
    EXPECT_EQ(read.refusal, c.refusal) << c.name;
  }
  EXPECT_FALSE(pipe.waitedOn());
  // The reader that reports by an error names the file before the refusal.
  try {
    platform::WholeFileBytes(pipe.path(), kSmall, 53);
    ADD_FAILURE() << "the pipe was read";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(e.description(), "The file pipe.eri is not a regular file");
  }
}

}  // namespace
