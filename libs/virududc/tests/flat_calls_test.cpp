// The flat calls: one object per process, -1000 without it, DeleteObj closing and dropping it, and the
// records filled through the caller's pointers.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ladrix_test/temp_dir.h"
#include "virududc/virududc.h"

using namespace VirududC;

namespace {

namespace records = virudud::g_structures;

struct VirududCFlatCalls : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string path = dir.file("net.QRV");
  void SetUp() override {
    while (DeleteObj() != -1000) {
    }
  }
  void TearDown() override { DeleteObj(); }
  int32_t createForWrite(int32_t keepComments = -1) {
    return createCVirudud(path.c_str(), dir.text().c_str(), dir.text().c_str(), "I", 0, 2, 0, keepComments, "M", 0);
  }
  int32_t createForRead() {
    return createCVirudud(path.c_str(), dir.text().c_str(), dir.text().c_str(), "I", -1, 0, 0, 0, "I", 0);
  }
};

TEST_F(VirududCFlatCalls, WithoutAnObjectEveryCallGivesMinus1000) {
  int32_t n = 0;
  records::Comment title{};
  records::WindLoading wind{};
  EXPECT_EQ(DeleteObj(), -1000);
  EXPECT_EQ(GetConstructorReturnCode(), -1000);
  EXPECT_EQ(SetDataValidate(-1), -1000);
  EXPECT_EQ(ReadQuarvent(), -1000);
  EXPECT_EQ(ReadNumberOfLoadingC(&n), -1000);
  EXPECT_EQ(ReadLoadingTitle(1, &title), -1000);
  EXPECT_EQ(WriteLoadingTitle("x"), -1000);
  EXPECT_EQ(NetworkNodesSize(), -1000);
  EXPECT_EQ(WindLoadingAt(1, &wind), -1000);
}

TEST_F(VirududCFlatCalls, OneObjectPerProcess) {
  ASSERT_EQ(createForWrite(), 0);
  EXPECT_EQ(createForRead(), 1);  // the writer stays
  EXPECT_EQ(WriteProjectTitle("kept"), 0);
  EXPECT_EQ(DeleteObj(), 0);
  EXPECT_EQ(DeleteObj(), -1000);
  EXPECT_TRUE(std::filesystem::exists(path));

  ASSERT_EQ(createForRead(), 0);
  records::Comment title{};
  EXPECT_EQ(ReadProjectTitle(&title), 0);
  EXPECT_STREQ(title.text, "kept");
  EXPECT_EQ(ReadProjectTitle(nullptr), virudud::kNullRecord);
  // A load drops whatever object was left over before it creates its own.
  EXPECT_EQ(DeleteObj(), 0);
  EXPECT_EQ(createForRead(), 0);
}

TEST_F(VirududCFlatCalls, UnusableFileLeavesAnObjectWithTheCode) {
  EXPECT_EQ(createForRead(), virudud::kCannotOpen);
  EXPECT_EQ(GetConstructorReturnCode(), virudud::kCannotOpen);
  EXPECT_EQ(ReadQuarvent(), virudud::kCannotOpen);
  EXPECT_EQ(DeleteObj(), 0);
}

TEST_F(VirududCFlatCalls, DeleteObjReportsARefusedSave) {
  ASSERT_EQ(createForWrite(), 0);
  ASSERT_EQ(SetDataValidate(0), 0);
  EXPECT_EQ(WriteNetworkNodes(0, 0, 0, 0, 0, 0, 0), virudud::kRowRefused);
  EXPECT_EQ(DeleteObj(), virudud::kRowRefused);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(VirududCFlatCalls, WindRecordFieldsAtTheirOffsets) {
  ASSERT_EQ(createForWrite(), 0);
  ASSERT_EQ(WriteLoadingTitle("gusts"), 0);
  ASSERT_EQ(WriteWindLoading(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17), 0);
  ASSERT_EQ(WriteComment("from LOAD FACTORS"), 0);
  ASSERT_EQ(DeleteObj(), 0);

  ASSERT_EQ(createForRead(), 0);
  ASSERT_EQ(ReadQuarvent(), 0);
  records::WindLoading w{};
  ASSERT_EQ(WindLoadingAt(1, &w), 0);
  const auto* bytes = reinterpret_cast<const char*>(&w);
  for (int value = 1; value <= 17; ++value) {
    SCOPED_TRACE(value);
    const size_t at = static_cast<size_t>(value - 1) * 4;
    const bool whole = value == 6 || value == 7 || value == 16 || value == 17;
    if (whole) {
      int32_t v = 0;
      std::memcpy(&v, bytes + at, sizeof v);
      EXPECT_EQ(v, value);
    } else {
      float v = 0;
      std::memcpy(&v, bytes + at, sizeof v);
      EXPECT_EQ(v, static_cast<float>(value));
    }
  }
  EXPECT_STREQ(bytes + 78, "from LOAD FACTORS");
  EXPECT_STREQ(bytes + 78 + 81, "N");
}

TEST_F(VirududCFlatCalls, HeaderValuesAndRowsThroughPointers) {
  ASSERT_EQ(createForWrite(), 0);
  ASSERT_EQ(WriteCableElements(4, 1, 2, 1.5f, 2.5f, 3.5f, "CABLE1"), 0);
  ASSERT_EQ(WriteRecordComment(), 0);
  ASSERT_EQ(WriteComment("  spare   cable "), 0);
  ASSERT_EQ(DeleteObj(), 0);

  ASSERT_EQ(createForRead(), 0);
  records::Units units{};
  int16_t standard = 0;
  EXPECT_EQ(ReadUnits(&units), 0);
  EXPECT_EQ(ReadStandard(&standard), 0);
  EXPECT_EQ(units.letter, 'I');
  EXPECT_EQ(standard, 2);
  ASSERT_EQ(ReadQuarvent(), 0);
  ASSERT_EQ(CableElementsSize(), 1);
  records::CableElementRecord c{};
  ASSERT_EQ(CableElementsAt(0, &c), 0);
  EXPECT_EQ(c.value1to3[0], 4);
  EXPECT_EQ(std::string(c.value4, 6), "CABLE1");
  EXPECT_EQ(c.value4[6], '\0');
  EXPECT_STREQ(c.comment.isComment, "Y");
  EXPECT_STREQ(c.comment.text, "  spare   cable ");  // cleaning the text is the reader's part
  EXPECT_EQ(CableElementsAt(0, nullptr), virudud::kNullRecord);
}

}  // namespace

