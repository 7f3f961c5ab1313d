#include "ladrix/output_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "opened_file.h"

using ladrix::OutputFile;
using ladrix::RecordFileError;
using ladrix_test::RecordFileBuilder;

namespace {

using OpenedOutput = OpenedFile<ladrix::OutputFile>;

// Two records of a chain whose slot is at record 5, byte 60.
RecordFileBuilder chainOfTwo(int32_t& r1, int32_t& r2) {
  RecordFileBuilder b;
  r1 = b.appendToChain(5, 60, "a");
  r2 = b.appendToChain(5, 60, "b");
  return b;
}

}  // namespace

TEST(OutputFile, FirstFailedAccessFailsEveryLaterOne) {
  RecordFileBuilder b;
  b.set<int32_t>(3, 0, 77);
  struct Case {
    const char* what;
    void (*failing)(const OutputFile&);
  };
  const Case cases[] = {
      {"read past the end", [](const OutputFile& f) { f.get<int32_t>(int64_t{49} * 80); }},
      {"record 0", [](const OutputFile& f) { f.at(0); }},
      {"record past the end", [](const OutputFile& f) { f.record(50); }},
      {"negative chain entry", [](const OutputFile& f) { f.walkBack(-1, [](int32_t) {}); }},
  };
  for (const Case& c : cases) {
    OpenedOutput o(b);
    EXPECT_EQ(o.file.get<int32_t>(160), 77) << c.what;
    EXPECT_THROW(c.failing(o.file), RecordFileError) << c.what;
    EXPECT_TRUE(o.file.failed()) << c.what;
    EXPECT_THROW(o.file.get<int32_t>(160), RecordFileError) << c.what;
    EXPECT_THROW(o.file.recordCount(), RecordFileError) << c.what;
  }
}

TEST(OutputFile, FileThatCannotBeOpenedIsFailed) {
  ladrix_test::TempDir dir;
  OutputFile file;
  EXPECT_FALSE(file.open(dir.file("missing.out")));
  EXPECT_TRUE(file.failed());
  EXPECT_THROW(file.recordCount(), RecordFileError);
}

TEST(OutputFile, MarkedFailedByItsReader) {
  RecordFileBuilder b;
  OpenedOutput o(b);
  o.file.markFailed();
  EXPECT_THROW(o.file.guard(), RecordFileError);
  EXPECT_THROW(o.file.at(1), RecordFileError);
}

TEST(OutputFile, TableChainEnteredAtItsLastRecord) {
  int32_t r1 = 0, r2 = 0;
  const RecordFileBuilder b = chainOfTwo(r1, r2);
  OpenedOutput o(b);
  const OutputFile::Slot slot = o.file.slotAt(ladrix::RecordFile::position(5, 60));
  EXPECT_EQ(slot.first, r1);
  EXPECT_EQ(slot.last, r2);
  std::vector<int32_t> back, forward;
  o.file.walkBack(slot.last, [&](int32_t n) { back.push_back(n); });
  o.file.walkForward(slot.first, [&](int32_t n) { forward.push_back(n); });
  EXPECT_EQ(back, (std::vector<int32_t>{r2, r1}));
  EXPECT_EQ(forward, (std::vector<int32_t>{r1, r2}));
  EXPECT_EQ(o.file.record(r2)[ladrix::kPayloadOffset], 'b');
  o.file.walkBack(0, [](int32_t) { ADD_FAILURE(); });
  o.file.walkForward(-4, [](int32_t) { ADD_FAILURE(); });
  EXPECT_FALSE(o.file.failed());
}

TEST(OutputFile, DamagedChainLeavesTheFileFailed) {
  int32_t r1 = 0, r2 = 0;
  RecordFileBuilder b = chainOfTwo(r1, r2);
  b.set<int32_t>(r1, ladrix::kBackLinkOffset, r2);  // back into the chain
  OpenedOutput o(b);
  EXPECT_THROW(o.file.walkBack(r2, [](int32_t) {}), RecordFileError);
  EXPECT_TRUE(o.file.failed());
}

TEST(OutputFile, HeaderPointerIsMissingUnlessPositive) {
  RecordFileBuilder b;
  b.set<int32_t>(2, 0, 12);
  b.set<int32_t>(2, 4, -3);
  OpenedOutput o(b);
  EXPECT_EQ(o.file.headerPointer(80, -1), 12);
  EXPECT_EQ(o.file.headerPointer(84, -2), -2);
  EXPECT_EQ(o.file.headerPointer(88, -1), -1);
  EXPECT_FALSE(o.file.failed());
  EXPECT_EQ(o.file.headerPointer(int64_t{1} << 40, -2), -2);  // unreadable
  EXPECT_TRUE(o.file.failed());
  EXPECT_EQ(o.file.headerPointer(80, -1), -1);
}

TEST(OutputFile, ValueAtReadsUnalignedBytes) {
  const unsigned char bytes[] = {0xff, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xc0, 0x3f};
  EXPECT_EQ(ladrix::valueAt<int32_t>(bytes, 1), 0x12345678);
  EXPECT_EQ(ladrix::valueAt<float>(bytes, 5), 1.5f);
}
