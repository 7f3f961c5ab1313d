#include "ladrix/record_file.h"

#include "ladrix/file_calls.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "opened_file.h"

using ladrix::RecordFile;
using ladrix::RecordFileError;
using ladrix_test::RecordFileBuilder;

using Opened = OpenedFile<ladrix::RecordFile>;

TEST(RecordFile, PartialLastRecordReadsAsZeroExtended) {
  RecordFileBuilder b;
  b.set<int32_t>(50, 8, 1234);  // file ends 12 bytes into record 50
  ASSERT_EQ(b.bytes().size(), 49u * 80 + 12);
  Opened o(b);
  EXPECT_EQ(o.file.recordCount(), 50);
  EXPECT_EQ(o.file.get<int32_t>(50, 8), 1234);
  EXPECT_EQ(o.file.get<int32_t>(50, 76), 0);
  EXPECT_THROW(o.file.get<int32_t>(51, 0), RecordFileError);
}

TEST(RecordFile, PositionsOutsideTheFileThrow) {
  RecordFileBuilder b;
  Opened o(b);
  EXPECT_THROW(o.file.get<int32_t>(0, 0), RecordFileError);
  EXPECT_THROW(o.file.get<int32_t>(-3, 0), RecordFileError);
  EXPECT_THROW(o.file.get<int32_t>(49, 78), RecordFileError);  // runs past the last record
  EXPECT_THROW(o.file.put<int32_t>(2, 0, 1), RecordFileError);  // opened for reading only
  // Offsets are 64-bit: a record number near the int32 limit is far past the file, not a wrapped offset.
  EXPECT_THROW(o.file.get<int32_t>(INT32_MAX, 0), RecordFileError);
}

TEST(RecordFile, ChainWalkVisitsInForwardOrder) {
  RecordFileBuilder b;
  const int32_t r1 = b.appendToChain(5, 60, "a");
  const int32_t r2 = b.appendToChain(5, 60, "b");
  const int32_t r3 = b.appendToChain(5, 60, "c");
  Opened o(b);
  std::vector<int32_t> seen;
  o.file.walkChain(r1, [&](int32_t n) { seen.push_back(n); });
  EXPECT_EQ(seen, (std::vector<int32_t>{r1, r2, r3}));
}

TEST(RecordFile, ChainWalkFollowsBackwardLinksFromTheLastRecord) {
  RecordFileBuilder b;
  const int32_t r1 = b.appendToChain(5, 60, "a");
  const int32_t r2 = b.appendToChain(5, 60, "b");
  const int32_t r3 = b.appendToChain(5, 60, "c");
  b.appendToChain(6, 0, "other chain");
  Opened o(b);
  std::vector<int32_t> seen;
  o.file.walkChain(r3, [&](int32_t n) { seen.push_back(n); }, ladrix::kBackLinkOffset);
  EXPECT_EQ(seen, (std::vector<int32_t>{r3, r2, r1}));

  b.set<int32_t>(r1, 0, r3);  // the first record links back to the last: a cycle
  Opened cyclic(b);
  int visits = 0;
  EXPECT_THROW(cyclic.file.walkChain(r3, [&](int32_t) { ++visits; }, ladrix::kBackLinkOffset), RecordFileError);
  EXPECT_LE(visits, cyclic.file.recordCount());
}

TEST(RecordFile, DamagedChainsThrowInsteadOfLooping) {
  struct Case {
    const char* what;
    int32_t link;  // forward link written into the second record
  };
  for (const Case c : {Case{"cycle back to the first record", 50}, Case{"cycle onto itself", 51},
                       Case{"link past the end", 5000}, Case{"negative link", -7}}) {
    RecordFileBuilder b;
    b.appendToChain(5, 60, "a");
    const int32_t second = b.appendToChain(5, 60, "b");
    b.set<int32_t>(second, 4, c.link);
    Opened o(b);
    int visits = 0;
    EXPECT_THROW(o.file.walkChain(50, [&](int32_t) { ++visits; }), RecordFileError) << c.what;
    EXPECT_LE(visits, o.file.recordCount()) << c.what;
  }
}

// A file written out of order, across the steps its bytes grow by, with a reopening in between:
// every read sees the bytes written and zeros in the gaps, and the file on disk ends byte for byte
// the same as a plain model of the writes.
TEST(RecordFile, WritesAcrossGrowthStepsMatchAModelOfTheFile) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("grown.plm");
  RecordFile f;
  ASSERT_TRUE(f.open(path, RecordFile::Mode::Create));
  std::string model;
  auto write = [&](int64_t at, const std::string& text) {
    f.writeBytes(at, text.data(), text.size());
    if (model.size() < at + text.size()) model.resize(at + text.size(), '\0');
    model.replace(static_cast<size_t>(at), text.size(), text);
  };
  auto readsAsModel = [&](const char* when) {
    ASSERT_EQ(f.sizeInBytes(), static_cast<int64_t>(model.size())) << when;
    std::string held(model.size(), 'x');
    f.readBytes(0, held.data(), held.size());
    EXPECT_TRUE(held == model) << when;
  };
  const int64_t mb = 1 << 20;
  write(0, std::string(80, 'a'));
  write(3 * mb + 5, "past the first step");           // a gap of zeros behind it
  write(70, "over the first record's tail");           // reaches past what record 1 held
  write(9 * mb - 3, std::string(2 * mb + 7, 'b'));     // one write across several blocks and steps
  readsAsModel("before reopening");
  ASSERT_TRUE(f.reopen());
  readsAsModel("after reopening");
  write(6 * mb, "inside a flushed gap");
  write(12 * mb, "at the end again");
  readsAsModel("after more writes");
  f.flush();
  f.close();
  std::ifstream in(path, std::ios::binary);
  const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(onDisk == model);
}

// A file created over an existing one starts empty; its blocks written, the file starts with what was
// written (zeros in a gap, not the old bytes); flushed, it holds no byte of the old one past its end.
TEST(RecordFile, CreatedOverAnOlderFileHoldsNothingOfIt) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("again.plm");
  auto onDisk = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int64_t, std::string>> writes;
  };
  const Case cases[] = {
      {"nothing written", {}},
      {"one record", {{0, std::string(80, 'a')}}},
      {"a gap inside the old file", {{0, std::string(80, 'a')}, {(1 << 20) + 3, "after the gap"}}},
      {"a gap inside one block", {{0, std::string(80, 'a')}, {208, "a payload"}, {400, "next"}}},
      {"past the old file's end", {{0, "head"}, {(5 << 20) + 11, "tail"}}},
  };
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4 << 20, 'o');
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordFile::Mode::Create)) << c.what;
    EXPECT_EQ(f.sizeInBytes(), 0) << c.what;
    std::string model;
    for (const auto& [at, text] : c.writes) {
      f.writeBytes(at, text.data(), text.size());
      if (model.size() < at + text.size()) model.resize(at + text.size(), '\0');
      model.replace(static_cast<size_t>(at), text.size(), text);
    }
    f.writeBlocks();
    EXPECT_TRUE(onDisk().substr(0, model.size()) == model) << c.what << ": after the blocks";
    f.flush();
    EXPECT_TRUE(onDisk() == model) << c.what << ": after the flush";
    f.close();
    EXPECT_TRUE(onDisk() == model) << c.what;
  }
}

// A file larger than the heap serves well is held in a mapping of its own: read whole, every byte as
// on disk, and still zero-extended to whole records.
TEST(RecordFile, LargeFileReadsAsOnDisk) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("large.out");
  std::string bytes(33 * 1024 * 1024 + 17, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 24);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  RecordFile f;
  ASSERT_TRUE(f.open(path, RecordFile::Mode::Read));
  ASSERT_EQ(f.sizeInBytes(), static_cast<int64_t>(bytes.size()));
  std::string held(bytes.size(), 'x');
  f.readBytes(0, held.data(), held.size());
  EXPECT_TRUE(held == bytes);
  const int32_t last = f.recordCount();
  EXPECT_EQ(f.get<int32_t>(last, 76), 0) << "the last record's unwritten tail reads as zero";
  EXPECT_THROW(f.get<int32_t>(last + 1, 0), RecordFileError);
}

// A failed write, truncation or close of a file being written reaches the caller of close; the
// destructor only swallows it. Pipes are refused without waiting for a writer.
TEST(RecordFile, CloseReportsWhatDidNotReachTheDisk) {
  namespace calls = ladrix::file_calls;
  ladrix_test::TempDir dir;
  const std::string path = (dir.path() / "f.plm").string();
  {
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordFile::Mode::Create));
    f.put<int32_t>(3, 0, 7);
    calls::FailCall(0, 0);
    f.close();
  }
  const int64_t n = calls::Calls();
  ASSERT_EQ(n, 2) << "one block written, then the close";
  for (int64_t fail = 1; fail <= n; ++fail) {
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordFile::Mode::Create));
    f.put<int32_t>(3, 0, 7);
    calls::FailCall(fail, EIO);
    EXPECT_THROW(f.close(), RecordFileError) << fail;
    calls::FailCall(0, 0);
    EXPECT_FALSE(f.isOpen());
  }
  {
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordFile::Mode::Create));
    f.put<int32_t>(3, 0, 7);
    calls::FailCall(1, ENOSPC);
  }  // swallowed here
  calls::FailCall(0, 0);
  calls::TakeLastError();

  const std::string pipe = (dir.path() / "x.KRX").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  RecordFile f;
  EXPECT_FALSE(f.open(pipe, RecordFile::Mode::Read));
  EXPECT_FALSE(f.open(pipe, RecordFile::Mode::Create));
}
